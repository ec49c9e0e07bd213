/*
 * Follows a shape recipe from JSON text to the art handed out for a key. ReadShapeRecipe checks
 * one parsed object, LoadShapeRecipe finds that object under the asset root, and SpriteArt::Find
 * also answers from resolvers and definitions made in code. A failure shows as an empty result
 * plus a log message, so the failing cases hold a LogCapture while they call. SpriteArt keeps its
 * state between calls, which is why its test resets it at both ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/art/ShapeRecipe.h"
#include "engine/art/SpriteArt.h"
#include "engine/log/Debug.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

using namespace engine;

TEST(ShapeRecipeTest, ReadsEveryField) {
    auto r = ReadShapeRecipe(nlohmann::json::parse(R"({
        "shape": "triangle", "width": 80, "height": 60, "pixelsPerUnit": 200,
        "fill": "#6B7280", "outline": "#4B556380", "outlineWidth": 6, "corner": "top-right",
        "border": [1, 2, 3, 4], "pivot": [0.25, 0.75], "glow": 5, "glowColor": "#FFFF00"})"), "test");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->shape, ShapeRecipe::Shape::Triangle);
    EXPECT_EQ(r->width, 80);
    EXPECT_EQ(r->height, 60);
    EXPECT_EQ(r->pixelsPerUnit, 200.0f);
    // Colour channels are hex bytes divided by 255: 6B is 107, giving about 0.42. The small
    // tolerance absorbs float rounding.
    EXPECT_NEAR(r->fill.r, 0x6B / 255.0f, 1e-6f);
    // Eight digits carry alpha in the last pair, so 80 gives 128 / 255, about 0.5. The six digits
    // of glowColor below leave alpha at 1.
    EXPECT_NEAR(r->outline.a, 0x80 / 255.0f, 1e-6f);
    EXPECT_EQ(r->outlineWidth, 6);
    EXPECT_EQ(r->corner, ShapeRecipe::Corner::TopRight);
    // The four border numbers all differ, so reading them in the wrong order would show; the
    // fourth is the top.
    EXPECT_EQ(r->border.top, 4);
    EXPECT_EQ(r->pivot, Vector2(0.25f, 0.75f));
    EXPECT_EQ(r->glow, 5);
    EXPECT_EQ(r->glowColor, Color(1, 1, 0, 1));
}

TEST(ShapeRecipeTest, FaultsAreLoggedAndGiveNone) {
    struct Case {
        const char* json;
        const char* message;
    };
    // All of this is valid JSON, so each fault lies in the recipe's content. Several values sit on
    // or just past a limit: 2 points where 3 are needed, or an innerRatio of exactly 1. A radius
    // of 12 fails together with the inset of 40 because the corners must fit the shape that the
    // inset leaves.
    const Case cases[] = {
        {R"({"width": 10})", "shape: is missing"},
        {R"({"shape": "hexagon"})", "unknown shape"},
        {R"({"shape": "circle", "width": 0})", "pixel size"},
        {R"({"shape": "circle", "height": 4096})", "pixel size"},
        {R"({"shape": "circle", "width": 1.5})", "is not a 32-bit integer"},
        {R"({"shape": "circle", "fill": "reddish"})", "is not a colour"},
        {R"({"shape": "rounded-box", "cornerRadius": 60})", "cornerRadius"},
        {R"({"shape": "rounded-box", "outlineWidth": -1})", "outlineWidth"},
        {R"({"shape": "ring", "thickness": 0})", "thickness"},
        {R"({"shape": "star", "points": 2})", "3 to 32 points"},
        {R"({"shape": "star", "innerRatio": 1.0})", "innerRatio"},
        {R"({"shape": "circle", "border": [60, 0, 60, 0]})", "border must be non-negative"},
        {R"({"shape": "circle", "border": [1, 2, 3]})", "border is not"},
        {R"({"shape": "circle", "pivot": [2, 0]})", "pivot must lie"},
        {R"({"shape": "circle", "glow": 50})", "glow"},
        {R"({"shape": "circle", "inset": [50, 0]})", "inset must be"},
        {R"({"shape": "rounded-box", "inset": [0, 40], "cornerRadius": 12})", "cornerRadius"},
        {R"({"shape": "triangle", "corner": "middle"})", "unknown corner"},
        {R"([1, 2])", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        // The capture is new for each case, so a message from an earlier one cannot satisfy the
        // check. Only a fragment is matched, which leaves the wording around it free.
        LogCapture log;
        EXPECT_FALSE(ReadShapeRecipe(nlohmann::json::parse(c.json), "case")) << c.json;
        EXPECT_TRUE(log.Contains(c.message)) << c.json;
    }
}

TEST(ShapeRecipeTest, LoadsByPathAndSetEntriesByName) {
    glimmer_test::TempDir dir;
    std::filesystem::create_directories(dir / "Sprites");
    std::filesystem::create_directories(dir / "SpriteHp");
    std::ofstream(dir / "Sprites/Stone.json") << R"({"shape": "rounded-box", "fill": "#6B7280"})";
    std::ofstream(dir / "SpriteHp/Square.json")
        << R"({"sprites": [{"name": "Square 0", "shape": "circle"}, {"name": "Square 1", "shape": "diamond"}]})";
    // Declared after the folder, this is destroyed first, so the asset root stops pointing there
    // before the folder object goes.
    glimmer_test::ScopedAssetRoot root(dir.Path());

    auto stone = LoadShapeRecipe("Sprites/Stone");
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->shape, ShapeRecipe::Shape::RoundedBox);
    // The part before # names the file and the part after it picks an entry of its "sprites" list
    // by name, which the recipe then keeps as its own name.
    auto entry = LoadShapeRecipe("SpriteHp/Square#Square 1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->shape, ShapeRecipe::Shape::Diamond);
    EXPECT_EQ(entry->name, "Square 1");

    LogCapture log;
    EXPECT_FALSE(LoadShapeRecipe("SpriteHp/Square#Square 9"));
    EXPECT_TRUE(log.Contains("no entry named \"Square 9\""));
    EXPECT_FALSE(LoadShapeRecipe("Sprites/Missing"));
}

TEST(SpriteArtTest, ResolversAnswerTheirKeysBeforeTheAssets) {
    // Leftovers from another test in the same process could otherwise answer these keys.
    SpriteArt::Reset();
    ShapeRecipe star;
    star.shape = ShapeRecipe::Shape::Star;
    // The resolver captures the star by copy, so it does not depend on the local variable. It
    // claims keys that start with "code:" and returns nothing for others, which passes them on.
    const int id = SpriteArt::AddResolver([star](const std::string& key) -> std::optional<ShapeRecipe> {
        if (key.rfind("code:", 0) == 0) return star;
        return std::nullopt;
    });
    auto found = SpriteArt::Find("code:star");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shape, ShapeRecipe::Shape::Star);
    // This compares pointers, so the second call must return the very same object, not an equal
    // recipe built again.
    EXPECT_EQ(SpriteArt::Find("code:star"), found); // kept

    ShapeRecipe ring;
    ring.shape = ShapeRecipe::Shape::Ring;
    // The resolver declines this key, so the answer comes from the definition itself.
    SpriteArt::Define("ui/ring", ring);
    EXPECT_EQ(SpriteArt::Find("ui/ring")->shape, ShapeRecipe::Shape::Ring);

    LogCapture log;
    EXPECT_EQ(SpriteArt::Find("nowhere/none"), nullptr);
    EXPECT_TRUE(log.Contains("No sprite recipe for \"nowhere/none\""));
    // The resolver is taken out by the id that AddResolver returned, so it does not go on
    // answering keys in later tests.
    SpriteArt::RemoveResolver(id);
    SpriteArt::Reset();
}
