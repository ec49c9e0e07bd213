// The screen controller over the real layouts: the start, the tab events, the tab bar's slots,
// the aspect fix, the skill buttons' charges, the rewarded skill, the ruby labels, the head-up
// panel and the support mail.
#include "tests/screens/shell/ShellFixture.h"

#include "core/components/Components.h"
#include "engine/device/Platform.h"
#include "engine/render/Camera.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Selectable.h"
#include "screens/look/Layouts.h"
#include "screens/shell/TabBarSlots.h"

namespace {

using Nalvo2::GameEvent;
using glimmer_test::ShellTest;

// An unset reference counts as inactive, so the helper never dereferences null. A false result
// alone does not prove that the object exists.
bool Active(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

// The start selects tab 2 by two raises of the same event, and their order shows in the
// parameters: first the swipe menu's with one false, then one with none.
TEST_F(ShellTest, AFreshStartShowsTheMenuOnTheLevelTabRaisedTwice) {
    Start();
    EXPECT_TRUE(Active(screens().m_MenuScreen));
    EXPECT_FALSE(Active(screens().m_IngameScreen));
    EXPECT_EQ(screens().indexScreen, 2);
    ASSERT_EQ(events->Count(GameEvent::CLICK_TAB_LEVEL), 2u);
    std::vector<Nalvo2::Params> tabParams;
    // The log keeps heard and params in step, so one index gives an event and its parameters.
    for (size_t i = 0; i < events->heard.size(); ++i)
        if (events->heard[i] == GameEvent::CLICK_TAB_LEVEL) tabParams.push_back(events->params[i]);
    ASSERT_EQ(tabParams[0].size(), 1u) << "the swipe menu's raise carries [false]";
    EXPECT_EQ(*tabParams[0][0].TryGet<bool>(), false);
    EXPECT_TRUE(tabParams[1].empty()) << "then the plain raise";
}

// Each event must bring the screen index, the swipe menu and the tab bar to the same tab.
// CLICK_TAB_BALL and CLICK_TAB_LB both lead to tab 4.
TEST_F(ShellTest, EachTabEventSelectsItsTab) {
    Start();
    const struct {
        GameEvent event;
        int tab;
        const char* caption;
    } cases[] = {{GameEvent::CLICK_TAB_SHOP, 0, "Shop"},   {GameEvent::CLICK_TAB_MISSION, 1, "Missions"},
                 {GameEvent::CLICK_TAB_LEVEL, 2, "Levels"}, {GameEvent::CLICK_TAB_CHALLENGE, 3, "Modes"},
                 {GameEvent::CLICK_TAB_BALL, 4, "Ranks"},  {GameEvent::CLICK_TAB_LB, 4, "Ranks"}};
    for (const auto& c : cases) {
        Raise(c.event);
        EXPECT_EQ(screens().indexScreen, c.tab) << Nalvo2::GameEventName(c.event);
        EXPECT_EQ(shell.swipe->MinTabIndex, c.tab);
        // The big tab stands in for the selected small one, so exactly that small tab is hidden
        // and the other four show.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(screens().m_SmallTabs[static_cast<size_t>(i)]->activeSelf(), i != c.tab) << "small tab " << i;
        EXPECT_EQ(screens().m_BigTabNameText->text(), c.caption);
        // The left and right variants belong to the two ends of the bar: tab 0 and tab 4. For tabs
        // 1 to 3 both are off.
        EXPECT_EQ(Active(screens().m_BigTabLeft), c.tab == 0);
        EXPECT_EQ(Active(screens().m_BigTabRight), c.tab == 4);
    }
}

// Indexes 0 to 4 map to their tabs, with 4 raising CLICK_TAB_LB and not CLICK_TAB_BALL. Anything
// outside, such as 7 or -1, falls back to the Level tab.
TEST_F(ShellTest, ASwipeIndexRaisesItsTabEventWithFalse) {
    Start();
    const std::pair<int, GameEvent> cases[] = {{0, GameEvent::CLICK_TAB_SHOP},      {1, GameEvent::CLICK_TAB_MISSION},
                                               {2, GameEvent::CLICK_TAB_LEVEL},     {3, GameEvent::CLICK_TAB_CHALLENGE},
                                               {4, GameEvent::CLICK_TAB_LB},        {7, GameEvent::CLICK_TAB_LEVEL},
                                               {-1, GameEvent::CLICK_TAB_LEVEL}};
    for (const auto& [index, event] : cases) {
        // Emptied for each case, so that front() is the event raised by this very call and not one
        // left from the start or the case before.
        events->Clear();
        screens().ChooseTabBySwipeIndex(index);
        ASSERT_FALSE(events->heard.empty());
        EXPECT_EQ(events->heard.front(), event) << index;
        ASSERT_EQ(events->params.front().size(), 1u);
        EXPECT_EQ(*events->params.front()[0].TryGet<bool>(), false);
    }
}

TEST_F(ShellTest, TheSelectedTabAndTheLinesHaveTheirSlots) {
    // W 1080, w 192, B 312: the selected tab's slot is B/2 - W/2 + w j.
    const auto slots = Nalvo2::TabBarSlots::BigTabPositions(1080, 192, 312, 5, 16);
    // The formula gives 156 - 540 = -384 for tab 0, then 192 more for each tab, up to 384 for tab
    // 4. The widths fill the bar exactly: 4 x 192 + 312 = 1080.
    const float slotX[] = {-384, -192, 0, 192, 384};
    for (int j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(slots[static_cast<size_t>(j)].x, slotX[j]);
    const auto lines = Nalvo2::TabBarSlots::LinePositions(1080, 192, 312, 4, 0);
    ASSERT_EQ(lines.size(), 5u);
    // Tab 0 selected: every line right of it; tab 4: every line left of it; tab 2: two and two.
    const float row0[] = {-228, -36, 156, 348}, row4[] = {-348, -156, 36, 228}, row2[] = {-348, -156, 156, 348};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(lines[0][static_cast<size_t>(k)].x, row0[k]);
        EXPECT_FLOAT_EQ(lines[4][static_cast<size_t>(k)].x, row4[k]);
        EXPECT_FLOAT_EQ(lines[2][static_cast<size_t>(k)].x, row2[k]);
    }
    // The bar of the menu layout measures to the same numbers.
    Start();
    ASSERT_EQ(screens().m_BigTabPos.size(), 5u);
    // Measured from the layout and not computed from round numbers, hence a tolerance in place of
    // the float equality above.
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(screens().m_BigTabPos[static_cast<size_t>(j)].x, slotX[j], 1e-3f);
    ASSERT_EQ(screens().m_LinePos.size(), 5u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(screens().m_LinePos[2][static_cast<size_t>(k)].x, row2[k], 1e-3f);
}

// A result of 0 means the width is left alone; otherwise it is the height x 9/16, cut to a whole
// number: 1920 gives 1080, and 1367 gives 768.9, so 768. The last two cases enclose the tablet
// limit: 1000/1366 is about 0.7321 and stays, 1000/1367 is about 0.7315 and is narrowed.
TEST_F(ShellTest, TheAspectFixNarrowsOnlyScreensBetweenTabletAndPhone) {
    const struct {
        int w, h, fixed;
    } cases[] = {{1080, 1920, 0}, {1536, 2048, 0}, {1200, 1920, 1080}, {768, 1024, 0}, {1000, 1366, 0}, {1000, 1367, 768}};
    for (const auto& c : cases)
        EXPECT_EQ(Nalvo2::ScreenController::AspectFixWidth(c.w, c.h), c.fixed) << c.w << " x " << c.h;
}

TEST_F(ShellTest, OnAScreenBetweenTabletAndPhoneTheStartNarrowsItToAPhonesAspect) {
    // Replaces the fixture's 1080 x 1920, and has to come before Start, because the width is
    // corrected while the shell starts. The camera too must exist by then for its aspect to be
    // checked.
    engine::Screen::SetSize(1200, 1920);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetMainTag(true);
    Start();
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-5f);
    Frames(60);
    // Two page widths from the middle page: 2 x 1080 = 2160. A strip still measured at the old
    // width would give 2 x 1200 = 2400.
    EXPECT_NEAR(shell.swipe->MaxPos().x, 2160.0f, 1e-3f) << "the strip measured again at the new width";
}

TEST_F(ShellTest, ASkillWithoutAChargeOpensTheBuyPopupAndOneWithAChargeFires) {
    Start();
    // Pointers to members let one loop run the same steps for the three skills: the event clicked,
    // the event fired, the charge in the user record, and the two labels on the button.
    const struct {
        GameEvent click, fires;
        int32_t Nalvo2::UserData::*count;
        engine::Ref<engine::Text> Nalvo2::ScreenController::*label;
        engine::Ref<engine::GameObject> Nalvo2::ScreenController::*price;
    } skills[] = {
        {GameEvent::CLICK_SKILL_LIGHTNING, GameEvent::SKILL_LIGHTNING, &Nalvo2::UserData::LightningSkillCount,
         &Nalvo2::ScreenController::m_LightningCount, &Nalvo2::ScreenController::m_LightningPrice},
        {GameEvent::CLICK_SKILL_ADDBALL, GameEvent::SKILL_ADD_BALLS, &Nalvo2::UserData::AddBallSkillCount,
         &Nalvo2::ScreenController::m_AddBallCount, &Nalvo2::ScreenController::m_AddBallPrice},
        {GameEvent::CLICK_SKILL_UNDO, GameEvent::SKILL_UNDO_SHOT, &Nalvo2::UserData::UndoSkillCount,
         &Nalvo2::ScreenController::m_UndoCount, &Nalvo2::ScreenController::m_UndoPrice}};
    for (const auto& s : skills) {
        const char* name = Nalvo2::GameEventName(s.click).data();
        user.*s.count = 0;
        // The charge was written straight into the record, which tells the screen nothing;
        // ReloadData makes the labels read it again.
        screens().ReloadData();
        events->Clear();
        Raise(s.click);
        EXPECT_EQ(events->Count(GameEvent::OPEN_POPUP_BUY_SKILL), 1u) << name;
        EXPECT_EQ(events->Count(s.fires), 0u) << name;
        EXPECT_EQ(user.*s.count, 0);

        // With one charge the count replaces the price badge. The click fires the skill and spends
        // the charge, 1 to 0, which swaps the two back without another ReloadData.
        user.*s.count = 1;
        screens().ReloadData();
        EXPECT_EQ(((screens().*s.label))->text(), "1");
        EXPECT_TRUE(((screens().*s.label))->gameObject()->activeSelf());
        EXPECT_FALSE(((screens().*s.price))->activeSelf());
        events->Clear();
        Raise(s.click);
        EXPECT_EQ(events->Count(s.fires), 1u) << name;
        EXPECT_EQ(events->Count(GameEvent::OPEN_POPUP_BUY_SKILL), 0u) << name;
        EXPECT_EQ(user.*s.count, 0);
        EXPECT_FALSE(((screens().*s.label))->gameObject()->activeSelf()) << name << ": the count hides at 0";
        EXPECT_TRUE(((screens().*s.price))->activeSelf()) << name << ": the price badge shows";
    }
}

TEST_F(ShellTest, UndoBringsTheBeforeShotPanelBackOnlyWhenItFires) {
    Start();
    Raise(GameEvent::TEST_START_NEW);
    // The shot swaps the panels: the one for before the shot goes and the one for after it comes.
    // Undo has to reverse this.
    Raise(GameEvent::TEST_SHOT_BALL);
    ASSERT_FALSE(Active(screens().m_BeforeShot));
    user.UndoSkillCount = 0;
    Raise(GameEvent::CLICK_SKILL_UNDO);
    EXPECT_FALSE(Active(screens().m_BeforeShot)) << "no charge: the panel stays as it was";
    EXPECT_TRUE(Active(screens().m_AfterShot));
    // No ReloadData follows, here or at the 0 above, so the click must decide by the record itself
    // and not by what the labels show.
    user.UndoSkillCount = 1;
    Raise(GameEvent::CLICK_SKILL_UNDO);
    EXPECT_TRUE(Active(screens().m_BeforeShot));
    EXPECT_FALSE(Active(screens().m_AfterShot));
    EXPECT_EQ(user.UndoSkillCount, 0);
}

TEST_F(ShellTest, ARewardedSkillShowsItsEffectThenCountsThenLogs) {
    Start();
    user.LightningSkillCount = 2;
    std::string labelAtLog;
    // The hook runs inside the raise, so it catches the label's text at the moment of the log
    // event. Reading the label after Raise returns could not tell whether it was refreshed before
    // or after the logging.
    events->onHeard = [&](GameEvent e) {
        if (e == GameEvent::LOG_BUY_SKILL) labelAtLog = screens().m_LightningCount->text();
    };
    events->Clear();
    Raise(GameEvent::AFTER_REWARD_BUY_SKILL, {Nalvo2::RewardType::Lightning, 3});
    std::vector<GameEvent> order;
    // Keeps only the three events whose order matters, so other events raised in between do not
    // break the comparison.
    for (GameEvent e : events->heard)
        if (e == GameEvent::SHOW_REWARD_EFFECT || e == GameEvent::AFTER_BUY_SKILL || e == GameEvent::LOG_BUY_SKILL)
            order.push_back(e);
    const std::vector<GameEvent> expected = {GameEvent::SHOW_REWARD_EFFECT, GameEvent::AFTER_BUY_SKILL,
                                             GameEvent::LOG_BUY_SKILL};
    EXPECT_EQ(order, expected);
    // The reward is added to what the player had: 2 + 3 = 5.
    EXPECT_EQ(user.LightningSkillCount, 5);
    EXPECT_EQ(labelAtLog, "5") << "the labels refresh before the purchase is logged";
}

TEST_F(ShellTest, RubiesShowInBothLabelsThroughTheRubyFormat) {
    Start();
    // The thousands are cut and not rounded up: 12500 shows as 12K, not 13K.
    Raise(GameEvent::UPDATE_RUBY, {12500});
    EXPECT_EQ(screens().m_UserRubyMenu->text(), "12K");
    EXPECT_EQ(screens().m_UserRubyIngame->text(), "12K");
}

TEST_F(ShellTest, TheNoticeDotShowsOnlyOnTheShopAndMissionTabs) {
    Start();
    // Both sources report something new all the time, so the tab alone decides whether the dot
    // shows.
    screens().m_IsNotiShop = [] { return true; };
    screens().m_IsNotiMission = [] { return true; };
    const std::pair<GameEvent, bool> cases[] = {{GameEvent::CLICK_TAB_SHOP, true},
                                                {GameEvent::CLICK_TAB_MISSION, true},
                                                {GameEvent::CLICK_TAB_LEVEL, false},
                                                {GameEvent::CLICK_TAB_CHALLENGE, false},
                                                {GameEvent::CLICK_TAB_LB, false}};
    for (const auto& [event, dot] : cases) {
        Raise(event);
        EXPECT_EQ(Active(screens().m_NotiTab), dot) << Nalvo2::GameEventName(event);
    }
}

// The mode picks the panel, except that a PvP match takes over when it is both active and playing.
// Each case sets the state first and then starts a game, since the panel is chosen at the start.
TEST_F(ShellTest, TheHeadUpPanelFollowsTheModeAndAPvpMatchInPlay) {
    Start();
    auto pvp = std::make_shared<Nalvo2::PvpComponent>();
    // The components are shared by the whole program, so the screen controller sees this match;
    // the test keeps its own pointer to change the flags between cases.
    Nalvo2::Components::PvpComponent = pvp;
    struct Case {
        Nalvo2::Mode mode;
        bool active, playing;
        engine::Ref<engine::GameObject> Nalvo2::ScreenController::*panel;
    };
    const Case cases[] = {
        {Nalvo2::Mode::Level, false, false, &Nalvo2::ScreenController::m_TopPanelLevel},
        // A match that ended leaves isActive set: the next Level game shows the Level panel.
        {Nalvo2::Mode::Level, true, false, &Nalvo2::ScreenController::m_TopPanelLevel},
        {Nalvo2::Mode::Level, true, true, &Nalvo2::ScreenController::m_TopPanelPvpClonker},
        {Nalvo2::Mode::Classic, false, false, &Nalvo2::ScreenController::m_TopPanelClassic},
        {Nalvo2::Mode::OneHundred, false, false, &Nalvo2::ScreenController::m_TopPanel100Balls},
        {Nalvo2::Mode::Rapid, false, false, &Nalvo2::ScreenController::m_TopPanelRapid}};
    for (const Case& c : cases) {
        Nalvo2::Components::GameMode = c.mode;
        pvp->isActive = c.active;
        pvp->isPlaying = c.playing;
        Raise(GameEvent::TEST_START_NEW);
        EXPECT_TRUE(Active(screens().*c.panel));
        // Counts the visible ones among the five panels, to show that the panel of the previous
        // case was hidden when this one appeared.
        int shown = 0;
        for (auto p : {&Nalvo2::ScreenController::m_TopPanelLevel, &Nalvo2::ScreenController::m_TopPanelPvpClonker,
                       &Nalvo2::ScreenController::m_TopPanelClassic, &Nalvo2::ScreenController::m_TopPanel100Balls,
                       &Nalvo2::ScreenController::m_TopPanelRapid})
            shown += Active(screens().*p) ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Active(screens().m_GoldenAimObj), c.mode != Nalvo2::Mode::Rapid);
    }
    // Takes the match away and restores the Level mode, because this shared state outlives the
    // test and would steer the panels of later ones.
    Nalvo2::Components::PvpComponent.reset();
    Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
}

TEST_F(ShellTest, PauseAndSettingsPauseTheGameAndTheirCloseResumesIt) {
    Start();
    Raise(GameEvent::TEST_START_NEW);
    const struct {
        GameEvent open, close;
        engine::Ref<engine::GameObject> Nalvo2::ScreenController::*popup;
    } cases[] = {{GameEvent::CLICK_PAUSE, GameEvent::CLICK_CLOSE_PAUSE, &Nalvo2::ScreenController::m_PausePopup},
                 {GameEvent::CLICK_SETTING, GameEvent::CLICK_CLOSE_SETTING, &Nalvo2::ScreenController::m_SettingPopup}};
    for (const auto& c : cases) {
        // The counts below are per popup: one pause on opening and one resume on closing.
        events->Clear();
        Raise(c.open);
        EXPECT_TRUE(Active(screens().*c.popup));
        EXPECT_EQ(events->Count(GameEvent::TEST_PAUSE), 1u);
        Raise(c.close);
        // Gives the popup half a second to close, as it may still be active right after the event.
        Frames(30);
        EXPECT_FALSE(Active(screens().*c.popup));
        EXPECT_EQ(events->Count(GameEvent::TEST_RESUME), 1u);
    }
    EXPECT_FALSE(Active(screens().m_RemoveAdsBtn)) << "the pause popup hides its remove-ads button";
}

// Follows the dialog both ways: No leads from the question back to the settings, Yes leads on to
// the disconnected screen with both popups closed.
TEST_F(ShellTest, LoggingOutAsksFirstAndNoGoesBackToTheSettings) {
    Start();
    Raise(GameEvent::CLICK_SETTING);
    Raise(GameEvent::CLICK_LOG_OUT);
    Frames(30);
    EXPECT_TRUE(Active(screens().m_ConfirmLogout));
    EXPECT_FALSE(Active(screens().m_SettingPopup));
    // Finds the button by its path in the layout and clicks it, so the button's own wiring is
    // tested too. Renaming an object on that path makes the lookup fail.
    auto* no = Nalvo2::Layouts::FindComponent<engine::Button>(screens().m_ConfirmLogout->transform(), "Scaler/Panel/No");
    ASSERT_NE(no, nullptr);
    no->Click();
    Frames(30);
    EXPECT_TRUE(Active(screens().m_SettingPopup));
    EXPECT_FALSE(Active(screens().m_ConfirmLogout));
    // Asks again from the reopened settings, which shows that answering No leaves the question
    // usable.
    Raise(GameEvent::CLICK_LOG_OUT);
    Frames(30);
    Nalvo2::Layouts::FindComponent<engine::Button>(screens().m_ConfirmLogout->transform(), "Scaler/Panel/Yes")->Click();
    Frames(30);
    EXPECT_TRUE(Active(screens().m_Disconnected));
    EXPECT_FALSE(Active(screens().m_SettingPopup));
    EXPECT_FALSE(Active(screens().m_ConfirmLogout));
}

TEST_F(ShellTest, SupportMailIsEscapedWithSpacesAsPercentTwenty) {
    Start();
    const struct {
        engine::RuntimePlatform platform;
        const char* subject;
        const char* rate;
    } cases[] = {{engine::RuntimePlatform::Android, "Pellvane%20Android%20Support", "market://details?id="},
                 {engine::RuntimePlatform::IPhonePlayer, "Pellvane%20IOS%20Support", ""}};
    for (const auto& c : cases) {
        // Declared inside the loop, so each platform setting lasts for one case only.
        engine::ScopedPlatform platform(c.platform);
        engine::UrlOpener::Reset();
        Raise(GameEvent::CLICK_SEND_MAIL);
        EXPECT_EQ(engine::UrlOpener::LastUrl(), "mailto:" + screens().m_SupportMail + "?subject=" + c.subject + "&body=");
        // Forgets the mail link, so that the address checked next can only come from the rate
        // click. Without this the iPhone case would still find the mail's address.
        engine::UrlOpener::Reset();
        Raise(GameEvent::CLICK_RATE_US);
        EXPECT_EQ(engine::UrlOpener::LastUrl(), *c.rate ? c.rate + screens().m_ApplicationId : "")
            << "rating opens a store page on Android only";
    }
    // A space becomes %20 and not a plus, which a mail link would show as a plus. The plus and the
    // ampersand are escaped as well, since a bare & would end the subject and begin a new field.
    EXPECT_EQ(Nalvo2::ScreenController::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
}

} // namespace
