// Whole Level games played headless in this process: the built-in player wins every level, a
// seed gives the same game every time, and the player's own events replayed as a scripted input
// play the same game again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "tests/app/OfflineHeadlessSuite.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

namespace {

struct HeadlessPlayTest : OfflineHeadlessSuite {
    static app::Options AutoPlay(int level, int seed = 1) {
        app::Options o;
        o.level = level;
        o.autoplay = true;
        o.seed = seed;
        return o;
    }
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
    ASSERT_TRUE(played->won());
    std::ofstream(*s_Dir / "level1.json") << played->input;
    app::Options scripted;
    scripted.level = 1;
    scripted.seed = 1;
    scripted.inputFile = (*s_Dir / "level1.json").string();
    auto replayed = app::PlayHeadless(scripted);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->ToJsonLine(), played->ToJsonLine());
}

// A level lost on purpose: a row of bricks no ten-ball shot can break stands three rows up, with
// a few easy ones above. The loss comes after three turns; the continue clears the bottom rows.
TEST_F(HeadlessPlayTest, AScriptedGameIsLostContinuedAndWonAgain) {
    glimmer_test::TempDir assets;
    std::filesystem::copy(engine::Assets::Root(), assets.Path(), std::filesystem::copy_options::recursive);
    nlohmann::json level = {{"Star2Score", 100}, {"Star3Score", 200}, {"ObsData", nlohmann::json::array()}};
    for (int col = -4; col <= 4; ++col) {
        level["ObsData"].push_back({{"TypeID", 0}, {"Row", 3}, {"Col", col}, {"HitPoint", 900}});
        if (col % 2 == 0) level["ObsData"].push_back({{"TypeID", 0}, {"Row", 6}, {"Col", col}, {"HitPoint", 1}});
    }
    std::ofstream(assets / "Level-2" / "Level 1.json") << level.dump();
    glimmer_test::ScopedAssetRoot root(assets.Path());

    app::Options lose = AutoPlay(1);
    auto lost = app::PlayHeadless(lose);
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->won());
    EXPECT_EQ(lost->turns, 3);

    app::Options keepGoing = AutoPlay(1);
    keepGoing.continues = 1;
    auto continued = app::PlayHeadless(keepGoing);
    ASSERT_TRUE(continued);
    EXPECT_TRUE(continued->won()) << continued->ToJsonLine();
    EXPECT_EQ(continued->continues, 1);
    // The continue's explosions took the unbreakable row, and with it the last hit points.
    EXPECT_GT(continued->score, lost->score);

    // The same games from their recorded drags and keys: the loss stands where no continue
    // follows it, and is no loss where the script's C continues the game.
    struct Replay {
        const app::GameResult& played;
        const char* file;
    };
    for (const Replay& r : {Replay{*lost, "lost.json"}, Replay{*continued, "continued.json"}}) {
        std::ofstream(*s_Dir / r.file) << r.played.input;
        app::Options scripted;
        scripted.level = 1;
        scripted.seed = 1;
        scripted.inputFile = (*s_Dir / r.file).string();
        auto replayed = app::PlayHeadless(scripted);
        ASSERT_TRUE(replayed);
        EXPECT_EQ(replayed->ToJsonLine(), r.played.ToJsonLine()) << r.file;
    }
}

TEST_F(HeadlessPlayTest, AGameStoppedBeforeItsEndIsUnfinished) {
    auto stopped = app::PlayHeadless(AutoPlay(20), 150);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->outcome, app::GameOutcome::Unfinished);
    EXPECT_EQ(stopped->level, 20);
    EXPECT_NE(stopped->ToJsonLine().find(R"("result":"unfinished")"), std::string::npos) << stopped->ToJsonLine();
    EXPECT_EQ(app::ExitStatusOf(*stopped), app::EXIT_UNFINISHED);
}

// The seed gives the level its random numbers, which set the angle a direction changer turns a
// ball to: a board of changers over one brick plays another game with another seed.
TEST_F(HeadlessPlayTest, TheSeedSetsTheAnglesOfDirectionChangers) {
    glimmer_test::TempDir assets;
    std::filesystem::copy(engine::Assets::Root(), assets.Path(), std::filesystem::copy_options::recursive);
    nlohmann::json level = {{"Star2Score", 100}, {"Star3Score", 200}, {"ObsData", nlohmann::json::array()}};
    for (int col = -4; col <= 4; ++col) level["ObsData"].push_back({{"TypeID", 500}, {"Row", 5}, {"Col", col}, {"HitPoint", 0}});
    level["ObsData"].push_back({{"TypeID", 0}, {"Row", 8}, {"Col", 0}, {"HitPoint", 60}});
    std::ofstream(assets / "Level-2" / "Level 1.json") << level.dump();
    glimmer_test::ScopedAssetRoot root(assets.Path());

    std::set<std::string> games;
    for (int seed : {1, 2, 3}) {
        auto first = app::PlayHeadless(AutoPlay(1, seed));
        auto again = app::PlayHeadless(AutoPlay(1, seed));
        ASSERT_TRUE(first && again);
        EXPECT_EQ(first->ToJsonLine(), again->ToJsonLine()) << "seed " << seed;
        games.insert(first->ToJsonLine());
    }
    EXPECT_GT(games.size(), 1u) << "every seed played the same game: " << *games.begin();
}

// A level whose only brick lies outside the walls: it is refused, nothing is left to aim at,
// and the built-in player ends the game as unfinished at once instead of waiting out the hour.
TEST_F(HeadlessPlayTest, AGameWithNothingToAimAtIsUnfinishedAtOnce) {
    glimmer_test::TempDir assets;
    std::filesystem::copy(engine::Assets::Root(), assets.Path(), std::filesystem::copy_options::recursive);
    const nlohmann::json level = {{"Star2Score", 100}, {"Star3Score", 200},
                                  {"ObsData", {{{"TypeID", 0}, {"Row", 3}, {"Col", 6}, {"HitPoint", 5}}}}};
    std::ofstream(assets / "Level-2" / "Level 1.json") << level.dump();
    glimmer_test::ScopedAssetRoot root(assets.Path());

    auto result = app::PlayHeadless(AutoPlay(1), 600);
    ASSERT_TRUE(result) << "the game did not end";
    EXPECT_EQ(result->outcome, app::GameOutcome::Unfinished) << result->ToJsonLine();
    EXPECT_EQ(result->turns, 0);
}

// Ten levels per case, so the cases run side by side.
struct EveryLevelTest : HeadlessPlayTest, ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, TheAutoPlayerWinsWithinTheTurnLimit) {
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        auto result = app::PlayHeadless(AutoPlay(level));
        ASSERT_TRUE(result) << "level " << level << " did not end";
        EXPECT_TRUE(result->won()) << result->ToJsonLine();
        EXPECT_GE(result->stars, 1) << result->ToJsonLine();
        EXPECT_LT(result->turns, app::Options{}.maxTurns) << result->ToJsonLine();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, ::testing::Range(1, 101, 10));

} // namespace
