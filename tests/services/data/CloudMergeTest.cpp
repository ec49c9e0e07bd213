// The one-time merge of the cloud record into the device's records, against the stand-in
// server: one row per (cloud record, device record), each checking the device afterwards and
// what was written back.
#include <functional>

#include "tests/services/data/CloudSyncFixture.h"

using namespace Nalvo2;
using glimmer_test::CloudSyncTest;
using nlohmann::json;

namespace {

// One row of the table. The device step runs after the scene has started and before the sign-in;
// the check step runs once the requests have settled.
struct MergeCase {
    const char* name;
    const char* cloud; // the record before the sign-in; none: the player has no record
    std::function<void(CloudSyncTest&)> device;
    std::function<void(CloudSyncTest&)> check;
};

struct CloudMerge : CloudSyncTest, ::testing::WithParamInterface<MergeCase> {};

// The two values that decide the ruby merge: the balance, and whether the player ever bought
// something, which lets a higher device balance win over the cloud's.
void Wallet(CloudSyncTest& t, int rubies, bool bought) {
    t.userData.Ruby = rubies;
    t.userData.IsBoughtAnyIap = bought;
}

// The int parameters of the first raise of the event.
std::vector<int> ParamsOf(CloudSyncTest& t, GameEvent gameEvent) {
    // heard and params are parallel lists, so the index of an event also finds its parameters. An
    // event that was not raised gives an empty list, the same as one raised without parameters.
    std::vector<int> values;
    for (size_t i = 0; i < t.events->heard.size(); ++i)
        if (t.events->heard[i] == gameEvent) {
            for (size_t p = 0; p < t.events->params[i].size(); ++p) values.push_back(Param<int>(t.events->params[i], p));
            break;
        }
    return values;
}

// Counts only the raises that carry this balance, so announcements of other balances do not
// disturb the check.
size_t RubyAnnouncementsOf(CloudSyncTest& t, int rubies) {
    size_t count = 0;
    for (size_t i = 0; i < t.events->heard.size(); ++i)
        if (t.events->heard[i] == GameEvent::UPDATE_RUBY && TryParam<int>(t.events->params[i], 0) == rubies) ++count;
    return count;
}

} // namespace

