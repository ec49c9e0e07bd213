/*
 * Checks the conversions between stored text and ints, floats and bools through tables of input
 * and expected result. A parser answers nullopt for text it cannot take whole, which keeps a bad
 * value apart from a real 0 or false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "services/ValueText.h"

using namespace Root;

TEST(ValueTextTest, Ints) {
    // The largest int, 2147483647, parses, while one more gives nullopt instead of wrapping round.
    // Outer spaces are accepted, trailing letters are not.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"5", 5}, {" -12 ", -12}, {"+3", 3}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"5x", std::nullopt}, {"1.5", std::nullopt}, {"+-1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInt(text), expected) << text;
}

TEST(ValueTextTest, Floats) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"1.5", 1.5f}, {"-2", -2.0f}, {"1e3", 1000.0f}, {" .25", 0.25f}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1,5", std::nullopt}, {"", std::nullopt}, {"1e99", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseFloat(text), expected) << text;
    // The text must carry enough digits to restore the exact float, from the smallest normal
    // magnitude to the largest finite value.
    for (float value : {0.1f, 1.0f / 3.0f, -1.17549435e-38f, 3.40282347e38f})
        EXPECT_EQ(ParseFloat(FloatText(value)), value);
}

TEST(ValueTextTest, BoolWordsInAnyCase) {
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"True", true}, {"true", true}, {"TRUE", true}, {"fAlSe", false}, {"False", false},
        {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"truex", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseBoolWord(text), expected) << text;
    EXPECT_EQ(BoolWord(true), "True");
    EXPECT_EQ(BoolWord(false), "False");
}
