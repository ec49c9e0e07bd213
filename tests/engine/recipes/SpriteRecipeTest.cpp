/*
 * Checks the reading of a sprite recipe from JSON and the mirroring of its corners.
 * ReadSpriteRecipe takes the parsed value, a name and a Problems list, and gives back either a
 * recipe or an empty result with the reasons in that list. One test reads a full recipe, one walks
 * a table of bad ones, and the last covers MirrorX alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/recipes/SpriteRecipe.h"

using namespace engine;
using nlohmann::json;

TEST(SpriteRecipeTest, ReadsEveryField) {
    json v = json::parse(R"({"shape": "triangle", "width": 120, "height": 80, "pixelsPerUnit": 40,
        "fill": "#102030", "outline": "#FFFFFF80", "outlineWidth": 4, "cornerRadius": 10, "corner": "top-right",
        "border": [10, 20, 30, 40], "pivot": [0, 1], "name": "Tri"})");
    Problems problems;
    auto s = ReadSpriteRecipe(v, "Tri", problems);
    ASSERT_TRUE(s) << problems.front();
    EXPECT_EQ(s->shape, SpriteRecipe::Shape::Triangle);
    EXPECT_EQ(s->corner, SpriteRecipe::Corner::TopRight);
    // Size is in world units, pixels over pixelsPerUnit: 120 / 40 = 3 and 80 / 40 = 2.
    EXPECT_EQ(s->Size(), Vector2(3, 2));
    EXPECT_EQ(s->fill, Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(s->border, (SpriteRecipe::Border{10, 20, 30, 40}));
    EXPECT_EQ(s->pivot, Vector2(0, 1));
    EXPECT_EQ(s->name, "Tri");
}

TEST(SpriteRecipeTest, RefusesRecipesThatCannotBeDrawn) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // Fields a case leaves out take their defaults, so the radius of 51 and the 60 + 60 border are
    // judged against the default size. 4294967297 is 2^32 + 1, which would pass as 1 if it were
    // cut to 32 bits before the check.
    const Case cases[] = {
        {R"({})", "shape: is missing"},
        {R"({"shape": "hexagon"})", "unknown shape"},
        {R"({"shape": "circle", "width": 0})", "pixel size"},
        {R"({"shape": "circle", "height": 4096})", "pixel size"},
        {R"({"shape": "circle", "pixelsPerUnit": 0})", "pixelsPerUnit"},
        {R"({"shape": "rounded-box", "cornerRadius": 51})", "cornerRadius"},
        {R"({"shape": "rounded-box", "outlineWidth": -1})", "outlineWidth"},
        {R"({"shape": "ring", "thickness": 0})", "thickness"},
        {R"({"shape": "star", "points": 2})", "3 to 32 points"},
        {R"({"shape": "star", "innerRatio": 1})", "innerRatio"},
        {R"({"shape": "rounded-box", "border": [60, 0, 60, 0]})", "fit inside"},
        {R"({"shape": "rounded-box", "border": [1, 2, 3]})", "border is not"},
        {R"({"shape": "rounded-box", "border": [4294967297, 0, 0, 0]})", "border is not"},
        {R"({"shape": "triangle", "corner": "middle"})", "unknown corner"},
        {R"({"shape": "circle", "pivot": [2, 0]})", "pivot"},
        {R"({"shape": "circle", "colour": "#FFFFFF"})", "unknown field"},
    };
    for (const Case& c : cases) {
        Problems problems;
        EXPECT_FALSE(ReadSpriteRecipe(json::parse(c.json), "S", problems)) << c.json;
        ASSERT_FALSE(problems.empty()) << c.json;
        // Looks at the first problem alone, so the fault a case is about must be the first one
        // reported.
        EXPECT_NE(problems.front().find(c.fault), std::string::npos) << c.json << " -> " << problems.front();
    }
}

TEST(SpriteRecipeTest, MirrorSwapsLeftAndRight) {
    using C = SpriteRecipe::Corner;
    EXPECT_EQ(MirrorX(C::BottomLeft), C::BottomRight);
    EXPECT_EQ(MirrorX(C::BottomRight), C::BottomLeft);
    EXPECT_EQ(MirrorX(C::TopLeft), C::TopRight);
    EXPECT_EQ(MirrorX(C::TopRight), C::TopLeft);
}
