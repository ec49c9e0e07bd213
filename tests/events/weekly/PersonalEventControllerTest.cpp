// The personal weekly event in a scene with a real SQLite store: the week's set by the counter,
// a renewal at NEW_WEEK, the stored values loaded and saved, the pays checked and saved before
// they are granted, Lives sent as a refill, the bar scaled to 20 claims, the cloud restore with
// short arrays, and the icon's countdown.
#include <gtest/gtest.h>

#include <memory>

#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/progress/WeeklyEventSystem.h"
#include "events/weekly/PersonalEventController.h"
#include "events/weekly/WeeklyReceivers.h"
#include "gameplay/modes/ContinueConfig.h"
#include "services/cloud/CloudData.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/records/UserData.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;

namespace {

// Runs the personal weekly event controller on an event bus and checks the missions it loads,
// pays, stores and restores. A test calls Build and then raises an event that loads a mission set,
// such as OLD_WEEK, NEW_WEEK or SYNC_CLOUD, before it reads missions. Progress goes straight into
// the shared WeeklyEventSystem, while claims go through the controller, which pays into the user
// record or raises events. The recorder sits on the same bus and keeps the life refills, which do
// not show up in the wallet.
struct Recorder : engine::Component, IEventListener {
    void OnEventRaise(GameEvent e, const Box&, const Params& p) override {
        if (e == GameEvent::MISSION_REFILL_LIVES) lives.push_back(Param<int>(p, 0));
        if (e == GameEvent::UPDATE_RUBY) ++rubyUpdates;
    }
    std::vector<int> lives;
    int rubyUpdates = 0;
};

MissionConfig Mission(const std::string& name, int maxValue, Reward reward) {
    MissionConfig m;
    m.name = name;
    m.MaxValue = maxValue;
    m.Reward = reward;
    return m;
}

struct PersonalEvent : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        prefs = engine::PlayerPrefs::Open(dir / "prefs.db");
        store = std::make_unique<Root::PrefsStoreModule>(json, *prefs);
        // Each mission name starts with its set's number, which shows the loaded set and gives
        // every set its own keys in the store.
        for (int i = 0; i < 3; ++i) {
            WeeklyMissionConfig set;
            set.Set(WeeklyMission::DestroyNormalBrick_1, Mission("Set" + std::to_string(i) + "Bricks", 2, {RewardType::Ruby, 5}));
            set.Set(WeeklyMission::UseContinue, Mission("Set" + std::to_string(i) + "Continue", 1, {RewardType::Lives, 3}));
            // The first milestone pays two rewards of different kinds, so one claim must change
            // the wallet and also send a refill.
            set.Targets = {{1, {{RewardType::Ruby, 10}, {RewardType::Lives, 1}}}, {2, {{RewardType::Undo, 1}}}};
            sets.push_back(set);
        }
        user.Ruby = 100;
    }
    void TearDown() override { engine::Runtime::Reset(); }
    // A second call within a test plays a restart: the scene objects are new, while the fixture's
    // system and user records carry over.
    void Build() {
        engine::Runtime::Reset();
        engine::GameObject* root = engine::GameObject::Create("EventController");
        bus = root->AddComponent<EventController>();
        controller = engine::GameObject::Create("PersonalEventController", root->transform())
                         ->AddComponent<PersonalEventController>();
        controller->m_Datas = sets;
        controller->m_DataService = store.get();
        controller->m_System = &system;
        controller->m_UserData = &user;
        recorder = engine::GameObject::Create("Recorder", root->transform())->AddComponent<Recorder>();
        // The first frame runs once everything is wired, with the recorder already in the scene.
        engine::Runtime::Step(0.1);
    }
    // Looks the mission up in the set loaded at this moment, so the pointer must be fetched again
    // after a set change.
    const MissionConfig* Bricks() const { return system.Data()->Get(WeeklyMission::DestroyNormalBrick_1); }

    glimmer_test::TempDir dir;
    Root::JsonDotNetModule json;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<Root::PrefsStoreModule> store;
    std::vector<WeeklyMissionConfig> sets;
    WeeklyEventSystem system;
    UserData user;
    EventController* bus = nullptr;
    PersonalEventController* controller = nullptr;
    Recorder* recorder = nullptr;
};

} // namespace

