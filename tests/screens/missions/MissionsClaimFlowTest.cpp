// The Missions tab as the game scene builds it, over the real layouts, the authored weekly sets
// and achievement rules, a real SQLite store and the real controllers: the weekly icon shows the
// countdown and opens the panel; a claim pressed on a row pays once and shows its reward; a
// milestone gift's rewards and an achievement step's reward come up in the shared reward popup;
// a new week's set rebinds the rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/achievements/AchievementAsset.h"
#include "events/achievements/AchievementController.h"
#include "events/progress/AchievementSystem.h"
#include "events/progress/WeeklyEventSystem.h"
#include "events/weekly/PersonalEventController.h"
#include "events/weekly/WeeklyReceivers.h"
#include "events/weekly/WeeklySetAsset.h"
#include "screens/missions/AchievementPage.h"
#include "screens/missions/MissionRowView.h"
#include "screens/missions/MissionsScreen.h"
#include "screens/missions/PersonalEventPanelUI.h"
#include "screens/popups/TargetEffect.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "tests/screens/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;

namespace {

using State = MissionRowView::State;

// Builds the Missions tab over real controllers, a real store and the authored data, then plays
// claims on it and checks what was paid, shown and saved. Build wires the controllers to the
// progress systems and user data that the fixture owns, and StartWeek raises the events that load
// a weekly set and show its icon. Build must come first, since the events travel over the bus it
// creates. Tests move progress directly in the systems, then let the screen catch up by opening,
// reloading or an event, and press the row's own button to claim.
class MissionsTab : public glimmer_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        prefs = engine::PlayerPrefs::Open(dir / "prefs.db");
        // The store works on the opened preferences, so the database has to be opened first.
        store = std::make_unique<Root::PrefsStoreModule>(json, *prefs);
        // A known balance, against which the tests measure what a claim pays.
        user.Ruby = 100;
    }

    void Build() {
        root = engine::GameObject::Create("EventController");
        bus = root->AddComponent<EventController>();
        events = engine::GameObject::Create("EventLog", root->transform())->AddComponent<glimmer_test::ShellEventLog>();
        personal = engine::GameObject::Create("PersonalEventController", root->transform())
                       ->AddComponent<PersonalEventController>();
        std::vector<std::string> problems;
        personal->m_Datas = WeeklySetAsset::Load(WeeklySetAsset::PATH, problems);
        // The controllers get their data, store and systems before the first frames run, so they
        // have what they need when they start.
        personal->m_DataService = store.get();
        personal->m_System = &weekly;
        personal->m_UserData = &user;
        achievements = engine::GameObject::Create("AchievementController", root->transform())
                           ->AddComponent<AchievementController>();
        achievements->m_Data = AchievementAsset::Load(AchievementAsset::PATH, problems);
        achievements->m_DataService = store.get();
        achievements->m_System = &steps;
        achievements->m_UserData = &user;
        achievements->m_GameProgress = &progress;
        // Problems from both asset files gather in one list, so a bad asset stops the build here
        // with its first message. ASSERT_ macros return from the function, which is why Build
        // returns void.
        ASSERT_TRUE(problems.empty()) << problems.front();
        shell = ShellScene::Build(root->transform(), {&user, nullptr, nullptr});
        screen = MissionsScreen::Build(root->transform(), shell, personal, achievements);
        Frames(2);
        ASSERT_TRUE(screen->m_PanelUI && screen->m_Page && screen->m_IconWeekly);
    }
    // The week loads as the week clock tells it: a new week, then the icon on with the time left.
    void StartWeek(int secondsLeft) {
        // The new week comes first because it picks the mission set. The tag in the next two
        // events tells receivers which event the icon state and the time belong to.
        Raise(GameEvent::NEW_WEEK);
        Raise(GameEvent::ACTIVE_EVENT, {WeeklyReceiver::PersonalEventTag(), true});
        Raise(GameEvent::SET_TIME_LEFT_EVENT, {WeeklyReceiver::PersonalEventTag(), secondsLeft});
        // The time left reaches the label with a tick.
        Raise(GameEvent::ONE_SEC);
        Frame();
    }
    PersonalEventPanelUI& Panel() { return *screen->m_PanelUI; }
    // The shown row of a mission.
    MissionRowView* RowOf(const MissionConfig* config) {
        // Rows() keeps the order of the mission list even when rows move on screen, so the index
        // is shared. What moves is the sibling index. A mission outside the current set gives
        // null.
        const auto& missions = weekly.Data()->ListMission();
        for (size_t i = 0; i < missions.size(); ++i)
            if (missions[i] == config) return Panel().Rows()[i];
        return nullptr;
    }
    // Writes straight to the weekly system, past the controller, so a view already open shows it
    // only after a refresh.
    void Complete(const MissionConfig* config) { weekly.UpdateMission(config, config->MaxValue); }
    // The popup's object being active is what counts as shown.
    bool RewardPopupShown() const { return shell.reward && shell.reward->gameObject()->activeSelf(); }

    // Members are destroyed in reverse order, so the store goes before the preferences, and the
    // folder with the database file goes last.
    glimmer_test::TempDir dir;
    Root::JsonDotNetModule json;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<Root::PrefsStoreModule> store;
    WeeklyEventSystem weekly;
    AchievementSystem steps;
    // Not owned: these point to components living on the scene's objects and stay null until Build
    // has run.
    PersonalEventController* personal = nullptr;
    AchievementController* achievements = nullptr;
    MissionsScreen* screen = nullptr;
};

