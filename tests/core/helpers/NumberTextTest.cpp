/*
 * Pins the exact texts for floats and for numbers with thousands separators, limits included.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/helpers/NumberText.h"

using Nalvo2::NumberText;

TEST(NumberTextTest, PlainFloatTexts) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept: 1234567 is printed whole, but 12345678 becomes
    // 1.234568E+07. Small values switch between 0.0001 and 0.00001. Negative zero loses its sign.
    const Case cases[] = {
        {0.0f, "0"},          {-0.0f, "0"},          {1.0f, "1"},           {0.5f, "0.5"},
        {-2.25f, "-2.25"},    {0.1f, "0.1"},         {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {16777217.0f, "1.677722E+07"},
        {0.0001f, "0.0001"},  {0.00001f, "1E-05"},   {-0.000015f, "-1.5E-05"}, {100.0f, "100"},
        {std::numeric_limits<float>::infinity(), "Infinity"}, {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::Float(c.value), c.text) << c.text;
}

TEST(NumberTextTest, GroupedTextsRoundHalfAwayFromZero) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // 3.125 is an exact half and goes to 3.13, its negative to -3.13. The float 999.995 is stored
    // slightly below the half and must still carry into a new thousands group. A negative that
    // rounds to zero shows no minus.
    const Case cases[] = {
        {1234.5f, 2, "1,234.50"},   {0.99f, 2, "0.99"},      {3.125f, 2, "3.13"},  {-3.125f, 2, "-3.13"},
        {999.995f, 2, "1,000.00"},  {1234567.0f, 2, "1,234,567.00"}, {0.004f, 2, "0.00"}, {-0.004f, 2, "0.00"},
        {12.5f, 0, "13"},           {0.0f, 2, "0.00"},       {999999.9f, 0, "1,000,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::Grouped(c.value, c.decimals), c.text) << c.text;
    EXPECT_EQ(NumberText::Grouped(-1234567LL), "-1,234,567");
    EXPECT_EQ(NumberText::Grouped(999LL), "999");
    // The magnitude of this value does not fit a long long, so simply negating it would overflow.
    EXPECT_EQ(NumberText::Grouped(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
}
