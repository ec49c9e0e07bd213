/*
 * Checks that number texts are kept as lasting objects: asking again for a number gives the same
 * string at the same address, even after thousands of other requests.
 */
#include <gtest/gtest.h>

#include "core/helpers/StringHelper.h"

using Nalvo2::StringHelper;

TEST(StringHelperTest, TheSameTextObjectComesBackForTheSameNumber) {
    const std::string& first = StringHelper::GetNumber(42);
    for (int i = 0; i < 5000; ++i) StringHelper::GetNumber(i); // growth keeps earlier texts in place
    const std::string& again = StringHelper::GetNumber(42);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again, "42");
    EXPECT_EQ(StringHelper::GetNumber(-7), "-7");
}