TEST_F(MissionsTab, TheIconShowsTheCountdownAndOpensThePanelWithARowPerMission) {
    Build();
    EXPECT_FALSE(screen->m_IconWeekly->gameObject()->activeSelf()) << "hidden until the week clock reports";
    StartWeek(90061);
    ASSERT_TRUE(screen->m_IconWeekly->gameObject()->activeSelf());
    // 90061 s is 25 * 3600 + 61. The hours run past 24 instead of turning into days, and the first
    // tick shows the full time without taking a second off.
    EXPECT_EQ(screen->m_IconCountDown->text(), "25:01:01");
    EXPECT_FALSE(screen->m_Noti->activeSelf()) << "nothing to claim yet";
    Complete(weekly.Data()->ListMission().front());
    // The mission was completed behind the controller's back, so the badge has to be asked for.
    personal->CheckShowNoti();
    Frame();
    EXPECT_TRUE(screen->m_Noti->activeSelf());

    screen->m_IconWeekly->Click();
    Frame();
    ASSERT_TRUE(Panel().IsShown());
    const auto& missions = weekly.Data()->ListMission();
    ASSERT_EQ(Panel().Rows().size(), missions.size());
    for (size_t i = 0; i < missions.size(); ++i) EXPECT_TRUE(Panel().Rows()[i]->gameObject()->activeSelf());
    EXPECT_EQ(RowOf(missions.front())->state(), State::CanClaim);
    EXPECT_EQ(RowOf(missions[1])->state(), State::Counting);
    const std::string text = RowOf(missions[1])->m_Content->text();
    // Progress stands first and the goal second, so an untouched mission reads 0 out of its
    // MaxValue.
    EXPECT_NE(text.find("<b>0/" + std::to_string(missions[1]->MaxValue) + "</b>"), std::string::npos) << text;
    EXPECT_EQ(RowOf(missions.front())->transform()->GetSiblingIndex(), 0) << "a ready row rises to the top";
    // The time left, one tick later, in the panel too.
    Raise(GameEvent::ONE_SEC);
    ASSERT_EQ(Panel().Targets().size(), 4u);
    EXPECT_EQ(Panel().Targets()[3].count->text(), std::to_string(weekly.Data()->Targets[3].Target));
}

