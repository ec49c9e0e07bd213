/*
 * Reads game modes and the skin catalogue from JSON and checks both the values and the refusals.
 * Mode and Skin give valid records; the tests load them as they are, then damage a copy in one
 * place and expect no result. Asset paths in the records are resolved against the test asset
 * directory, which the fixture sets as root for the length of each test.
 */
#include "tests/support/TestAssetDir.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gameplay/balls/BallRecordLoader.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

using namespace Nalvo2;
using nlohmann::json;

namespace {

struct BallRecordLoaderTest : ::testing::Test {
    // The asset root is global, so the old one is kept and put back in TearDown; otherwise later
    // tests would look for their assets in the wrong directory.
    void SetUp() override {
        saved = engine::Assets::Root();
        engine::Assets::SetRoot(glimmer_test::TestAssetDir());
    }
    void TearDown() override { engine::Assets::SetRoot(saved); }

    // Returns a new valid mode on each call, so a test can change its copy freely. Counts left out
    // here, such as NumberBallsBonus, have to load as 0.
    static json Mode() {
        return json::parse(R"({
          "ballData": {"Template": "Recipes/Panel", "CollideLayer": 2816, "NumberBalls": 10, "Speed": 14,
                       "SpeedX": 28, "Radius": 0.07, "TickDist2Balls": 6, "FixedUpdateRate": 120,
                       "m_BallScaleBySize": 2},
          "ballLineData": {"Template": "Recipes/Panel", "CollideLayerWall": 256, "CollideLayerAll": 768,
                           "NumberBalls": 30, "AngleMin": 10, "Distance2Balls": 0.3, "BallsAfterReflect": 4,
                           "ReflectCountMax": 1, "ScaleBallBig": [1, 1], "ScaleBallSmall": [0.5, 0.5],
                           "ColorNormal": "#FFFFFF", "ColorGolden": "#FFD700"}})");
    }
    static json Skin() {
        return json::parse(R"({"Name": "Classic", "Size": 21, "BallCount": 0, "Price": 0, "Sprite": "Recipes/Dot",
          "ImgShop": "Recipes/Dot", "BgShop": "Recipes/Dot", "SkillType": 0, "BallTemplate": "Recipes/Panel",
          "BrickBreakFx": "Recipes/Panel", "BallPreviewTemplate": "Recipes/Panel", "Star": 0,
          "EffectShopColor": "#FFFFFF"})");
    }

    std::string saved;
    BallRecordLoader loader;
};

} // namespace

TEST_F(BallRecordLoaderTest, ReadsAModeWithItsDerivedRadius) {
    engine::Problems problems;
    auto mode = loader.ReadGameModeData(Mode(), "Mode", problems);
    ASSERT_TRUE(mode) << problems.front();
    EXPECT_EQ(mode->ballData.NumberBalls, 10);
    EXPECT_EQ(mode->ballData.NumberBallsBonus, 0);
    // The radius is computed while reading, from Radius times the authored size scale: 0.07 * 2 =
    // 0.14.
    EXPECT_FLOAT_EQ(mode->ballData.GetRadius(), 0.14f);
    EXPECT_EQ(mode->ballLineData.ScaleBallBig, engine::Vector3(1, 1, 1));
    EXPECT_EQ(mode->ballLineData.ColorGolden, engine::Color::FromBytes(255, 215, 0));
    EXPECT_EQ(mode->ballData.Template, mode->ballLineData.Template); // one copy per path
}

// Each case breaks one thing in a valid mode and names a piece of the message it must cause.
// Checking the message matters, because a mode refused for some other reason would otherwise pass.
TEST_F(BallRecordLoaderTest, AModeWithAFaultIsNone) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* fault;
    };
    const Case cases[] = {
        {"no ball data", [](json& v) { v.erase("ballData"); }, "has no ballData"},
        {"no mask", [](json& v) { v["ballData"]["CollideLayer"] = 0; }, "CollideLayer is empty"},
        {"negative count", [](json& v) { v["ballData"]["NumberBallsSkill"] = -1; }, "must not be negative"},
        {"still ball", [](json& v) { v["ballData"]["Speed"] = 0; }, "Speed and SpeedX"},
        {"no spacing", [](json& v) { v["ballData"]["TickDist2Balls"] = 0; }, "TickDist2Balls"},
        {"derived field authored", [](json& v) { v["ballData"]["m_TrueRadius"] = 1; }, "unknown field"},
        {"template without picture", [](json& v) { v["ballData"]["Template"] = "Obstacles/Label"; },
         "no sprite renderer"},
        {"too few dots", [](json& v) { v["ballLineData"]["NumberBalls"] = 1; }, "at least 2"},
        {"flat aim", [](json& v) { v["ballLineData"]["AngleMin"] = 90; }, "AngleMin"},
        {"bad colour", [](json& v) { v["ballLineData"]["ColorNormal"] = "white"; }, "is not a colour"},
    };
    for (const Case& c : cases) {
        // Starts again from the valid mode, so that one case's fault cannot carry over into the
        // next.
        json v = Mode();
        c.change(v);
        engine::Problems problems;
        engine::LogCapture log;
        EXPECT_FALSE(loader.ReadGameModeData(v, "Mode", problems)) << c.what;
        std::string all;
        // Joins all the messages, since the expected one need not be the first or the only one
        // reported.
        for (const auto& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << c.what << ":\n" << all;
    }
}

TEST_F(BallRecordLoaderTest, TheCatalogueStartsWithAFreeSkin) {
    engine::Problems problems;
    json ok{{"BallInfo", json::array({Skin()})}};
    auto infos = loader.ReadBallInfos(ok, "Infos", problems);
    ASSERT_TRUE(infos) << problems.front();
    ASSERT_EQ(infos->BallInfo.size(), 1u);
    EXPECT_EQ(infos->BallInfo[0].Name, "Classic");
    EXPECT_EQ(infos->BallInfo[0].SkillType, SkillType::None);
    // The record has no BadgeShop, and the skin still loads with that field empty, so it is
    // optional.
    EXPECT_FALSE(infos->BallInfo[0].BadgeShop);

    json priced = ok;
    // The first skin has to cost nothing, so a price of 100 refuses the whole catalogue and not
    // just this entry.
    priced["BallInfo"][0]["Price"] = 100;
    EXPECT_FALSE(loader.ReadBallInfos(priced, "Infos", problems));
    // An empty list is refused too, as it has no first skin at all.
    EXPECT_FALSE(loader.ReadBallInfos(json{{"BallInfo", json::array()}}, "Infos", problems));
    json badSkill = ok;
    // A number that stands for no skill must be refused rather than cast to the enum unchecked.
    badSkill["BallInfo"][0]["SkillType"] = 4;
    EXPECT_FALSE(loader.ReadBallInfos(badSkill, "Infos", problems));
}

// A missing asset gives an empty result and a log line with the path, not an exception, so callers
// have to test the result before using it.
TEST_F(BallRecordLoaderTest, AMissingAssetIsNoneWithALogLine) {
    engine::LogCapture log;
    EXPECT_FALSE(loader.LoadGameModeData("Nowhere/Mode"));
    EXPECT_TRUE(log.Contains("Asset not found: Nowhere/Mode"));
}
