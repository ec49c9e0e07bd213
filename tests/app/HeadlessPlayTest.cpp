// Whole Level games played headless in this process: the built-in player wins every level, a
// seed gives the same game every time, and the player's own events replayed as a scripted input
// play the same game again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/HeadlessGame.h"
#include "engine/log/Debug.h"
#include "tests/support/TempDir.h"

namespace {

struct HeadlessPlayTest : ::testing::Test {
    static void SetUpTestSuite() {
        // No local settings: the run reaches no configured host.
        s_Dir = new glimmer_test::TempDir();
        std::ofstream(*s_Dir / "settings.json") << R"({"webApiHost": "", "locationHost": ""})";
        ::setenv("GLIMMER_SERVICES_SETTINGS", (*s_Dir / "settings.json").c_str(), 1);
        engine::Debug::SetEnabled(false);
    }
    static void TearDownTestSuite() {
        engine::Debug::SetEnabled(true);
        delete s_Dir;
    }
    static app::Options AutoPlay(int level, int seed = 1) {
        app::Options o;
        o.level = level;
        o.autoplay = true;
        o.seed = seed;
        return o;
    }
    static inline glimmer_test::TempDir* s_Dir = nullptr;
};

TEST_F(HeadlessPlayTest, TheSameSeedPlaysTheSameGame) {
    auto first = app::PlayHeadless(AutoPlay(7, 3));
    auto second = app::PlayHeadless(AutoPlay(7, 3));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ToJsonLine(), second->ToJsonLine());
    EXPECT_EQ(first->level, 7);
    EXPECT_GT(first->turns, 0);
    EXPECT_GE(first->ballsShot, 10 * first->turns) << "Level mode shoots at least ten balls a turn";
}

TEST_F(HeadlessPlayTest, TheAutoPlayersEventsReplayedAsAScriptPlayTheSameGame) {
    auto played = app::PlayHeadless(AutoPlay(1));
    ASSERT_TRUE(played);
    ASSERT_TRUE(played->won);
    std::ofstream(*s_Dir / "level1.json") << played->input.dump();
    app::Options scripted;
    scripted.level = 1;
    scripted.seed = 1;
    scripted.inputFile = (*s_Dir / "level1.json").string();
    auto replayed = app::PlayHeadless(scripted);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->ToJsonLine(), played->ToJsonLine());
}

// Ten levels per case, so the cases run side by side.
struct EveryLevelTest : HeadlessPlayTest, ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, TheAutoPlayerWinsWithinTheTurnLimit) {
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        auto result = app::PlayHeadless(AutoPlay(level));
        ASSERT_TRUE(result) << "level " << level << " did not end";
        EXPECT_TRUE(result->won) << result->ToJsonLine();
        EXPECT_GE(result->stars, 1) << result->ToJsonLine();
        EXPECT_LT(result->turns, app::Options{}.maxTurns) << result->ToJsonLine();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, ::testing::Range(1, 101, 10));

} // namespace