TEST_F(MissionsTab, AMissionClaimedOnItsRowPaysOnceAndTheBarRisesToItsShareOfTwenty) {
    Build();
    StartWeek(3600);
    const auto& missions = weekly.Data()->ListMission();
    // The first mission that pays rubies, so that the payment can be read from the balance.
    const MissionConfig* ruby = nullptr;
    for (const MissionConfig* m : missions)
        if (m->Reward.Type == RewardType::Ruby && !ruby) ruby = m;
    ASSERT_NE(ruby, nullptr);
    Complete(ruby);
    screen->OpenPanel();
    Frame();
    MissionRowView* row = RowOf(ruby);
    ASSERT_TRUE(row->m_ClaimBtn->interactable());
    // Empties the log so that the counts below belong to this claim alone.
    events->Clear();
    row->m_ClaimBtn->Click();
    EXPECT_EQ(user.Ruby, 100 + ruby->Reward.Amount);
    EXPECT_EQ(events->Count(GameEvent::SHOW_REWARD_EFFECT), 1u);
    EXPECT_EQ(events->Count(GameEvent::PUT_WEEKLY_DATA), 1u);
    EXPECT_EQ(row->state(), State::Done);
    EXPECT_EQ(row->m_TxtClaim->text(), "Claimed");
    EXPECT_FALSE(row->m_ClaimBtn->interactable());
    EXPECT_EQ(row->transform()->GetSiblingIndex(), static_cast<int>(missions.size()) - 1) << "a claimed row sinks";
    // Pressed again (and asked directly): nothing more.
    row->m_ClaimBtn->Click();
    // Goes past the button, so the refusal must come from the claim itself and not only from the
    // button being disabled.
    EXPECT_FALSE(Panel().ClaimMission(ruby));
    EXPECT_EQ(user.Ruby, 100 + ruby->Reward.Amount);
    EXPECT_EQ(events->Count(GameEvent::SHOW_REWARD_EFFECT), 1u);
    // Half a second for the bar to rise. One claimed mission out of 20 fills 0.05 of it.
    Frames(30);
    EXPECT_FLOAT_EQ(Panel().BarFill(), 1.0f / 20.0f);
    // The default is false, so a key that was never written fails the check.
    EXPECT_TRUE(store->GetBool(ruby->name + "_Claim", false)) << "the claim is saved";
}

TEST_F(MissionsTab, AMilestoneGiftPaysOnceThroughTheSharedRewardPopup) {
    Build();
    StartWeek(3600);
    const WeeklyMissionConfig& set = *weekly.Data();
    const WeeklyTargetConfig& first = set.Targets.front();
    screen->OpenPanel();
    EXPECT_FALSE(Panel().Targets()[0].claimBtn->interactable());
    // The gift opens by the number of missions claimed, not merely completed, so each one is
    // completed and then claimed until the first target is met.
    for (int i = 0; i < first.Target; ++i) {
        const MissionConfig* m = set.ListMission()[static_cast<size_t>(i)];
        Complete(m);
        ASSERT_TRUE(Panel().ClaimMission(m));
    }
    const auto& view = Panel().Targets()[0];
    ASSERT_TRUE(view.claimBtn->interactable());
    EXPECT_TRUE(view.glow->activeSelf());
    // A copy taken after the missions have paid their own rewards, so the difference below is the
    // gift's alone.
    const UserData before = user;
    view.claimBtn->Click();
    Frame();
    EXPECT_TRUE(RewardPopupShown());
    // The popup may hold more rows than the gift has rewards, so only the first ones are checked.
    ASSERT_EQ(shell.reward->m_ListGift.size() >= first.Rewards.size(), true);
    for (size_t i = 0; i < first.Rewards.size(); ++i)
        EXPECT_TRUE(shell.reward->m_ListGift[i]->gameObject()->activeSelf()) << "one popup row per reward";
    // A gift can mix kinds of reward. Only its rubies are added up, because the balance check
    // covers nothing else.
    const int rubies = [&] {
        int n = 0;
        for (const Reward& r : first.Rewards) n += r.Type == RewardType::Ruby ? r.Amount : 0;
        return n;
    }();
    EXPECT_EQ(user.Ruby, before.Ruby + rubies);
    EXPECT_TRUE(view.claimed->activeSelf());
    EXPECT_FALSE(view.claimBtn->interactable());
    // Closed before the second press, so a popup opened again by that press would be noticed.
    shell.reward->Close();
    view.claimBtn->Click();
    EXPECT_FALSE(Panel().ClaimTarget(0));
    EXPECT_EQ(user.Ruby, before.Ruby + rubies) << "a second press pays nothing";
    EXPECT_FALSE(RewardPopupShown());
}

