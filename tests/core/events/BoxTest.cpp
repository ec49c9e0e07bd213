/*
 * Checks that boxed event parameters are read by exact type and position: Param throws ParamError
 * on a mismatch, while TryParam gives an empty result.
 */
#include <gtest/gtest.h>

#include "core/events/Box.h"
#include "engine/math/Vector.h"

using namespace Nalvo2;

TEST(BoxTest, ReadsTheBoxedTypeAndFailsSoftOtherwise) {
    Params p{5, engine::Vector3(1, 2, 3), false, "text"};
    EXPECT_EQ(Param<int>(p, 0), 5);
    EXPECT_EQ(Param<engine::Vector3>(p, 1), engine::Vector3(1, 2, 3));
    EXPECT_FALSE(Param<bool>(p, 2));
    EXPECT_EQ(Param<std::string>(p, 3), "text");
    // An int is not converted to float, and index 4 lies one past the last of the four values.
    EXPECT_THROW(Param<float>(p, 0), ParamError);
    EXPECT_THROW(Param<int>(p, 4), ParamError);
    EXPECT_EQ(TryParam<int>(p, 1), std::nullopt);
    // The result holds false, which is not the same as being empty.
    EXPECT_EQ(TryParam<bool>(p, 2), false);
    EXPECT_TRUE(Box().IsNull());
    EXPECT_TRUE(Box(nullptr).IsNull());
}

TEST(BoxTest, AWrongTypeNamesBothTypesReadably) {
    Params p{5};
    try {
        (void)Param<float>(p, 0);
        FAIL() << "no error";
    } catch (const ParamError& e) {
        EXPECT_NE(std::string(e.what()).find("value is int, not float"), std::string::npos) << e.what();
    }
}