TEST_F(PersonalEvent, ANewInstallsFirstWeekRunsSetOneAndTheCounterPicksTheSet) {
    Build();
    bus->RaiseEvent(GameEvent::NEW_WEEK);
    // The counter had no stored value and counted as 0; the renewal moved it to 1, so the first
    // week skips set 0.
    EXPECT_EQ(store->GetInt(PersonalEventController::DATA_INDEX, 0), 1);
    EXPECT_EQ(Bricks()->name, "Set1Bricks");
    // Five with three sets gives 5 % 3 = 2, so the counter may grow past the number of sets.
    store->SetInt(PersonalEventController::DATA_INDEX, 5);
    controller->LoadMissions(true);
    EXPECT_EQ(Bricks()->name, "Set2Bricks");
}

TEST_F(PersonalEvent, ValuesSurviveAPauseAndARestartAndARenewalClearsThem) {
    Build();
    bus->RaiseEvent(GameEvent::OLD_WEEK);
    system.OnDestroyNormalBrick();
    // The event moves the counted value from the system into the store; the Save that follows puts
    // it on disk.
    bus->RaiseEvent(GameEvent::SAVE_MISSION_EVENT);
    store->Save();
    // Closing and reopening the file makes the new store start from what was written to disk.
    prefs.reset();
    prefs = engine::PlayerPrefs::Open(dir / "prefs.db");
    store = std::make_unique<Root::PrefsStoreModule>(json, *prefs);
    Build();
    bus->RaiseEvent(GameEvent::OLD_WEEK);
    EXPECT_EQ(system.GetValue(Bricks()), 1);
    bus->RaiseEvent(GameEvent::OLD_WEEK);
    EXPECT_EQ(system.GetValue(Bricks()), 1) << "OLD_WEEK loads once a run";
    bus->RaiseEvent(GameEvent::NEW_WEEK);
    // The counter went from 0 to 1 with the renewal, so another set is loaded.
    EXPECT_EQ(Bricks()->name, "Set1Bricks");
    // 3 % 3 = 0 brings back the set that once held the value 1, which would reappear if the
    // renewal had left its keys alone.
    store->SetInt(PersonalEventController::DATA_INDEX, 3); // set 0 again, three weeks on
    controller->LoadMissions(true);
    EXPECT_EQ(system.GetValue(Bricks()), 0) << "the renewal cleared the set it left";
}

TEST_F(PersonalEvent, AMissionPaysOnceAndOnlyWhenReachedAndItsFlagIsSavedFirst) {
    Build();
    bus->RaiseEvent(GameEvent::OLD_WEEK);
    EXPECT_FALSE(controller->ClaimMission(Bricks(), true));
    // The goal is 2, so a single brick would not open the claim.
    system.OnDestroyNormalBrick();
    system.OnDestroyNormalBrick();
    // The bricks went to the system directly, so the test asks the controller to look for
    // something claimable.
    bus->RaiseEvent(GameEvent::CHECK_NOTI_EVENT);
    EXPECT_TRUE(controller->IsNoti());
    ASSERT_TRUE(controller->ClaimMission(Bricks(), true));
    EXPECT_FALSE(controller->ClaimMission(Bricks(), true)) << "a second claim pays nothing";
    EXPECT_EQ(user.Ruby, 105);
    EXPECT_TRUE(controller->IsNoti()) << "the first milestone is reached now";
    // Saved to the file with the claim: a fresh store of the same file holds it.
    auto reread = engine::PlayerPrefs::Open(dir / "prefs.db");
    // The test itself calls no Save here, so the flag is in the file only because the claim put it
    // there.
    EXPECT_EQ(reread->GetInt("Set0Bricks_Claim", 0), 1);
}

