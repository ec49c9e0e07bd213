#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "gameplay/skills/SkillData.h"

using namespace Nalvo2;
using nlohmann::json;

namespace {

TEST(SkillDataTest, TheAuthoredRecordReads) {
    engine::LogCapture log;
    const SkillData data = LoadSkillData();
    EXPECT_EQ(log.Count("Skill record"), 0u);
    EXPECT_FLOAT_EQ(data.LightningHpPercent, 0.5f);
    EXPECT_FALSE(data.IsAddBallsByPercent);
    EXPECT_FLOAT_EQ(data.AddBallsPercent, 0.5f);
    EXPECT_EQ(data.AddBallsNumber, 10);
}

TEST(SkillDataTest, ReadsEveryField) {
    engine::Problems problems;
    auto data = ReadSkillData(
        json::parse(R"({"LightningHpPercent": 0.25, "IsAddBallsByPercent": true, "AddBallsPercent": 0.8,
                        "AddBallsNumber": 12})"),
        "Skill", problems);
    ASSERT_TRUE(data) << problems.front();
    EXPECT_FLOAT_EQ(data->LightningHpPercent, 0.25f);
    EXPECT_TRUE(data->IsAddBallsByPercent);
    EXPECT_FLOAT_EQ(data->AddBallsPercent, 0.8f);
    EXPECT_EQ(data->AddBallsNumber, 12);
}

TEST(SkillDataTest, AFaultyRecordIsRefusedWithItsFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {R"([0.5])", "is not a JSON object"},
        {R"({"LightningHpPercent": 1.5, "IsAddBallsByPercent": false, "AddBallsPercent": 0.5, "AddBallsNumber": 10})",
         "LightningHpPercent must be from 0 to 1"},
        {R"({"LightningHpPercent": 0.5, "IsAddBallsByPercent": false, "AddBallsPercent": -1, "AddBallsNumber": 10})",
         "AddBallsPercent"},
        {R"({"LightningHpPercent": 0.5, "IsAddBallsByPercent": false, "AddBallsPercent": 0.5, "AddBallsNumber": -3})",
         "AddBallsNumber"},
        {R"({"LightningHpPercent": 0.5, "IsAddBallsByPercent": "yes", "AddBallsPercent": 0.5, "AddBallsNumber": 10})",
         "IsAddBallsByPercent"},
        {R"({"LightningHpPercent": 0.5, "IsAddBallsByPercent": false, "AddBallsPercent": 0.5})", "AddBallsNumber"},
        {R"({"LightningHpPercent": 0.5, "IsAddBallsByPercent": false, "AddBallsPercent": 0.5, "AddBallsNumber": 10,
             "AddBallNumber": 3})",
         "AddBallNumber"},
    };
    for (const Case& c : cases) {
        engine::Problems problems;
        EXPECT_FALSE(ReadSkillData(json::parse(c.text), "Skill", problems)) << c.text;
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_NE(problems.front().find(c.fault), std::string::npos) << problems.front();
    }
}

TEST(SkillDataTest, AMissingAssetGivesTheDefaults) {
    engine::LogCapture log;
    const SkillData data = LoadSkillData("Config/NoSuchSkillData");
    EXPECT_FLOAT_EQ(data.LightningHpPercent, SkillData{}.LightningHpPercent);
    EXPECT_EQ(data.AddBallsNumber, SkillData{}.AddBallsNumber);
    EXPECT_GT(log.Lines().size(), 0u);
}

} // namespace
