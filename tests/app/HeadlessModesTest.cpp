// Whole games of Classic, 100 Balls and Rapid played headless in this process by the built-in
// player, with fixed seeds: each ends with its mode's result line, and a seed plays the same
// game every time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "tests/app/OfflineHeadlessSuite.h"
#include "engine/log/Debug.h"
#include "tests/support/TempDir.h"

namespace {

struct HeadlessModesTest : OfflineHeadlessSuite {
    static std::optional<app::GameResult> Play(const char* mode, int seed) {
        app::Options o;
        o.mode = mode;
        o.autoplay = true;
        o.seed = seed;
        return app::PlayHeadless(o);
    }
    static nlohmann::json Line(const app::GameResult& result) { return nlohmann::json::parse(result.ToJsonLine()); }
};

TEST_F(HeadlessModesTest, ClassicPlaysToGameOverAndTheSeedRepeatsIt) {
    const auto first = Play("classic", 2);
    const auto second = Play("classic", 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ToJsonLine(), second->ToJsonLine());
    const nlohmann::json line = Line(*first);
    EXPECT_EQ(line["mode"], "classic");
    EXPECT_EQ(line["result"], "loss");
    EXPECT_GT(line["score"].get<int>(), 5) << "the turns survived";
    EXPECT_GE(line["turns"].get<int>(), line["score"].get<int>());
    EXPECT_GT(line["fixedSteps"].get<long>(), 0);
    EXPECT_FALSE(line.contains("level"));
}

// Seed 1 puts the launch point by the left wall, where a drag along the aim once left the board
// and the game waited for a shot until its time limit.
TEST_F(HeadlessModesTest, ClassicIsLostByABrickReachingTheBottom) {
    for (int seed : {1, 2}) {
        const auto result = Play("classic", seed);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, app::GameOutcome::Loss);
        EXPECT_EQ(result->score, result->turns - 1) << "seed " << seed << ": every shot but the losing one survived";
    }
}

TEST_F(HeadlessModesTest, OneHundredBallsIsDecidedByItsOneShot) {
    const auto win = Play("balls100", 1);
    const auto loss = Play("balls100", 2);
    ASSERT_TRUE(win && loss);
    for (const auto* result : {&*win, &*loss}) {
        const nlohmann::json line = Line(*result);
        EXPECT_EQ(line["mode"], "balls100");
        EXPECT_EQ(line["turns"], 1);
        EXPECT_EQ(line["ballsShot"], 100);
        EXPECT_EQ(line["score"].get<int>() % 10, 0) << "kills are worth 10 x n";
    }
    EXPECT_EQ(Line(*win)["result"], "win");
    EXPECT_EQ(Line(*loss)["result"], "loss");
    EXPECT_EQ(Play("balls100", 1)->ToJsonLine(), win->ToJsonLine());
}

TEST_F(HeadlessModesTest, RapidPlaysToItsLossCountingDrops) {
    const auto first = Play("rapid", 1);
    ASSERT_TRUE(first);
    const nlohmann::json line = Line(*first);
    EXPECT_EQ(line["mode"], "rapid");
    EXPECT_EQ(line["result"], "loss");
    EXPECT_GE(line["drops"].get<int>(), 4) << "row 4 reaches the bottom at the fourth drop at the earliest";
    EXPECT_EQ(line["score"], line["drops"]);
    EXPECT_EQ(Play("rapid", 1)->ToJsonLine(), first->ToJsonLine());
}

} // namespace
