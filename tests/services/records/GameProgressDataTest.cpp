/*
 * Checks which fields of GameProgressData each reset, copy and score update changes, and how the
 * record is read from JSON. Most tests start from Filled, whose fields all differ, and several
 * compare whole records, so a field wrongly kept or lost shows up.
 */
#include <gtest/gtest.h>

#include "services/JsonDotNetModule.h"
#include "services/RecordJson.h"
#include "services/records/GameProgressData.h"

using namespace Nalvo2;

namespace {

// Numbers the fields upwards from base in the order listed: Filled(1) has BestTurnClassic 1,
// LastTurnRapid 10 and NewScore 14.
GameProgressData Filled(std::int32_t base) {
    GameProgressData data;
    std::int32_t* fields[] = {&data.BestTurnClassic, &data.LastTurnClassic, &data.BestPassLevel,
                              &data.LastPlayLevel, &data.ScoreLevel, &data.StarLevel, &data.ScoreBalls100,
                              &data.BestScore100, &data.BestTurnRapid, &data.LastTurnRapid,
                              &data.CurrentRewardScore, &data.CurrentRewardIndex, &data.LastScore, &data.NewScore};
    for (std::int32_t* field : fields) *field = base++;
    return data;
}

// Stands in for the level catalogue: answers with a fixed level and counts the calls.
struct FakeLevels {
    int level = 8;
    int seenScore = -1;
    const int* GetCurrent() const { return &level; }
    // Gives two stars only for level 8, so StarLevel shows that the current level was passed on,
    // and seenScore that the score was.
    int GetStarFromScore(const int* currentLevel, int score) {
        seenScore = score;
        return *currentLevel == 8 ? 2 : 0;
    }
};

} // namespace

TEST(GameProgressDataTest, ResetAllKeepsOnlyTheLastRapidTurn) {
    GameProgressData data = Filled(1);
    data.ResetAll();
    GameProgressData expected;
    expected.LastTurnRapid = Filled(1).LastTurnRapid;
    EXPECT_EQ(data, expected);
}

TEST(GameProgressDataTest, CloneLeavesTheRunningGameScores) {
    GameProgressData live = Filled(100);
    live.Clone(Filled(1));
    GameProgressData expected = Filled(1);
    // The two scores keep the live values, 112 and 113, where the source has 13 and 14.
    expected.LastScore = Filled(100).LastScore;
    expected.NewScore = Filled(100).NewScore;
    EXPECT_EQ(live, expected);
}

TEST(GameProgressDataTest, ScoreLevelAndItsReset) {
    GameProgressData data = Filled(1);
    FakeLevels levels;
    data.SetScoreLevel(5400, levels);
    EXPECT_EQ(data.ScoreLevel, 5400);
    EXPECT_EQ(data.StarLevel, 2);
    EXPECT_EQ(levels.seenScore, 5400);
    data.ResetScoreLevel();
    EXPECT_EQ(data.ScoreLevel, 0);
    EXPECT_EQ(data.StarLevel, 0);
    EXPECT_EQ(data.LastScore, 0);
    EXPECT_EQ(data.NewScore, 0);
    EXPECT_EQ(data.BestPassLevel, Filled(1).BestPassLevel);
}

TEST(GameProgressDataTest, JsonRoundTripAndNegativeValues) {
    Root::JsonDotNetModule json;
    EXPECT_EQ(json.FromJson<GameProgressData>(json.ToJson(Filled(3))), Filled(3));
    // Negative progress is read as 0, while the valid field beside it keeps its value.
    const auto read = json.FromJson<GameProgressData>(R"({"BestPassLevel":-4,"BestScore100":12})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BestPassLevel, 0);
    EXPECT_EQ(read->BestScore100, 12);
}