TEST_F(MissionsTab, ANewWeeksSetRebindsTheOpenPanelsRowsAndGifts) {
    Build();
    StartWeek(3600);
    screen->OpenPanel();
    const WeeklyMissionConfig* before = weekly.Data();
    // Kept as a number, since the list read below belongs to the next set.
    const size_t rows = weekly.Data()->ListMission().size();
    Raise(GameEvent::NEW_WEEK);
    ASSERT_NE(weekly.Data(), before);
    const auto& missions = weekly.Data()->ListMission();
    // A condition on the authored data: with two sets of the same length, the count of shown rows
    // could not tell a rebound panel from an old one.
    ASSERT_NE(missions.size(), rows) << "the authored sets differ in length";
    ASSERT_GE(Panel().Rows().size(), missions.size());
    size_t shown = 0;
    // Rows are reused between sets, so a shorter set leaves spare rows. They must be hidden, and
    // only the active ones are counted.
    for (MissionRowView* row : Panel().Rows()) shown += row->gameObject()->activeSelf();
    EXPECT_EQ(shown, missions.size());
    Complete(missions.back());
    // The panel is already open, so it has to be reloaded to see the mission completed.
    Panel().ReloadUI();
    MissionRowView* row = RowOf(missions.back());
    ASSERT_EQ(row->state(), State::CanClaim);
    const int rubies = user.Ruby;
    row->m_ClaimBtn->Click();
    EXPECT_TRUE(weekly.IsClaimed(missions.back())) << "the row pays the new week's mission";
    // The mission may pay something other than rubies, so the balance only must not fall. The line
    // above proves the claim.
    EXPECT_GE(user.Ruby, rubies);
}

TEST_F(MissionsTab, AnAchievementStepClaimedOnThePagePaysOnceThroughTheSharedRewardPopup) {
    Build();
    const AchievementConfig& config = achievements->m_Data[Achievement::Clear_level_mode_count];
    // Exactly the first step's condition, the least progress that can be claimed, and set before
    // the tab opens so that the page reads it.
    steps.AddProgress(Achievement::Clear_level_mode_count, config.GetStepCondition(0), true);
    Raise(GameEvent::CLICK_TAB_MISSION);
    Frames(3);
    MissionRowView* row = screen->m_Page->RowOf(Achievement::Clear_level_mode_count);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->state(), State::CanClaim);
    EXPECT_EQ(screen->m_Page->RowOf(Achievement::Use_undo)->state(), State::Counting);
    // The reward is read by step number, 0, because the claim moves the achievement on to step 1.
    const int reward = config.GetReward(0).Amount;
    row->m_ClaimBtn->Click();
    Frame();
    EXPECT_EQ(user.Ruby, 100 + reward);
    EXPECT_TRUE(RewardPopupShown());
    EXPECT_EQ(steps.GetStep(Achievement::Clear_level_mode_count), 1);
    // The claim moves the step but keeps the progress, so the row now counts the old condition
    // towards the next one. Conditions of 5 and 10, for example, would read 5/10.
    EXPECT_EQ(row->state(), State::Counting);
    const std::string text = row->m_Content->text();
    EXPECT_NE(text.find("<b>" + std::to_string(config.GetStepCondition(0)) + "/" +
                        std::to_string(config.GetStepCondition(1)) + "</b>"),
              std::string::npos)
        << text;
    shell.reward->Close();
    row->m_ClaimBtn->Click();
    // As with the missions, asking the page directly must be refused as well, and the step must
    // stay at 1.
    EXPECT_FALSE(screen->m_Page->Claim(Achievement::Clear_level_mode_count));
    EXPECT_EQ(user.Ruby, 100 + reward) << "one claim, one step";
    EXPECT_EQ(steps.GetStep(Achievement::Clear_level_mode_count), 1);
}

TEST_F(MissionsTab, TheSkinCollectionShowsCompletedPastTheNumberOfSkins) {
    // The length of the list is the number of skins, so it is set to 4 before the page is built.
    user.IsUnlockBalls.assign(4, false);
    Build();
    steps.SetProgress(Achievement::Collect_ball, 4, false);
    steps.SetStep(Achievement::Collect_ball, 2); // the step past 4 skins
    // Progress and step were set directly in the system, so the page is told to read them again.
    screen->m_Page->ReloadAchievementDatas();
    MissionRowView* row = screen->m_Page->RowOf(Achievement::Collect_ball);
    // No more skins can be collected, so the row rests as done rather than counting towards a goal
    // out of reach.
    EXPECT_EQ(row->state(), State::Done);
    EXPECT_EQ(row->m_TxtClaim->text(), "Completed");
    EXPECT_FALSE(row->m_ClaimBtn->interactable());
}

} // namespace
