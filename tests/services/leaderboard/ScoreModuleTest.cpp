// Best scores: the local best in the secure store under the board's id, a higher server value
// taken over, and a submit only when the local best beats the server's.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/leaderboard/ScoreModule.h"

using namespace Root;

namespace {

// Sets a local and a server score for a board, then checks which one ScoreModule takes as the
// best, what it writes back locally and what it submits. The mock leaderboard plays the server's
// side and the preferences live in memory, so nothing outlasts a test. Reading a best score can
// overwrite the local value and submitting can overwrite the server's, so tests set the values
// again between calls. The members are declared in the order they are built from one another:
// preferences and json first, then the store, and the score module last.
struct ScoreModuleTest : ::testing::Test {
    // The server's cached value of a board, as the leaderboard service holds it.
    void ServerHas(const std::string& board, int value) { leaderBoard->SubmitPlayerScore(board, value, nullptr); }
    // The board's id is itself the key of the local score in the store.
    void Values(const std::string& board, int local, int server) {
        store.SetInt(board, local);
        ServerHas(board, server);
    }

    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    JsonDotNetModule json;
    PrefsStoreModule store{json, *prefs};
    std::shared_ptr<LeaderBoardMock> leaderBoard = std::make_shared<LeaderBoardMock>();
    ScoreModule scores{store, leaderBoard};
};

// best and fromServer are what the getter should give; submits is what the submit call should
// return for the same starting values.
struct BestCase {
    const char* name;
    int local, server;
    int best;
    bool fromServer;
    bool submits;
};

class HigherIsBetter : public ScoreModuleTest, public ::testing::WithParamInterface<BestCase> {};
class LowerIsBetter : public ScoreModuleTest, public ::testing::WithParamInterface<BestCase> {};

} // namespace

TEST_P(HigherIsBetter, TheBestIsTheHigherValueAndOnlyABetterLocalOneIsSent) {
    const BestCase& c = GetParam();
    Values("board", c.local, c.server);
    // Starts as the opposite of the expected value, so a getter that never sets it fails the
    // check.
    bool fromServer = !c.fromServer;
    EXPECT_EQ(scores.GetBestHighScore("board", fromServer), c.best);
    EXPECT_EQ(fromServer, c.fromServer);
    EXPECT_EQ(scores.GetLocalScore("board"), c.best); // a better server value is kept locally

    // The getter may have replaced the local score, as in ServerAhead where 80 becomes 150.
    // Putting 80 back lets the submit make its own comparison.
    store.SetInt("board", c.local);
    std::vector<bool> answers;
    EXPECT_EQ(scores.SubmitBestHighScore("board", [&](bool ok) { answers.push_back(ok); }), c.submits);
    // The callback runs exactly once even if nothing is sent, and then it gets false.
    EXPECT_EQ(answers, std::vector<bool>{c.submits});
    // LocalAhead raises the server from 0 to 120, while ServerAhead leaves it at 150.
    EXPECT_EQ(leaderBoard->GetPlayerScore("board", 0), c.submits ? c.local : c.server);
}

INSTANTIATE_TEST_SUITE_P(Table, HigherIsBetter,
                         ::testing::Values(BestCase{"LocalAhead", 120, 0, 120, false, true},
                                           BestCase{"ServerAhead", 80, 150, 150, true, false},
                                           BestCase{"Equal", 90, 90, 90, false, false},
                                           BestCase{"BothEmpty", 0, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreModuleTest, ANewHighBestMustBeatTheBestIncludingTheServers) {
    store.SetInt("board", 80);
    ServerHas("board", 150);
    // 140 beats the local 80 but not the server's 150. A tie at 150 is refused as well, so 151 is
    // the first value accepted.
    EXPECT_FALSE(scores.SetNewBestHighScore(140, "board"));
    EXPECT_FALSE(scores.SetNewBestHighScore(150, "board"));
    EXPECT_TRUE(scores.SetNewBestHighScore(151, "board"));
    EXPECT_EQ(scores.GetLocalScore("board"), 151);
    EXPECT_FALSE(scores.SetNewBestHighScore(0, "empty")); // 0 is not above 0
    EXPECT_TRUE(scores.SetNewBestHighScore(1, "empty"));
}

TEST_F(ScoreModuleTest, TwoBoardsTravelTogetherWhenEitherIsAhead) {
    store.SetInt("a", 10);
    store.SetInt("b", 5);
    ServerHas("b", 50);
    std::vector<bool> answers;
    // Board a is ahead with 10 against nothing, which is enough to send both. Board b is behind, 5
    // against 50, and the mock's value for it drops to 5.
    EXPECT_TRUE(scores.SubmitBestHighScore2("a", "b", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(leaderBoard->GetPlayerScore("a", 0), 10);
    EXPECT_EQ(leaderBoard->GetPlayerScore("b", 0), 5); // its local value goes too
    // The comparison can have taken the server's 50 as the local score. With 5 restored both
    // boards are level, 10 with 10 and 5 with 5, so nothing is sent.
    store.SetInt("b", 5);
    EXPECT_FALSE(scores.SubmitBestHighScore2("a", "b", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(scores.SubmitBestHighScore2("a", "b", nullptr)); // no callback, no call
}

// Lower wins only among real scores: in NoServerScore the server's 0 does not beat 25, so the
// local 25 is the best and is sent.
TEST_P(LowerIsBetter, TheBestIsTheLowerValidValue) {
    const BestCase& c = GetParam();
    Values("time", c.local, c.server);
    bool fromServer = !c.fromServer;
    EXPECT_EQ(scores.GetBestLowScore("time", fromServer), c.best);
    EXPECT_EQ(fromServer, c.fromServer);

    // Both values are set again because the getter can have stored the server's score, as in
    // NoLocalScore where 0 becomes 30.
    Values("time", c.local, c.server);
    // The callback may be null whether or not there is something to send.
    EXPECT_EQ(scores.SubmitBestLowScore("time", nullptr), c.submits);
}

// Below 1 is no score: an empty local best takes the server's.
INSTANTIATE_TEST_SUITE_P(Table, LowerIsBetter,
                         ::testing::Values(BestCase{"ServerFaster", 40, 30, 30, true, false},
                                           BestCase{"LocalFaster", 25, 30, 25, false, true},
                                           BestCase{"NoServerScore", 25, 0, 25, false, true},
                                           BestCase{"NoLocalScore", 0, 30, 30, true, false},
                                           BestCase{"Neither", 0, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreModuleTest, ANewLowBestMustBeAScoreAndBeatTheBest) {
    // 0 is refused although it is the lowest number here, since it is not a score.
    EXPECT_FALSE(scores.SetNewBestLowScore(0, "time"));
    EXPECT_TRUE(scores.SetNewBestLowScore(30, "time"));
    EXPECT_TRUE(scores.SetNewBestLowScore(25, "time"));
    EXPECT_FALSE(scores.SetNewBestLowScore(40, "time"));
    EXPECT_EQ(scores.GetBestLowScore("time"), 25);
    // This board has no local score, so 22 would win if only the local store were asked.
    ServerHas("fresh", 20);
    EXPECT_FALSE(scores.SetNewBestLowScore(22, "fresh")); // the server's 20 is the best to beat
}
