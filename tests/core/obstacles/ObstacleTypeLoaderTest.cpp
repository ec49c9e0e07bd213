/*
 * Feeds JSON obstacle types to the loader and checks both the values it reads and the types it
 * refuses. The single-type tests start from one valid brick built in memory and change it, while
 * the folder tests load from the test asset directory. Label templates and picture sets named in
 * the JSON are looked up under the same asset root, so the fixture sets it before a test reads
 * anything. A refused type comes back as an empty reference with problem texts; a folder load logs
 * it and goes on with the next.
 */
#include "tests/support/TestAssetDir.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/obstacles/ObstacleTypeLoader.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

using namespace Nalvo2;
using nlohmann::json;

namespace {

struct ObstacleTypeLoaderTest : ::testing::Test {
    void SetUp() override {
        // The asset root is shared by the whole process. The old one is kept and put back in
        // TearDown, otherwise tests that run later would look for their assets here.
        saved = engine::Assets::Root();
        engine::Assets::SetRoot(glimmer_test::TestAssetDir());
    }
    void TearDown() override { engine::Assets::SetRoot(saved); }

    // A brick every rule accepts; cases change one thing each.
    static json Brick(int id) {
        // The id decides which parts are required: 1 and 7 fall into ObstacleNormal and
        // ObstacleHitEffect, which need HitPoint and Shadow. The order of the children matters
        // too, since child 0 is the label's anchor and child 1 is the shadow, which must have a
        // renderer.
        return json{
            {"Id", id},
            {"Template",
             {{"renderer", {{"sprite", "Recipes/Dot"}}},
              {"collider", {{"shape", "box"}}},
              {"children", {{{"name", "Anchor"}}, {{"name", "Shadow"}, {"renderer", {{"sprite", "Recipes/Dot"}}}}}}}},
            {"Width", 1},
            {"Height", 1},
            {"HitPoint",
             {{"IsContain", true},
              {"HpTemplate", "Obstacles/Label"},
              {"HpMeshTemplate", "Obstacles/Mesh"},
              {"SpriteHp", "Obstacles/Bands"}}},
            {"Shadow", {{"IsContain", true}}}};
    }

    std::string saved;
    ObstacleTypeLoader loader;
};

} // namespace

TEST_F(ObstacleTypeLoaderTest, ReadsABrickWithEveryPartItHas) {
    json v = Brick(7);
    v["Rotate"] = {{"IsContain", true}, {"IsClockwise", true}, {"Speed", 90}};
    v["StaticObstacle"] = {{"IsContain", true}, {"IsGoThrough", true}};
    v["Sound"] = {{"IsContain", true}, {"Audio", "Sounds/Ball Hit"}};
    v["Laser"] = {{"IsContain", false}, {"Type", "ignored when not contained"}};
    engine::Problems problems;
    ObstacleTypeRef type = loader.Read(v, "Types/7 Spinner", problems);
    // Stops the test on a refused type, because the lines below dereference it. The streamed text
    // is evaluated only on failure, so front() is not called on the empty list of a successful
    // read.
    ASSERT_TRUE(type) << problems.front();
    // The name is the last part of the path: "Types/7 Spinner" gives "7 Spinner".
    EXPECT_EQ(type->name, "7 Spinner");
    EXPECT_EQ(type->Id, 7);
    EXPECT_TRUE(type->HitPoint.IsContain);
    ASSERT_TRUE(type->HitPoint.SpriteHp);
    // Eleven is also the least a set may hold; the short set in the next test is refused for
    // having fewer.
    EXPECT_EQ(type->HitPoint.SpriteHp->sprites.size(), 11u);
    EXPECT_EQ(type->HitPoint.SpriteHp->name, "Bands");
    EXPECT_TRUE(type->Rotate.IsClockwise);
    EXPECT_EQ(type->Rotate.Speed, 90.0f);
    EXPECT_TRUE(type->StaticObstacle.IsGoThrough);
    EXPECT_EQ(type->Sound.Audio, "Sounds/Ball Hit");
    EXPECT_FALSE(type->Laser.IsContain);
    EXPECT_FALSE(type->Hole.IsContain);
    EXPECT_EQ(type->Template->Child(1)->name, "Shadow");
}

