/*
 * Checks that a recipe library turns JSON, given inline or by asset path, into object templates,
 * and refuses faulty records with a message that names the place. The fixture points the global
 * asset root at the test assets, restores it afterwards and gives each test its own library and
 * problem list. Recipes read by path are kept in the library and shared, so the tests compare
 * pointers; a refused template comes back null with its reason in the list.
 */
#include "tests/support/TestAssetDir.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/recipes/RecipeLibrary.h"

using namespace engine;
using nlohmann::json;

namespace {
struct RecipeLibraryTest : ::testing::Test {
    void SetUp() override {
        saved = Assets::Root();
        Assets::SetRoot(glimmer_test::TestAssetDir());
    }
    // The root is shared by the whole process, so leaving the test folder in place would change
    // what later tests load.
    void TearDown() override { Assets::SetRoot(saved); }
    std::string saved;
    RecipeLibrary library;
    Problems problems;
};
} // namespace

TEST_F(RecipeLibraryTest, ATemplateByPathSharesItsSpriteAndIsReadOnce) {
    auto panel = library.Template("Recipes/Panel", "Owner.Template", problems);
    // The message is evaluated only if the check fails, so front() is not called on an empty list
    // when all is well.
    ASSERT_TRUE(panel) << problems.front();
    EXPECT_EQ(panel->name, "Panel");
    ASSERT_TRUE(panel->renderer);
    EXPECT_EQ(panel->renderer->drawMode, SpriteRendererRecipe::DrawMode::Sliced);
    EXPECT_EQ(panel->renderer->size, Vector2(2, 1));
    // This compares pointers: the panel's sprite and the one asked for by path have to be the same
    // object, not equal copies.
    EXPECT_EQ(panel->renderer->sprite, library.SpriteAt("Recipes/Dot", problems));
    EXPECT_EQ(panel->renderer->sprite->name, "Dot");
    ASSERT_NE(panel->Child(0), nullptr);
    EXPECT_EQ(panel->Child(0)->text->space, TextRecipe::Space::World);
    // An index past the last child answers null, so callers can probe without knowing the count.
    EXPECT_EQ(panel->Child(1), nullptr);
    // The count includes the root: the panel and its one child.
    EXPECT_EQ(panel->CountObjects(), 2u);
    // The owner's name serves the messages only; another owner still gets the template read
    // before.
    EXPECT_EQ(library.Template("Recipes/Panel", "Other", problems), panel);
    EXPECT_TRUE(problems.empty());
}

TEST_F(RecipeLibraryTest, AnInlineTemplateReadsItsWholeTree) {
    // The collider's points run counter-clockwise, as a polygon must; the same kind of triangle in
    // clockwise order is among the faults refused further down.
    json v = json::parse(R"({"name": "Brick", "layer": 9, "position": [1, 2], "rotation": 90, "scale": [2, 2],
        "renderer": {"sprite": {"shape": "rounded-box"}, "color": "#FF0000", "sortingOrder": 3},
        "collider": {"shape": "polygon", "points": [[-0.5, -0.5], [0.5, -0.5], [-0.5, 0.5]]},
        "children": [{"name": "Anchor"}, {"name": "Shadow", "active": false, "renderer": {"sprite": "Recipes/Dot"}}]})");
    auto t = library.Template(v, "Brick", problems);
    ASSERT_TRUE(t) << problems.front();
    EXPECT_EQ(t->layer, 9);
    EXPECT_EQ(t->position, Vector3(1, 2, 0));
    // Left-out z values differ by field: a position gets 0, while a scale gets 1 so that the
    // object is not flattened.
    EXPECT_EQ(t->scale, Vector3(2, 2, 1));
    EXPECT_EQ(t->rotation, 90.0f);
    EXPECT_EQ(t->renderer->color, Color::red());
    EXPECT_EQ(t->renderer->sortingOrder, 3);
    EXPECT_EQ(t->collider->shape, ColliderRecipe::Shape::Polygon);
    EXPECT_EQ(t->collider->points.size(), 3u);
    EXPECT_FALSE(t->Child(1)->active);
    // The brick itself, the anchor and the shadow; the inactive one counts too.
    EXPECT_EQ(t->CountObjects(), 3u);
}

