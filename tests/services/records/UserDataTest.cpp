/*
 * Checks the player record through its life: reset to defaults, loading a stored copy over a live
 * record, changing balances through ClaimReward, and the JSON form. The live record is prepared
 * first, because BallCount fixes the length of its per-skin arrays and Clone fills those arrays
 * without resizing them. Stored values that make no sense are replaced by defaults, while the rest
 * of the record is kept.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/log/Debug.h"
#include "services/JsonDotNetModule.h"
#include "services/RecordJson.h"
#include "services/records/UserData.h"

using namespace Nalvo2;

namespace {

// BallCount has to be set before ResetAll, which takes the length of the three per-skin arrays
// from it.
UserData Reset(int ballCount) {
    UserData user;
    user.BallCount = ballCount;
    user.ResetAll();
    return user;
}

} // namespace

TEST(UserDataTest, ResetAllGivesTheDefaults) {
    UserData user = Reset(12);
    // Values unlike the defaults give the second reset something to undo; PreBallIndex is the one
    // that must survive it.
    user.PreBallIndex = 4;
    user.Ruby = 5;
    user.NextFreeSpinTime = DateTime(Ticks(1));
    user.ResetAll();
    EXPECT_EQ(user.IsUnlockBalls.size(), 12u);
    EXPECT_EQ(user.TrialBallCounts, std::vector<std::int32_t>(12, 0));
    EXPECT_EQ(user.IsBallTrials, std::vector<bool>(12, false));
    std::vector<bool> owned(12, false);
    owned[0] = true;
    EXPECT_EQ(user.IsUnlockBalls, owned);
    EXPECT_EQ(user.Ruby, 100);
    EXPECT_EQ(user.LightningSkillCount, 3);
    EXPECT_EQ(user.AddBallSkillCount, 3);
    EXPECT_EQ(user.UndoSkillCount, 3);
    EXPECT_TRUE(user.IsSound);
    EXPECT_EQ(user.RewardVideoCount, 5);
    EXPECT_TRUE(user.IsFreeGoldenAim);
    EXPECT_FALSE(user.NextFreeSpinTime);
    EXPECT_FALSE(user.LastTimeCheckDailyMission);
    EXPECT_EQ(user.PreBallIndex, 4); // not part of the reset
}

TEST(UserDataTest, ResetAllWithoutACatalogueStillOwnsSkinZero) {
    engine::LogCapture log;
    UserData user = Reset(0);
    // A count of 0 is raised to 1, so that the arrays have a place for skin 0, which is owned from
    // the start.
    EXPECT_EQ(user.BallCount, 1);
    EXPECT_EQ(user.IsUnlockBalls, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("BallCount 0 taken as 1"));
}

TEST(UserDataTest, CloneCopiesByIndexIntoTheLiveArrays) {
    struct Case {
        const char* name;
        std::size_t storedBalls;
        bool storedTrials;
    };
    // The live record has 12 skins, so these cases store two too few, none for the trial arrays,
    // and two too many.
    const Case cases[] = {{"shorter stored arrays", 10, true}, {"no trial arrays stored", 10, false},
                          {"longer stored arrays", 14, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData stored;
        // This differs from the live count of 12, so a Clone that took over the stored count would
        // be noticed.
        stored.BallCount = 99;
        stored.Ruby = 250;
        stored.IsUnlockBalls.assign(c.storedBalls, true);
        if (c.storedTrials) {
            stored.TrialBallCounts.assign(c.storedBalls, 2);
            stored.IsBallTrials.assign(c.storedBalls, true);
        }
        UserData live = Reset(12);
        live.Clone(stored);
        EXPECT_EQ(live.BallCount, 12);
        EXPECT_EQ(live.Ruby, 250);
        ASSERT_EQ(live.IsUnlockBalls.size(), 12u);
        for (std::size_t i = 0; i < 12; ++i) {
            // With 10 stored entries, indexes 0 to 9 come from storage and 10 and 11 keep their
            // reset values; with 14, the last two have no place and are ignored.
            const bool fromStorage = i < c.storedBalls;
            EXPECT_EQ(live.IsUnlockBalls[i], fromStorage || i == 0) << i;
            EXPECT_EQ(live.TrialBallCounts[i], fromStorage && c.storedTrials ? 2 : 0) << i;
            EXPECT_EQ(live.IsBallTrials[i], fromStorage && c.storedTrials) << i;
        }
    }
}

TEST(UserDataTest, CloneIntoItselfChangesNothing) {
    UserData user = Reset(3);
    user.Ruby = 42;
    const UserData before = user;
    // Source and target are the same object here, so a Clone that cleared its arrays before
    // reading the argument would lose the data.
    user.Clone(user);
    EXPECT_EQ(user, before);
}

TEST(UserDataTest, CloneTakesASkinIndexOutsideTheCatalogueAsSkinZero) {
    UserData stored;
    // Valid skins are 0 to 11. 30 is far outside, 12 is the first index past the end, and 2 must
    // pass unchanged, which leaves two log lines.
    stored.BallIndex = 30;
    stored.PreBallIndex = 2;
    stored.BallSale = 12;
    UserData live = Reset(12);
    engine::LogCapture log;
    live.Clone(stored);
    EXPECT_EQ(live.BallIndex, 0);
    EXPECT_EQ(live.PreBallIndex, 2);
    EXPECT_EQ(live.BallSale, 0);
    EXPECT_EQ(log.Count("is no skin of the catalogue"), 2u);
}

TEST(UserDataTest, ClaimRewardTable) {
    struct Case {
        const char* name;
        RewardType type;
        std::int32_t start;
        std::int32_t amount;
        bool applied;
        std::int32_t expected;
    };
    // INT_MIN has no positive counterpart in an int, so a balance check that negates the amount
    // would overflow on it. INT_MAX - 10 plus 100 would also overflow, and must stop at INT_MAX. A
    // refused spend leaves the balance whole instead of taking it down to 0.
    const Case cases[] = {
        {"rubies added", RewardType::Ruby, 100, 50, true, 150},
        {"undo added", RewardType::Undo, 3, 2, true, 5},
        {"lightning added", RewardType::Lightning, 3, 1, true, 4},
        {"add-ball added", RewardType::AddBall, 3, 4, true, 7},
        {"a spend the balance covers", RewardType::Ruby, 100, -100, true, 0},
        {"a spend the balance cannot cover is refused", RewardType::Ruby, 99, -100, false, 99},
        {"the smallest int as a spend", RewardType::Ruby, 5, INT_MIN, false, 5},
        {"adding stops at the top", RewardType::Ruby, INT_MAX - 10, 100, true, INT_MAX},
        {"skill count stops at the top", RewardType::Undo, INT_MAX, INT_MAX, true, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData user = Reset(2);
        // A reference into user, so the assignments to balance below change the record itself.
        std::int32_t& balance = c.type == RewardType::Ruby        ? user.Ruby
                                : c.type == RewardType::Undo      ? user.UndoSkillCount
                                : c.type == RewardType::Lightning ? user.LightningSkillCount
                                                                  : user.AddBallSkillCount;
        balance = c.start;
        UserData before = user;
        EXPECT_EQ(user.ClaimReward(c.type, c.amount), c.applied);
        EXPECT_EQ(balance, c.expected);
        // Putting the balance back to its start makes the whole-record comparison cover the other
        // fields alone.
        balance = c.start;
        EXPECT_EQ(user, before) << "only the one balance changes";
    }
}

TEST(UserDataTest, LivesAndSpinTicketsChangeNothingHere) {
    for (RewardType type : {RewardType::Lives, RewardType::SpinTicket, static_cast<RewardType>(17)}) {
        UserData user = Reset(2);
        const UserData before = user;
        EXPECT_FALSE(user.ClaimReward(type, 1));
        EXPECT_EQ(user, before);
    }
}

TEST(UserDataTest, StoredNegativeAmountsReadAsZero) {
    Root::JsonDotNetModule json;
    engine::LogCapture log;
    const auto user = json.FromJson<UserData>(
        R"({"Ruby":-50,"UndoSkillCount":-1,"LightningSkillCount":4,"RewardVideoCount":-2,"BallIndex":-3,
            "TrialBallCounts":[1,-4]})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Ruby, 0);
    EXPECT_EQ(user->UndoSkillCount, 0);
    EXPECT_EQ(user->LightningSkillCount, 4);
    // A negative count falls back to this field's own default, not to 0 as the balances do.
    EXPECT_EQ(user->RewardVideoCount, UserData::REWARD_COUNT_MAX);
    EXPECT_EQ(user->BallIndex, 0);
    // A negative list entry becomes 0 in its place. Dropping it would shift later entries to the
    // wrong skin.
    EXPECT_EQ(user->TrialBallCounts, (std::vector<std::int32_t>{1, 0}));
    EXPECT_TRUE(log.Contains("Stored UserData.Ruby -50 is negative; read as 0"));
}

TEST(UserDataTest, JsonRoundTripKeepsEveryField) {
    Root::JsonDotNetModule json;
    UserData user = Reset(5);
    user.Ruby = 77;
    user.IsNoAds = true;
    user.IsUnlockBalls[3] = true;
    user.TrialBallCounts[1] = 1;
    user.IsBallTrials[4] = true;
    // The five ticks past midnight would be lost if the stored text were coarser than a tick.
    user.LastTimeCheckDaily = DateTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1)) + Ticks(5);
    user.FinishTimeSaleBall = DateTime(Ticks(0));
    user.BallSale = 3;
    EXPECT_EQ(json.FromJson<UserData>(json.ToJson(user)), user);
}

TEST(UserDataTest, BadDateReadsAsEmptyAndKeepsTheRest) {
    Root::JsonDotNetModule json;
    engine::LogCapture log;
    // One date is a word and the other a number; each is read as empty with its own log line, and
    // Ruby still arrives.
    const auto user = json.FromJson<UserData>(R"({"Ruby":9,"NextFreeSpinTime":"yesterday","NextAdSpinTime":12})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Ruby, 9);
    EXPECT_FALSE(user->NextFreeSpinTime);
    EXPECT_FALSE(user->NextAdSpinTime);
    EXPECT_EQ(log.Count("is not a date"), 2u);
}
