/*
 * Checks how JSON values become engine types when a bad value must lead to an empty result or the
 * caller's fallback. Free functions convert single values; JsonRead wraps an object under a name,
 * answers field by field and adds each fault to a problem list it shares with the caller. The
 * tests check both the answers and that list, whose order follows the calls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/recipes/JsonRead.h"
#include "engine/recipes/JsonNumber.h"

using namespace engine;
using nlohmann::json;

TEST(ParseColorTest, ReadsSixAndEightDigitsAndRefusesTheRest) {
    EXPECT_EQ(ParseColor("#FF0000"), Color(1, 0, 0, 1));
    // The last two digits are the alpha, hex 80 being 128, and lower-case digits are accepted.
    // With six digits the alpha is full.
    EXPECT_EQ(ParseColor("#00ff0080"), Color::FromBytes(0, 255, 0, 128));
    // Refused in turn: an empty text, no leading #, four digits, a letter that is not hex, seven
    // digits and ten digits.
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#FF0000F", "#FF00000000"})
        EXPECT_FALSE(ParseColor(bad)) << bad;
}

TEST(JsonReadTest, EveryFaultIsNamedAndAnswersTheFallback) {
    json v =
        json::parse(R"({"i": 1.5, "f": "x", "b": 1, "s": 3, "v": [1], "c": "red", "big": 3000000000, "extra": 0})");
    Problems problems;
    JsonRead r(v, "Rec", problems);
    EXPECT_EQ(r.Int("i", 7), 7);
    EXPECT_EQ(r.Float("f", 2.0f), 2.0f);
    // The fallback is true as well, so the refusal of the number 1 shows only in the problem count
    // below.
    EXPECT_TRUE(r.Bool("b", true));
    EXPECT_EQ(r.String("s", "d"), "d");
    EXPECT_EQ(r.Vec2("v", {1, 2}), Vector2(1, 2));
    EXPECT_EQ(r.Colour("c", Color::black()), Color::black());
    EXPECT_EQ(r.Int("big", 0), 0);
    // A missing field is a fault only if it is required; the optional one after it gives its
    // fallback silently.
    EXPECT_EQ(r.Int("missing", 4, Need::Required), 4);
    EXPECT_EQ(r.Int("optional", 5), 5);
    r.OnlyKeys({"i", "f", "b", "s", "v", "c", "big"});
    // Seven bad values, one missing field and one unknown field make nine, in the order of the
    // calls.
    ASSERT_EQ(problems.size(), 9u);
    EXPECT_EQ(problems[0], "Rec.i: is not a 32-bit integer");
    EXPECT_EQ(problems[7], "Rec.missing: is missing");
    EXPECT_EQ(problems[8], "Rec: unknown field \"extra\"");
}

TEST(JsonReadTest, GoodValuesAndAVector3FromTwoNumbersKeepsTheFallbackZ) {
    json v = json::parse(R"({"i": -3, "f": 2, "b": false, "s": "t", "p": [1, 2], "q": [1, 2, 3], "c": "#000000FF"})");
    Problems problems;
    JsonRead r(v, "Rec", problems);
    EXPECT_EQ(r.Int("i", 0), -3);
    EXPECT_EQ(r.Float("f", 0), 2.0f);
    EXPECT_FALSE(r.Bool("b", true));
    EXPECT_EQ(r.String("s", ""), "t");
    // Two numbers fill x and y, and z comes from the fallback: [1, 2] with {0, 0, 1} gives (1, 2,
    // 1).
    EXPECT_EQ(r.Vec3("p", {0, 0, 1}), Vector3(1, 2, 1));
    EXPECT_EQ(r.Vec3("q", {}), Vector3(1, 2, 3));
    EXPECT_EQ(r.Colour("c", Color::white()), Color::black());
    EXPECT_TRUE(problems.empty());
}

TEST(JsonReadTest, IntegersBeyondThirtyTwoBitsAreRefusedInEitherSign) {
    // These are 2^64-1, 2^63, 2^31 and -2^31-1. The first would turn into -1 if it were cast to a
    // signed type before the range check, and so would pass.
    for (const char* text : {"18446744073709551615", "9223372036854775808", "2147483648", "-2147483649"})
        EXPECT_FALSE(IntOf(json::parse(text))) << text;
    EXPECT_EQ(IntOf(json::parse("2147483647")), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(IntOf(json::parse("-2147483648")), -2147483647 - 1);
    // 1e39 is above the largest float, about 3.4e38, and is refused instead of becoming infinity.
    EXPECT_FALSE(Vec2Of(json::parse("[1e39, 0]")));
    EXPECT_EQ(Vec2Of(json::parse("[1, -2]")), Vector2(1, -2));
}

TEST(JsonReadTest, ANonObjectIsOneProblem) {
    Problems problems;
    const json list = json::array();
    JsonRead r(list, "Rec", problems);
    EXPECT_FALSE(r.IsObject());
    // The wrong kind of value has been reported already, so even a required field adds no second
    // problem.
    EXPECT_EQ(r.Int("x", 1, Need::Required), 1);
    EXPECT_EQ(problems, Problems{"Rec: is not a JSON object"});
}

TEST(JsonReadTest, NumberOfConvertsOnlyWhatTheTypeHolds) {
    // An empty optional means that the type must refuse the value. Strings, booleans and null are
    // refused by all three types.
    struct Case {
        const char* text;
        std::optional<std::int64_t> asInt64;
        std::optional<std::uint8_t> asByte;
        std::optional<float> asFloat;
    };
    // A fraction of zero is fine, so 3.0 is the integer 3. The edges matter most: -2^63 fits a
    // 64-bit integer but 2^63 does not, and a check against the maximum converted to double would
    // let it in, because that maximum rounds up to 2^63.
    const Case cases[] = {
        {"0", 0, 0, 0.0f},
        {"255", 255, 255, 255.0f},
        {"256", 256, std::nullopt, 256.0f},
        {"-1", -1, std::nullopt, -1.0f},
        {"3.0", 3, 3, 3.0f},
        {"3.5", std::nullopt, std::nullopt, 3.5f},
        {"1e10", 10000000000, std::nullopt, 1e10f},
        {"-9223372036854775808.0", INT64_MIN, std::nullopt, -9223372036854775808.0f},
        {"9223372036854775808.0", std::nullopt, std::nullopt, 9223372036854775808.0f}, // 2^63: one past
        {"18446744073709551615", std::nullopt, std::nullopt, 18446744073709551615.0f},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const json value = json::parse(c.text);
        EXPECT_EQ(NumberOf<std::int64_t>(value), c.asInt64) << c.text;
        EXPECT_EQ(NumberOf<std::uint8_t>(value), c.asByte) << c.text;
        EXPECT_EQ(NumberOf<float>(value), c.asFloat) << c.text;
    }
}