TEST_F(RecipeLibraryTest, AParticleEffectReadsItsSettingsAndKeepsTheDefaultsOfTheRest) {
    json v = json::parse(R"({"particles": {"duration": 0.5, "loop": false, "lifetime": 0.8, "speed": 3,
        "size": [0.2, 0.3], "color": "#FF000080", "rate": 0, "bursts": [{"time": 0, "count": 12}, {"time": 0.25, "count": 4}],
        "sprite": "Recipes/Dot", "sortingOrder": 30, "stopAction": "callback"}})");
    auto t = library.Template(v, "Fx", problems);
    ASSERT_TRUE(t) << problems.front();
    ASSERT_TRUE(t->particles);
    const ParticlesRecipe& p = *t->particles;
    EXPECT_EQ(p.duration, 0.5f);
    EXPECT_FALSE(p.loop);
    EXPECT_EQ(p.lifetime, 0.8f);
    EXPECT_EQ(p.speed, 3.0f);
    // A list of sizes switches on separate axes, and the z it leaves out becomes 1. The single
    // number 0.4 further down fills all three axes and leaves this off.
    EXPECT_TRUE(p.size3D);
    EXPECT_EQ(p.size, Vector3(0.2f, 0.3f, 1));
    // Hex 80 is 128, so the alpha is 128/255, slightly more than one half.
    EXPECT_EQ(p.color, Color::red().WithAlpha(128 / 255.0f));
    EXPECT_EQ(p.rate, 0.0f);
    ASSERT_EQ(p.bursts.size(), 2u);
    EXPECT_EQ(p.bursts[1].time, 0.25f);
    EXPECT_EQ(p.bursts[1].count, 4);
    EXPECT_EQ(p.sprite, library.SpriteAt("Recipes/Dot", problems));
    EXPECT_EQ(p.sortingOrder, 30);
    EXPECT_EQ(p.stopAction, ParticlesRecipe::StopAction::Callback);
    EXPECT_EQ(p.maxParticles, 1000); // left out: the effect's own default
    EXPECT_TRUE(p.playOnAwake);

    auto uniform = library.Template(json::parse(R"({"particles": {"size": 0.4}})"), "Fx2", problems);
    ASSERT_TRUE(uniform);
    EXPECT_FALSE(uniform->particles->size3D);
    EXPECT_EQ(uniform->particles->size, Vector3(0.4f, 0.4f, 0.4f));
    // Without a "particles" entry the template has no effect at all, rather than one made of
    // defaults.
    EXPECT_FALSE(library.Template(json::parse(R"({"name": "Plain"})"), "Plain", problems)->particles);
    EXPECT_TRUE(problems.empty());
}

TEST_F(RecipeLibraryTest, FaultsAnywhereInTheTreeAreReportedWithTheirPlace) {
    // The fault is a piece of the expected message: a full path where the place matters, otherwise
    // a telling phrase.
    struct Case {
        const char* json;
        const char* fault;
    };
    // Several cases sit right at a limit. Layer 32 is a valid integer but out of range, while
    // 2^64-1 fails earlier as no 32-bit integer. The points (0,0), (0,1), (1,0) run clockwise, and
    // a burst at 2 s lies outside a cycle of 1 s.
    const Case cases[] = {
        {R"({"renderer": {}})", "Owner.renderer: has no sprite"},
        {R"({"renderer": {"sprite": "Recipes/Nope"}})", "Owner.renderer.sprite: Recipes/Nope: no sprite recipe there"},
        {R"({"renderer": {"sprite": "Recipes/Dot", "drawMode": "sliced", "size": [0, 1]}})", "positive size"},
        {R"({"renderer": {"sprite": "Recipes/Dot", "drawMode": "stretched"}})", "unknown drawMode"},
        {R"({"collider": {"shape": "box", "size": [1, 0]}})", "positive size"},
        {R"({"collider": {"shape": "circle", "radius": 0}})", "positive radius"},
        {R"({"collider": {"shape": "polygon", "points": [[0, 0], [0, 1], [1, 0]]}})", "counter-clockwise"},
        {R"({"collider": {"shape": "polygon", "points": [[0, 0], [1e39, 0], [0, 1]]}})", "points is not"},
        {R"({"text": {"fontSize": 0}})", "fontSize"},
        {R"({"text": {"space": "screen"}})", "unknown text space"},
        {R"({"layer": 32})", "layer must be"},
        {R"({"layer": 18446744073709551615})", "layer: is not a 32-bit integer"},
        {R"({"children": [{"children": [{"size": 1}]}]})", "Owner.children[0].children[0]: unknown field"},
        {R"({"children": {}})", "children is not a list"},
        {R"({"particles": []})", "Owner.particles: is not a JSON object"},
        {R"({"particles": {"lifetime": 0}})", "lifetime must be above 0"},
        {R"({"particles": {"duration": 1, "bursts": [{"time": 2, "count": 5}]}})", "after the end of the cycle"},
        {R"({"particles": {"bursts": [{"time": 0}]}})", "Owner.particles.bursts[0].count"},
        {R"({"particles": {"bursts": [{"count": -1}]}})", "count must not be negative"},
        {R"({"particles": {"stopAction": "explode"}})", "unknown stopAction"},
        {R"({"particles": {"sprite": "Recipes/Nope"}})", "Owner.particles.sprite: Recipes/Nope"},
        {R"({"particles": {"size": "big"}})", "Owner.particles.size"},
        {R"({"particles": {"speed": 1, "spead": 2}})", "unknown field \"spead\""},
    };
    for (const Case& c : cases) {
        // A new list for each case, since only the first problem is checked and an older one would
        // hide it.
        Problems found;
        LogCapture log;
        // The library is shared by the cases, and two of them name the missing Recipes/Nope, so a
        // failed lookup has to be reported again the second time.
        EXPECT_FALSE(library.Template(json::parse(c.json), "Owner", found)) << c.json;
        ASSERT_FALSE(found.empty()) << c.json;
        EXPECT_NE(found.front().find(c.fault), std::string::npos) << c.json << " -> " << found.front();
    }
}

TEST_F(RecipeLibraryTest, NestingIsBoundedSoAMalformedRecordCannotExhaustTheStack) {
    json v = json::object();
    // Each turn wraps the value so far as the only child of a new object, so 40 turns put the
    // innermost one 40 levels below the root.
    for (int i = 0; i < 40; ++i) v = json{{"children", json::array({v})}};
    EXPECT_FALSE(library.Template(v, "Deep", problems));
    ASSERT_FALSE(problems.empty());
    // The depth must be refused with a message of its own, not merely by a null result.
    EXPECT_NE(problems.front().find("nest deeper"), std::string::npos);
}