TEST_F(ObstacleTypeLoaderTest, EveryBrokenRuleLeavesTheTypeOut) {
    // The change is applied to a valid brick, and fault is a fragment that must turn up somewhere
    // in the reported problems.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* fault;
    };
    // Required parts follow from the Id, so some cases move the brick to another hundred to reach
    // the rule they test. Id 250, for example, lands among the explosives and is refused because
    // the brick has no Explose part.
    const Case cases[] = {
        {"brick without hit points", [](json& v) { v.erase("HitPoint"); }, "ObstacleNormal needs the HitPoint part"},
        {"brick without shadow", [](json& v) { v.erase("Shadow"); }, "ObstacleHitEffect needs the Shadow part"},
        {"no collider", [](json& v) { v["Template"].erase("collider"); }, "root has no collider"},
        {"no label anchor", [](json& v) { v["Template"].erase("children"); }, "no child 0"},
        {"shadow child without picture", [](json& v) { v["Template"]["children"][1].erase("renderer"); }, "child 1"},
        {"too few pictures", [](json& v) { v["HitPoint"]["SpriteHp"] = "Obstacles/Short Bands"; }, "at least 11"},
        {"label in world space", [](json& v) { v["HitPoint"]["HpTemplate"] = "Obstacles/Mesh"; }, "needs a ui text"},
        {"missing picture set", [](json& v) { v["HitPoint"]["SpriteHp"] = "Obstacles/Nope"; },
         "no hit-point picture set"},
        {"zero width", [](json& v) { v["Width"] = 0; }, "Width and Height"},
        {"no id", [](json& v) { v.erase("Id"); }, "Id: is missing"},
        {"laser item without laser", [](json& v) { v["Id"] = 100; }, "LaserEffect needs the Laser part"},
        {"explosive without explosion", [](json& v) { v["Id"] = 250; }, "ExploseEffect needs the Explose part"},
        {"add-ball item without part", [](json& v) { v["Id"] = 400; }, "AddBallEffect needs the AddBall part"},
        {"changer without part", [](json& v) { v["Id"] = 500; }, "ObstacleChangeDirect needs the ChangeDirect part"},
        {"unknown laser type",
         [](json& v) {
             // Id 100 makes the laser part a required one, and it is marked as contained because
             // the fields of a part that is not contained are ignored. That leaves Type 7 to be
             // refused.
             v["Id"] = 100;
             v["Laser"] = {{"IsContain", true}, {"LaserTemplate", "Obstacles/Label"}, {"Type", 7}};
         },
         "Type must be 0"},
        {"hole below 800",
         [](json& v) {
             // The Id stays 1 here. The same part is accepted on Id 800 in the hole test below.
             v["Hole"] = {{"IsContain", true}, {"IsBlackHole", true}};
         },
         "Id of 800"},
        {"changer angle out of range",
         [](json& v) {
             // 10 lies inside the allowed range, so the fault comes from 200, which is past 180.
             v["Id"] = 500;
             v["ChangeDirect"] = {{"IsContain", true}, {"AngleMin", 10}, {"AngleMax", 200}};
         },
         "0 to 180"},
        {"part with a misspelt field", [](json& v) { v["Shadow"]["Colour"] = "#000000"; }, "unknown field \"Colour\""},
        {"misspelt part", [](json& v) { v["HitPoints"] = json::object(); }, "unknown field \"HitPoints\""},
        {"grouped from 800 up without hit points",
         [](json& v) {
             // Id 800 passes without HitPoint in the hole test, but 900 belongs to ObstacleNormal
             // again and needs it.
             v["Id"] = 900;
             v.erase("HitPoint");
         },
         "ObstacleNormal needs the HitPoint part"},
    };
    for (const Case& c : cases) {
        // A fresh brick for each case, so that changes do not add up from one case to the next.
        json v = Brick(1);
        c.change(v);
        engine::Problems problems;
        engine::LogCapture log;
        EXPECT_FALSE(loader.Read(v, "T", problems)) << c.what;
        std::string all;
        // One change can raise several problems, so they are joined and searched as a whole; their
        // order and number are not checked.
        for (const auto& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << c.what << ":\n" << all;
    }
}

TEST_F(ObstacleTypeLoaderTest, AHoleNeedsNoHitPointsAndNoGroups) {
    json v = Brick(800);
    v.erase("HitPoint");
    v.erase("Shadow");
    // Id 800 gets no group component, so no group asks for the HitPoint and Shadow parts erased
    // above.
    v["Hole"] = {{"IsContain", true}, {"IsBlackHole", false}};
    engine::Problems problems;
    EXPECT_TRUE(loader.Read(v, "T", problems)) << (problems.empty() ? "" : problems.front());
}

TEST_F(ObstacleTypeLoaderTest, AFolderLoadsInOrderLoggingAndLeavingOutBadTypes) {
    engine::LogCapture log;
    auto types = loader.LoadFolder("Obstacles/Types");
    // "2 No Hit Points" is refused without stopping the load, which goes on to "3 Wide Brick". The
    // assertion guards the indexing below.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->name, "1 Brick");
    EXPECT_EQ(types[1]->name, "3 Wide Brick");
    EXPECT_TRUE(log.Contains("Obstacle type left out: Obstacles/Types/2 No Hit Points: group ObstacleNormal needs"));
    // The second type with Id 1 replaces the first in the table.
    ObstacleTypeTable table = ObstacleTypeLoader::ToTable(types);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(1)->Width, 2);
    // Types of the same template share one copy of its sprite.
    EXPECT_EQ(types[0]->HitPoint.SpriteHp, types[1]->HitPoint.SpriteHp);
}

TEST_F(ObstacleTypeLoaderTest, ATreeLoadsSubfoldersAfterTheFolderItself) {
    engine::LogCapture log;
    auto types = loader.LoadTree("Obstacles/Types");
    // The two types of the folder itself come first and the one from a subfolder, Id 600, comes
    // last. LoadFolder gives just two for the same path because it does not go into subfolders.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[2]->Id, 600);
    EXPECT_TRUE(loader.LoadFolder("Obstacles/Nowhere").empty());
}
