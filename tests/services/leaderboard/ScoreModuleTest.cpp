#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/leaderboard/ScoreModule.h"

using namespace Root;

namespace {

struct ScoreModuleTest : ::testing::Test {
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    JsonDotNetModule json;
    PrefsStoreModule store{json, *prefs};
    std::shared_ptr<LeaderBoardMock> board = std::make_shared<LeaderBoardMock>();
    ScoreModule scores{store, board};
};

} // namespace

TEST_F(ScoreModuleTest, TheHigherOfLocalAndServerWinsAndIsKept) {
    struct Case {
        int local, server, best;
        bool fromServer;
    };
    for (const Case& c : {Case{120, 0, 120, false}, Case{80, 150, 150, true}, Case{90, 90, 90, false}}) {
        store.SetInt("board", c.local);
        board->SubmitPlayerScore("board", c.server, nullptr);
        bool fromServer = !c.fromServer;
        EXPECT_EQ(scores.GetBestHighScore("board", fromServer), c.best);
        EXPECT_EQ(fromServer, c.fromServer);
        EXPECT_EQ(scores.GetLocalScore("board"), c.best);
    }
    store.SetInt("board", 80);
    board->SubmitPlayerScore("board", 150, nullptr);
    EXPECT_FALSE(scores.SetNewBestHighScore(140, "board"));
    EXPECT_TRUE(scores.SetNewBestHighScore(151, "board"));
    EXPECT_FALSE(scores.SetNewBestHighScore(0, "empty"));
    EXPECT_TRUE(scores.SetNewBestHighScore(1, "empty"));
}

TEST_F(ScoreModuleTest, OnlyABetterLocalValueIsSubmitted) {
    store.SetInt("board", 120);
    std::vector<bool> answers;
    EXPECT_TRUE(scores.SubmitBestHighScore("board", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(board->GetPlayerScore("board", 0), 120);
    EXPECT_FALSE(scores.SubmitBestHighScore("board", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    store.SetInt("a", 10);
    store.SetInt("b", 5);
    board->SubmitPlayerScore("b", 50, nullptr);
    EXPECT_TRUE(scores.SubmitBestHighScore2("a", "b", nullptr));
    EXPECT_EQ(board->GetPlayerScore("a", 0), 10);
    EXPECT_EQ(board->GetPlayerScore("b", 0), 5); // both local values travel together
}

TEST_F(ScoreModuleTest, LowerIsBetterIgnoresNonScores) {
    EXPECT_FALSE(scores.SetNewBestLowScore(0, "time"));
    EXPECT_TRUE(scores.SetNewBestLowScore(30, "time"));
    EXPECT_TRUE(scores.SetNewBestLowScore(25, "time"));
    EXPECT_FALSE(scores.SetNewBestLowScore(40, "time"));
    EXPECT_EQ(scores.GetBestLowScore("time"), 25);
}