TEST_F(PersonalEvent, MilestonesPayTheirRewardsOnceAndLivesGoAsARefill) {
    Build();
    bus->RaiseEvent(GameEvent::OLD_WEEK);
    // One continue reaches this mission's goal of 1.
    bus->RaiseEvent(GameEvent::CONTINUE_AFTER_LOSE, {}, {ContinueConfig{}});
    const MissionConfig* cont = system.Data()->Get(WeeklyMission::UseContinue);
    ASSERT_TRUE(controller->ClaimMission(cont, true));
    // Lives travel as an event with their amount, and the wallet stays at 100.
    EXPECT_EQ(recorder->lives, std::vector<int>{3});
    EXPECT_EQ(user.Ruby, 100);
    EXPECT_FALSE(controller->ClaimTarget(1)) << "one claim of two";
    ASSERT_TRUE(controller->ClaimTarget(0));
    EXPECT_FALSE(controller->ClaimTarget(0));
    // The milestone's 10 rubies were added once, and its single life follows the mission's three
    // in the recorder.
    EXPECT_EQ(user.Ruby, 110);
    EXPECT_EQ(recorder->lives, (std::vector<int>{3, 1}));
    // One claim fills a twentieth of the bar, although this set has just two missions and two
    // milestones.
    EXPECT_FLOAT_EQ(controller->TargetFill(), 1.0f / 20);
    // These three values come from the store by key and not from the mission system, so the test
    // writes them there itself.
    store->SetInt("ThisWeek", 10);
    store->SetBool("Claim_Star_Tour", true);
    store->SetInt("Day_Start_Star_Tour", 19786);
    const Root::CloudEventData copy = controller->CloudCopy();
    EXPECT_EQ(copy.W, 10);
    EXPECT_EQ(copy.ST, 1);
    EXPECT_EQ(copy.STB, 19786);
    // V and S follow the set's mission order, bricks before continue, and T has one entry per
    // milestone; here the continue mission and milestone 0 are claimed.
    EXPECT_EQ(copy.V, (std::vector<int>{0, 1}));
    EXPECT_EQ(copy.S, (std::vector<int>{0, 1}));
    EXPECT_EQ(copy.T, (std::vector<int>{1, 0}));
    EXPECT_EQ(copy.WI, 0);
}

TEST_F(PersonalEvent, ADailyRowPaysWithoutTouchingTheWeeklyClaims) {
    Build();
    bus->RaiseEvent(GameEvent::OLD_WEEK);
    const MissionConfig daily = Mission("daily", 1, {RewardType::Ruby, 7});
    // This mission is not in the loaded set, and with false the reward is paid without the weekly
    // goal check or claim count.
    ASSERT_TRUE(controller->ClaimMission(&daily, false));
    EXPECT_EQ(user.Ruby, 107);
    EXPECT_EQ(system.GetTargetCount(), 0);
}

TEST_F(PersonalEvent, AShortCloudCopyRestoresWhatItHolds) {
    Build();
    // Stored in advance for the mission that the copy leaves out, to show that a missing entry
    // does not reset it.
    store->SetInt("Set1Continue_Value", 1);
    Root::CloudEventData copy;
    // One entry covers the first mission in list order, the bricks; WI = 1 picks the set those
    // entries belong to.
    copy.V = {2};
    copy.S = {1};
    copy.WI = 1;
    bus->RaiseEvent(GameEvent::SYNC_CLOUD, {},
                    {std::type_index(typeid(Root::CloudReceiver::PersonalEventController)), copy});
    EXPECT_EQ(Bricks()->name, "Set1Bricks");
    EXPECT_EQ(system.GetValue(Bricks()), 2);
    EXPECT_TRUE(system.IsClaimed(Bricks()));
    EXPECT_EQ(system.GetValue(system.Data()->Get(WeeklyMission::UseContinue)), 1) << "kept: the copy had no entry";
}

TEST_F(PersonalEvent, TheIconCountsDownAndAtZeroHidesAndAsksForACheck) {
    Build();
    bus->RaiseEvent(GameEvent::ACTIVE_EVENT, {}, {WeeklyReceiver::PersonalEventTag(), true});
    EXPECT_TRUE(controller->IsIconShown());
    // 90061 seconds are 25 * 3600 + 60 + 1, and the first tick still shows the full amount.
    bus->RaiseEvent(GameEvent::SET_TIME_LEFT_EVENT, {}, {WeeklyReceiver::PersonalEventTag(), 90061});
    bus->RaiseEvent(GameEvent::ONE_SEC);
    EXPECT_EQ(controller->IconCountDown(), "25:01:01");
    // Setting zero does not hide the icon by itself in this test; the tick that follows is what
    // the check relies on.
    bus->RaiseEvent(GameEvent::SET_TIME_LEFT_EVENT, {}, {WeeklyReceiver::PersonalEventTag(), 0});
    bus->RaiseEvent(GameEvent::ONE_SEC);
    EXPECT_FALSE(controller->IsIconShown());
    controller->m_IsWeeklyEvent = false;
    // The same event showed the icon at the start of the test, so the switch alone makes the
    // difference.
    bus->RaiseEvent(GameEvent::ACTIVE_EVENT, {}, {WeeklyReceiver::PersonalEventTag(), true});
    EXPECT_FALSE(controller->IsIconShown()) << "the remote switch keeps it hidden";
}
