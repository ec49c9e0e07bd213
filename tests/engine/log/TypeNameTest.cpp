/*
 * Checks, through a table of types and expected strings, that TypeName turns a std::type_info into
 * readable C++ text.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/log/TypeName.h"

namespace engine_test_types {
struct Brick {};
} // namespace engine_test_types

TEST(TypeNameTest, NamesTypesAsCodeWritesThem) {
    struct Case {
        // A reference is needed because type_info cannot be copied; the objects typeid yields live
        // until the program ends.
        const std::type_info& type;
        const char* name;
    };
    const Case cases[] = {
        {typeid(int), "int"},
        {typeid(float), "float"},
        {typeid(long long), "long long"},
        {typeid(std::string), "std::string"},
        {typeid(const char*), "char const*"},
        {typeid(engine_test_types::Brick), "engine_test_types::Brick"},
        {typeid(std::vector<int>), "std::vector<int, std::allocator<int> >"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::TypeName(c.type), c.name);
}