TEST_P(CloudMerge, TheDeviceEndsWithTheMergedRecordAndTheCloudWithWhatTheDeviceWasAheadOn) {
    const MergeCase& c = GetParam();
    Start();
    if (c.cloud) CloudHas(c.cloud);
    c.device(*this);
    // Drops what the scene start and the device step raised, so the counts in the check step
    // belong to the merge. Both lists are cleared together because they are read by the same
    // index.
    events->heard.clear();
    events->params.clear();
    // Returns after the requests have settled, so the check step can read the cloud's final state
    // without waiting.
    Connect();
    ASSERT_TRUE(sync->IsCanSyncData());
    EXPECT_TRUE(Merged());
    c.check(*this);
    EXPECT_TRUE(Marks().levels.empty() && !Marks().money && !Marks().balls) << "every write was acknowledged";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloudMerge,
    ::testing::Values(
        MergeCase{"StarsWalkedUntilTheFirstEntryBelowOne", R"({"L":[3,2,0,3]})",
                  [](CloudSyncTest& t) { t.LevelsWithStars({1, 3, 0, 0, 0}); },
                  [](CloudSyncTest& t) {
                      // Level 1 takes the cloud's 3 over the device's 1, and level 2 keeps the
                      // device's 3 over the cloud's 2. The walk stops at the 0, so the cloud's 3
                      // for level 4 is not applied.
                      EXPECT_EQ(t.Stars(), (std::vector<int>{3, 3, 0, 0, 0}));
                      EXPECT_TRUE(t.records->levels.levelStates[1].IsUnlock);
                      EXPECT_FALSE(t.records->levels.levelStates[3].IsUnlock); // past the walk
                      ASSERT_EQ(t.events->Count(GameEvent::RESET_BEGIN_WEEK_STAR), 1u);
                      // The sum is of the cloud's own stars, not of the merged ones, which would
                      // give 6.
                      EXPECT_EQ(ParamsOf(t, GameEvent::RESET_BEGIN_WEEK_STAR), std::vector<int>{5}); // 3 + 2, the walked stars
                      EXPECT_GE(t.records->gameProgress.BestPassLevel, 2);
                      EXPECT_EQ(t.Cloud()["L"], json::parse("[3,3]")); // the device was ahead on level 2
                  }},
        MergeCase{"RubiesOfTheCloudWithoutAPurchase", R"({"M":300})", [](CloudSyncTest& t) { Wallet(t, 500, false); },
                  [](CloudSyncTest& t) {
                      // Without a purchase the cloud's balance wins even though it is lower than
                      // the device's 500.
                      EXPECT_EQ(t.userData.Ruby, 300);
                      EXPECT_EQ(RubyAnnouncementsOf(t, 300), 1u);
                      EXPECT_EQ(t.Cloud()["M"], 300);
                  }},
        MergeCase{"MoreRubiesOnADeviceThatBoughtSomething", R"({"M":300})",
                  [](CloudSyncTest& t) { Wallet(t, 500, true); },
                  [](CloudSyncTest& t) {
                      EXPECT_EQ(t.userData.Ruby, 500);
                      EXPECT_EQ(t.Cloud()["M"], 500);
                  }},
        MergeCase{"NoRubiesInTheCloudKeepTheDevicesAndWriteThem", R"({"L":[1]})",
                  [](CloudSyncTest& t) { Wallet(t, 500, false); },
                  [](CloudSyncTest& t) {
                      // A missing M is not read as 0, which would have emptied the wallet; the
                      // device's 500 stays and fills the gap in the cloud.
                      EXPECT_EQ(t.userData.Ruby, 500);
                      EXPECT_EQ(t.Cloud()["M"], 500);
                  }},
        MergeCase{"ASkillMissingFromTheCloudIsKeptAndWritten", R"({"S":{"L":7}})",
                  [](CloudSyncTest& t) {
                      t.userData.LightningSkillCount = 3;
                      t.userData.AddBallSkillCount = 2;
                      t.userData.UndoSkillCount = 1;
                  },
                  [](CloudSyncTest& t) {
                      // Skills merge one by one: L takes the cloud's 7 over the device's 3, while
                      // A and U, which the cloud lacks, keep the device's counts.
                      EXPECT_EQ(t.userData.LightningSkillCount, 7);
                      EXPECT_EQ(t.userData.AddBallSkillCount, 2);
                      EXPECT_EQ(t.userData.UndoSkillCount, 1);
                      // S is written as one object, so it has to carry all three counts, the
                      // cloud's own L included.
                      EXPECT_EQ(t.Cloud()["S"], json::parse(R"({"L":7,"A":2,"U":1})"));
                  }},
        MergeCase{"SkinsOfBothEndOwnedAndTheUnionWritten", R"({"B":[0,5,99,-1]})",
                  [](CloudSyncTest& t) {
                      t.userData.IsUnlockBalls = {true, false, true, false, false, false};
                      t.userData.IsBallTrials = {false, false, false, true, false, false};
                      t.userData.IsUnlockBalls[3] = true; // on trial: not the player's
                  },
                  [](CloudSyncTest& t) {
                      // Skin 5 comes from the cloud, and 0 and 2 were already owned. 99 and -1 lie
                      // outside the six entries and are skipped, and skin 3 stays unlocked for its
                      // trial.
                      EXPECT_EQ(t.userData.IsUnlockBalls, (std::vector<bool>{true, false, true, true, false, true}));
                      // The written list is the owned skins of both sides; the trial skin 3 is
                      // left out, or the trial would become permanent through the cloud.
                      EXPECT_EQ(t.Cloud()["B"], json::parse("[0,2,5]"));
                  }},
        MergeCase{"NoAdsBoughtOnTheDeviceIsWrittenAndNeverTurnedOff", R"({"NA":0})",
                  [](CloudSyncTest& t) { t.userData.IsNoAds = true; },
                  [](CloudSyncTest& t) {
                      // The purchase only travels towards on: a 0 in the cloud does not clear it,
                      // and the cloud is raised to 1.
                      EXPECT_TRUE(t.userData.IsNoAds);
                      EXPECT_EQ(t.Cloud()["NA"], 1);
                  }},
        MergeCase{"TheWeeklyStateOfThisWeekReachesTheWeeklyEvent", R"({"CM":{"W":12,"STB":3,"V":[4,5],"PVP":6}})",
                  [](CloudSyncTest&) {
                      // W matches this week's 12, while the tour day of -1 does not match the STB
                      // of 3, so one receiver is expected and not two.
                      ServicesManager::DataNormal()->SetInt("ThisWeek", 12);
                      ServicesManager::DataNormal()->SetInt("Day_Start_Star_Tour", -1);
                  },
                  [](CloudSyncTest& t) {
                      ASSERT_EQ(t.probe->weekly.size(), 1u);
                      EXPECT_EQ(t.probe->receivers.front(), std::type_index(typeid(Root::CloudReceiver::PersonalEventController)));
                      EXPECT_EQ(t.probe->weekly[0].V, (std::vector<std::int32_t>{4, 5}));
                      EXPECT_EQ(t.probe->weekly[0].PVP, 6);
                  }},
        MergeCase{"AnotherWeeksStateReachesOnlyTheStarTournamentOfItsDay", R"({"CM":{"W":11,"STB":3}})",
                  [](CloudSyncTest&) {
                      // The reverse of the row before: W is 11 against week 12, but STB matches
                      // the stored day 3.
                      ServicesManager::DataNormal()->SetInt("ThisWeek", 12);
                      ServicesManager::DataNormal()->SetInt("Day_Start_Star_Tour", 3);
                  },
                  [](CloudSyncTest& t) {
                      ASSERT_EQ(t.probe->weekly.size(), 1u); // the star tournament of that day only
                      EXPECT_EQ(t.probe->receivers.front(), std::type_index(typeid(Root::CloudReceiver::StarTournamentController)));
                  }},
        MergeCase{"TheChestsAndAchievementsGetTheirItemsOrTheirDefaults",
                  R"({"CLC":{"LCO":true,"LCLV":4},"CAD":{"P":[1,2],"S":[0]}})", [](CloudSyncTest&) {},
                  [](CloudSyncTest& t) {
                      EXPECT_EQ(t.probe->levelChests, (std::vector<Root::CloudLevelChestData>{{true, 4}}));
                      // The record has no CSC, yet the star chest is still told, with a default
                      // value, so it does not wait for an item that will not come.
                      EXPECT_EQ(t.probe->starChests, (std::vector<Root::CloudStarChestData>{{0}}));
                      ASSERT_EQ(t.probe->achievements.size(), 1u);
                      EXPECT_EQ(t.probe->achievements[0], (Root::CloudAchievementData{{1, 2}, {0}}));
                      EXPECT_EQ(t.events->Count(GameEvent::SYNC_LEADER_BOARD), 1u);
                  }},
        MergeCase{"DatesOfTheCloudReplaceTheDevices", R"({"DLR":"638000000000000000","FSP":638000000000000001})",
                  [](CloudSyncTest&) {},
                  [](CloudSyncTest& t) {
                      EXPECT_EQ(t.userData.LastTimeCheckDaily, Root::FromCloudTicks(638000000000000000));
                      EXPECT_EQ(t.userData.NextFreeSpinTime, Root::FromCloudTicks(638000000000000001));
                      // No item of this record belongs to this date, so it stays unset and does
                      // not turn into a date at tick 0.
                      EXPECT_FALSE(t.userData.LastTimeGetFreePack);
                  }},
        MergeCase{"NoRecordAtAllChangesNothingAndWritesTheDevicesRecord", nullptr,
                  [](CloudSyncTest& t) {
                      Wallet(t, 250, false);
                      t.LevelsWithStars({2, 1, 0});
                      t.userData.LightningSkillCount = 4;
                  },
                  [](CloudSyncTest& t) {
                      EXPECT_EQ(t.userData.Ruby, 250);
                      EXPECT_EQ(t.Stars(), (std::vector<int>{2, 1, 0}));
                      const json cloud = t.Cloud();
                      EXPECT_EQ(cloud["M"], 250);
                      // The trailing level without stars is not written: {2,1,0} becomes [2,1].
                      EXPECT_EQ(cloud["L"], json::parse("[2,1]"));
                      EXPECT_EQ(cloud["S"]["L"], 4);
                      EXPECT_EQ(cloud["N"], glimmer_test::FB_ID);
                      EXPECT_EQ(cloud["E"], "avery.tester@example.com");
                      // There were no cloud stars to walk, so the weekly star count is not reset.
                      EXPECT_EQ(t.events->Count(GameEvent::RESET_BEGIN_WEEK_STAR), 0u);
                  }}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(CloudSyncTest, TheMergeRunsOncePerInstallation) {
    Start();
    CloudHas(R"({"M":300})");
    Connect();
    ASSERT_EQ(userData.Ruby, 300);
    // Gives the cloud a balance that differs from the device's, so a second merge would show up as
    // 900.
    ASSERT_TRUE(standIn->SetCloudRecord(Account(), R"({"M":900})"));
    Restart();
    userData.Ruby = 310;
    // Has to come after the restart and before the sign-in, so the request check below covers the
    // second run alone.
    standIn->ClearRequests();
    Connect();
    EXPECT_EQ(userData.Ruby, 310); // no second merge
    EXPECT_TRUE(standIn->RequestsTo("/users/" + Account() + ".json").empty());
    // After the first merge the device leads: its 310 replaces the 900 in the cloud.
    EXPECT_EQ(Cloud()["M"], 310);
}

TEST_F(CloudSyncTest, AnUnreadableOrFailedReadMergesNothingAndMarksNothing) {
    // A server error, a body that cannot be parsed, and a good status with valid JSON that is no
    // object; each has to end without a merge.
    for (const server::Fault& fault : {server::Fault::Status(500), server::Fault::Garbage(), server::Fault{200, "[1]"}}) {
        Start();
        standIn->InjectFault("/users/" + Account() + ".json", fault);
        userData.Ruby = 120;
        Connect();
        EXPECT_FALSE(Merged());
        EXPECT_EQ(userData.Ruby, 120);
        // The wait display has to go away after a failure too, or the player would be stuck behind
        // it.
        EXPECT_FALSE(sync->IsWaitShown());
        // Using a skill would normally leave a mark to send later, but before a first successful
        // merge there is nothing to mark against.
        controller->RaiseEvent(GameEvent::SKILL_LIGHTNING, {}, {});
        EXPECT_FALSE(Marks().skillLightning);
        standIn->ClearFaults();
        // Tears down this scene before the loop starts the next one; the fault is cleared first so
        // that it does not carry over.
        engine::Runtime::Reset();
        FreshProcess();
    }
}
