/*
 * Checks both sources of star thresholds: the score estimated from a level's hit points and the
 * score measured by play. The estimate tests share a two-type table and a brick layout built by
 * the helpers; the others feed in scores or JSON directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/levelgen/LevelStars.h"

using namespace Nalvo2;

namespace {

ObstacleTypeTable Types() {
    ObstacleTypeTable types;
    auto brick = std::make_shared<ObstacleTypeData>();
    brick->Id = 0;
    // Only this type has hit points; type 400 stays without them, to stand for items that score
    // nothing.
    brick->HitPoint.IsContain = true;
    auto item = std::make_shared<ObstacleTypeData>();
    item->Id = 400;
    types[0] = brick;
    types[400] = item;
    return types;
}

LevelData Bricks(int count, int hitPoints) {
    LevelData level;
    // Fills columns -4 to 4 from row 5 up: brick 8 lands at column 4, brick 9 starts row 6 at
    // column -4.
    for (int i = 0; i < count; ++i) level.ObsData.push_back({0, 5 + i / 9, i % 9 - 4, hitPoints});
    return level;
}

} // namespace

TEST(LevelStarsTest, EstimateFromHitPoints) {
    struct Case {
        int bricks, hitPoints, score, star2, star3;
    };
    const Case cases[] = {
        {4, 1, 100, 60, 90},     // one turn: 10 + 20 + 30 + 40
        {20, 1, 1100, 660, 990}, // two turns of ten kills each
        {3, 30, 30, 40, 50},     // one kill a turn: Star2 stays above the least a win scores
        {0, 0, 0, 10, 20},
    };
    const auto types = Types();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bricks) + " bricks of " + std::to_string(c.hitPoints));
        const LevelData level = Bricks(c.bricks, c.hitPoints);
        EXPECT_EQ(EstimateLevelScore(level, types), c.score);
        EXPECT_EQ(StarsFromEstimate(level, types), (StarScores{c.star2, c.star3}));
    }
}

TEST(LevelStarsTest, ItemsAndUnknownTypesScoreNothing) {
    const auto types = Types();
    LevelData level = Bricks(4, 1);
    level.ObsData.push_back({400, 9, 0, 0});
    // Has 50 hit points but no entry in the table, so the total must stay at the 100 of the four
    // bricks.
    level.ObsData.push_back({999, 9, 1, 50});
    EXPECT_EQ(EstimateLevelScore(level, types), 100);
}

TEST(LevelStarsTest, MeasuredScoreGivesSixtyAndNinetyPercentInTens) {
    // 1234 gives 740.4 and 1110.6, which become 740 and 1110. From 15 down the pair rests at 10
    // and 20, so the two thresholds never meet.
    const std::pair<int, StarScores> cases[] = {
        {1000, {600, 900}}, {1234, {740, 1110}}, {15, {10, 20}}, {0, {10, 20}}, {-50, {10, 20}}};
    for (const auto& [score, stars] : cases) EXPECT_EQ(StarsFromMeasuredScore(score), stars) << score;
}

TEST(LevelStarsTest, MeasuredScoresKeepOnlyLevelNumbersWithPositiveScores) {
    std::vector<std::string> problems;
    const auto scores = ReadMeasuredScores(
        nlohmann::json::parse(R"({"1": 1200, "2": 0, "x": 5, "3": "a", "-1": 5, "5": 1.5, "7": 300, "8z": 1})"),
        problems);
    EXPECT_EQ(scores, (std::map<int, int>{{1, 1200}, {7, 300}}));
    // One problem for each of the six refused entries, a zero score and a fractional one among
    // them.
    EXPECT_EQ(problems.size(), 6u);

    problems.clear();
    EXPECT_TRUE(ReadMeasuredScores(nlohmann::json::array({1, 2}), problems).empty());
    EXPECT_EQ(problems.size(), 1u);
}
