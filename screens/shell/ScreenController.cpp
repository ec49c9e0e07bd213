/*
 * Turns game events into changes of the interface. OnEventRaise is the centre: it switches
 * screens, popups and panels itself, or raises further events through the controller given to
 * BehaviourStart. Tab choices made in code go out as events too and come back to OnClickTab, which
 * keeps indexScreen, the small tabs, the selected tab and the swipe strip in step. Skill buttons
 * share one path that checks, charges and raises the skill's event, and ReloadData then redraws
 * the counts. Tab handling does nothing until MeasureTabBar has succeeded.
 */
#include "screens/shell/ScreenController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/effect_controller/EffectReward.h"
#include "core/helpers/CameraHelper.h"
#include "core/helpers/RubyFormat.h"
#include "core/systems/Systems.h"
#include "engine/device/Platform.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Debug.h"
#include "engine/object/Routine.h"
#include "engine/object/Time.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "gameplay/skills/SkillController.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/IDataService.h"
#include "services/hub/ServicesManager.h"
#include "screens/layout/AspectRatioScaler.h"
#include "screens/look/Layouts.h"
#include "screens/popups/ConfirmLogout.h"
#include "screens/shell/TabBarSlots.h"
#include "services/records/UserData.h"

namespace Nalvo2 {
namespace {

// An unset reference is skipped, so callers can switch parts that a scene lacks without testing
// for them first.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Without a remote service the fallback is the answer; with one, it is handed on as the default
// for the key.
bool RemoteBool(const char* key, bool fallback) {
    Root::IDataService* remote = ServicesManager::DataRemote();
    return remote ? remote->GetBool(key, fallback) : fallback;
}

const char* ModeName(Mode mode) {
    switch (mode) {
    case Mode::Classic: return "Classic";
    case Mode::Level: return "Level";
    case Mode::OneHundred: return "OneHundred";
    case Mode::Rapid: return "Rapid";
    }
    // Reached only when the mode holds a value outside the four cases.
    return "Level";
}

// Indexed by tab, so the order must match the numbers OnEventRaise passes to OnClickTab: shop 0,
// mission 1, level 2, challenge 3, LB 4.
constexpr GameEvent TAB_EVENTS[ScreenController::TAB_COUNT] = {GameEvent::CLICK_TAB_SHOP, GameEvent::CLICK_TAB_MISSION,
                                                               GameEvent::CLICK_TAB_LEVEL, GameEvent::CLICK_TAB_CHALLENGE,
                                                               GameEvent::CLICK_TAB_LB};

// The aspect fix waits a frame for the new resolution before measuring the strip again and
// caching the scene's main camera anew.
engine::Routine ReinitSwipeNextFrame(engine::Ref<SwipeMenu> swipe, engine::Ref<ScreenController> owner) {
    co_await engine::WaitForNextFrame();
    // Both references are tested after the wait, not before it, because the frame in between gives
    // the scene time to change.
    if (swipe && owner) swipe->Init(owner.Get());
    CameraHelper::SetMainCam(engine::Camera::main());
}

} // namespace

// The order matters. The controller is stored first because Raise drops events without it; the tab
// bar is measured before the swipe strip takes m_BigTabPos and m_LinePos, and before the first tab
// event, which OnClickTab ignores until m_IsInit is set.
void ScreenController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    const bool newBackground = RemoteBool("EnableNewBackGround", true);
    SetActive(m_NewBackGround, newBackground);
    SetActive(m_OldBackgroud, !newBackground);
    SetActive(m_PausePopup, false);
    SetActive(m_PausePvpPopup, false);
    SetActive(m_SettingPopup, false);
    MeasureTabBar();
    FixAspect();
    if (m_SwipeTab) {
        m_SwipeTab->Init(this);
        m_SwipeTab->SetBotTab(m_BigTabRect.Get(), m_BigTabPos);
        m_SwipeTab->SetLine(m_LineRect, m_LinePos);
    }
    OnClickMenu();
    // OnClickMenu has already asked for the strip's MinTabIndex; this event comes after it so that
    // the level tab is the last one asked for.
    Raise(GameEvent::CLICK_TAB_LEVEL);
    SetActive(m_LogoTop, false);
    SetActive(m_LogoBot, true);
    BindPausePopup();
    BindLogout();
    CheckNotiBigtab(indexScreen);
}

// The pause popup's child 1 holds the remove-ads button as its child 7.
void ScreenController::BindPausePopup() {
    if (!m_PausePopup || m_PausePopup->transform()->childCount() < 2) return;
    engine::Transform* panel = m_PausePopup->transform()->GetChild(1);
    if (panel->childCount() >= 8) m_RemoveAdsBtn = engine::Ref<engine::GameObject>(panel->GetChild(7)->gameObject());
}

// Yes shows the disconnected panel (the logout itself waits for its continue button); no goes
// back to the settings.
void ScreenController::BindLogout() {
    for (const auto& panel : {m_ConfirmLogout, m_Disconnected})
        if (panel)
            if (auto* scaler = panel->GetComponentInChildren<AspectRatioScaler>(true)) scaler->UpdateRect();
    ConfirmLogout* confirm = m_ConfirmLogout ? m_ConfirmLogout->GetComponent<ConfirmLogout>() : nullptr;
    if (!confirm) return;
    // The popup keeps these actions, so they hold a reference that can be tested when the button
    // is pressed instead of a bare this pointer.
    engine::Ref<ScreenController> self(this);
    confirm->SetYesBtnAction([self] {
        if (!self) return;
        Layouts::ShowPopup(self->m_Disconnected.Get(), true);
        self->HideSettingPopup();
        Layouts::ShowPopup(self->m_ConfirmLogout.Get(), false);
    });
    confirm->SetNoBtnAction([self] {
        if (!self) return;
        self->ShowSettingPopup();
        Layouts::ShowPopup(self->m_Disconnected.Get(), false);
        Layouts::ShowPopup(self->m_ConfirmLogout.Get(), false);
    });
}

// The tab bar's parts by their places: child 2 holds the separator lines, child 3 the small
// tabs (every button below it); the selected tab's child 0 holds the icon and the dot, child 1
// the caption; its moving rect's children 0 and 1 are the end caps.
void ScreenController::MeasureTabBar() {
    // Leaving here keeps m_IsInit false, which turns OnClickTab and CheckNotiBigtab into no-ops;
    // the child lookups and the tab index used later rely on that.
    if (!m_Tab || m_Tab->childCount() < 4 || !m_BigTabRect || !m_BigTab) {
        engine::Debug::LogWarning("ScreenController: the tab bar lacks its parts");
        return;
    }
    engine::Transform* lines = m_Tab->GetChild(2);
    engine::Transform* small = m_Tab->GetChild(3);
    m_SmallTabParent = engine::Ref<engine::GameObject>(small->gameObject());
    m_SmallTabs = Layouts::ButtonsUnder(small);
    m_TabNum = static_cast<int>(m_SmallTabs.size());
    const float W = m_Tab->rect().width;
    auto* firstTab = m_SmallTabs.empty() ? nullptr : dynamic_cast<engine::RectTransform*>(m_SmallTabs[0]->transform());
    // With no small tabs, or a first one without a RectTransform, the width passed on to the slot
    // calculations is 0.
    const float w = firstTab ? firstTab->rect().width : 0.0f;
    const float B = m_BigTabRect->rect().width;
    m_BigTabPos = TabBarSlots::BigTabPositions(W, w, B, m_TabNum, m_BigTabRect->anchoredPosition().y);
    if (m_BigTab->childCount() >= 2) {
        engine::Transform* iconHolder = m_BigTab->GetChild(0);
        if (iconHolder->childCount() >= 1) m_BigTabImg = engine::Ref<engine::RectTransform>(
                                              dynamic_cast<engine::RectTransform*>(iconHolder->GetChild(0)));
        if (iconHolder->childCount() >= 2) m_NotiTab = engine::Ref<engine::GameObject>(iconHolder->GetChild(1)->gameObject());
        m_BigTabNameText = engine::Ref<engine::Text>(m_BigTab->GetChild(1)->gameObject()->GetComponent<engine::Text>());
    }
    // Read before any tab is selected, since OnClickTab animates this scale and returns to the
    // stored value each time.
    if (m_BigTabImg) m_BigIconStartScale = m_BigTabImg->localScale();
    // Emptied first so that measuring again would replace the lines instead of adding them a
    // second time.
    m_LineRect.clear();
    for (int k = 0; k < lines->childCount(); ++k)
        m_LineRect.emplace_back(dynamic_cast<engine::RectTransform*>(lines->GetChild(k)));
    auto* lineParent = dynamic_cast<engine::RectTransform*>(lines);
    m_LinePos = TabBarSlots::LinePositions(W, w, B, static_cast<int>(m_LineRect.size()),
                                           lineParent ? lineParent->anchoredPosition().y : 0.0f);
    if (m_BigTabRect->childCount() >= 2) {
        m_BigTabLeft = engine::Ref<engine::GameObject>(m_BigTabRect->GetChild(0)->gameObject());
        m_BigTabRight = engine::Ref<engine::GameObject>(m_BigTabRect->GetChild(1)->gameObject());
    }
    m_IsInit = true;
}

// Gives the width that makes the height 16:9 in portrait. For 1200 x 1920 the ratio is 1.6, inside
// the range, so the result is 1920 * 0.0625 * 9 = 1080. For 1536 x 2048 (1.333) and 1080 x 1920
// (1.778) the ratio lies outside and the result is 0. A zero or negative size also gives 0, which
// avoids the division.
int ScreenController::AspectFixWidth(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const float r = static_cast<float>(height) / static_cast<float>(width);
    if (!(r > 1.3666667f && r < 1.7666667f)) return 0;
    return static_cast<int>(static_cast<float>(height) * 0.0625f * 9.0f);
}

void ScreenController::FixAspect() {
    const int width = AspectFixWidth(engine::Screen::width(), engine::Screen::height());
    if (width == 0) return;
    // 0.5625 is 9 / 16, the same shape as the width computed above, so camera and window agree.
    if (engine::Camera* camera = engine::Camera::main()) camera->SetAspect(0.5625f);
    engine::Screen::SetResolution(width, engine::Screen::height(), true);
    StartRoutine(ReinitSwipeNextFrame(m_SwipeTab, engine::Ref<ScreenController>(this)));
}

void ScreenController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        if (Components::Continue) Components::Continue->continueCount = 0;
        GoInGame();
        SetBotPanel(true);
        // The bottom logo shows when no banner is due: the player's no-ads flag is set, or the
        // EnableBanner setting is off.
        SetActive(m_LogoBot, (m_UserData && m_UserData->IsNoAds) || !RemoteBool("EnableBanner", true));
        engine::Debug::Log(std::string("GameMode : ") + ModeName(Components::GameMode));
        ShowHeadUpPanel();
        SetActive(m_GoldenAimObj, Components::GameMode != Mode::Rapid);
        break;
    case GameEvent::TEST_SHOT_BALL: SetBotPanel(false); break;
    case GameEvent::TEST_NEXT_TURN: SetBotPanel(true); break;
    case GameEvent::CLICK_TAB_SHOP: OnClickTab(0); break;
    case GameEvent::CLICK_TAB_MISSION:
        OnClickTab(1);
        Analytics("Go_Tab_Mission");
        break;
    case GameEvent::CLICK_TAB_LEVEL:
        OnClickTab(2);
        Analytics("Go_Tab_Main_Menu");
        break;
    case GameEvent::CLICK_TAB_CHALLENGE:
        OnClickTab(3);
        Analytics("Go_Tab_Challenge");
        break;
    case GameEvent::CLICK_TAB_BALL:
    case GameEvent::CLICK_TAB_LB: OnClickTab(4); break;
    // The pause raised here is ended by CLICK_CLOSE_SETTING, not by HideSettingPopup. The logout
    // path calls HideSettingPopup directly and so raises no TEST_RESUME.
    case GameEvent::CLICK_SETTING:
        ShowSettingPopup();
        Raise(GameEvent::TEST_PAUSE);
        break;
    case GameEvent::CLICK_PAUSE:
        engine::Debug::Log("Click pause");
        ShowPausePopup();
        Raise(GameEvent::TEST_PAUSE);
        break;
    case GameEvent::CLICK_MENU:
        // Going to the menu raises no TEST_RESUME here, so the time scale is put back to normal
        // directly.
        engine::Time::SetTimeScale(1.0f);
        OnClickMenu();
        break;
    case GameEvent::CLICK_RETRY:
    case GameEvent::CLICK_MENU_LIFE_LOSE:
    case GameEvent::CLICK_RETRY_LIFE_LOSE: HidePausePopup(); break;
    case GameEvent::CLICK_CLOSE_SETTING:
        HideSettingPopup();
        Raise(GameEvent::TEST_RESUME);
        break;
    case GameEvent::CLICK_CLOSE_PAUSE:
        HidePausePopup();
        Raise(GameEvent::TEST_RESUME);
        break;
    case GameEvent::UPDATE_RUBY:
        // A missing or non-integer amount leaves the labels as they are, but the notice dot is
        // still checked again.
        if (!param.empty())
            if (const int* rubies = param[0].TryGet<int>()) UpdateRubyText(*rubies);
        CheckNotiBigtab(indexScreen);
        break;
    case GameEvent::CHECK_NOTI_CHALLENGE:
    case GameEvent::CHECK_NOTI_SHOP: CheckNotiBigtab(indexScreen); break;
    case GameEvent::CLOSE_POPUP_SHOP:
    case GameEvent::AFTER_BUY_SKILL: ReloadData(); break;
    case GameEvent::CLICK_SKILL_LIGHTNING: UseSkillLightning(); break;
    case GameEvent::CLICK_SKILL_UNDO: UseSkillUndo(); break;
    case GameEvent::CLICK_SKILL_ADDBALL: UseSkillAddBall(); break;
    case GameEvent::HIDE_REWARD_EFFECT:
        if (m_EffectReward) m_EffectReward->Hide();
        break;
    case GameEvent::ACTIVE_NO_ADS: ActiveNoAds(); break;
    case GameEvent::HIDE_LOGO_AFTER_LOADED_AD: ShowLogoForBanner(true); break;
    case GameEvent::SHOW_LOGO_AD_LOAD_FAIL: SetActive(m_LogoBot, true); break;
    case GameEvent::SHOW_REWARD_EFFECT:
        // Both values must be present with exactly these types; otherwise the event is ignored
        // without showing anything.
        if (param.size() >= 2 && m_EffectReward)
            if (const RewardType* type = param[0].TryGet<RewardType>())
                if (const int* amount = param[1].TryGet<int>()) m_EffectReward->Show(*type, *amount);
        break;
    case GameEvent::CLICK_LOG_OUT:
        Layouts::ShowPopup(m_ConfirmLogout.Get(), true);
        HideSettingPopup();
        Layouts::ShowPopup(m_Disconnected.Get(), false);
        break;
    case GameEvent::CLICK_RATE_US: RateUs(); break;
    case GameEvent::CLICK_SEND_MAIL: SendEmail(); break;
    case GameEvent::AFTER_REWARD_BUY_SKILL: AfterRewardBuySkill(param); break;
    case GameEvent::CLICK_PRE_PLAY_CLASSIC: Components::GameMode = Mode::Classic; break;
    case GameEvent::CLICK_PRE_PLAY_100: Components::GameMode = Mode::OneHundred; break;
    case GameEvent::CLICK_PRE_PLAY_PVP:
    case GameEvent::CLICK_PRE_PLAY_LEVEL: Components::GameMode = Mode::Level; break;
    case GameEvent::CLICK_PRE_PLAY_RAPID: Components::GameMode = Mode::Rapid; break;
    default: break;
    }
}

void ScreenController::ChooseTabBySwipeIndex(int index) {
    // An index outside 0 to 4, such as -1 or 5, falls back to the level tab instead of reading
    // past the table.
    const GameEvent event = index >= 0 && index < TAB_COUNT ? TAB_EVENTS[index] : GameEvent::CLICK_TAB_LEVEL;
    // Raised as an event instead of calling OnClickTab, so a swipe takes the same path as a press
    // on the tab and other listeners can hear it.
    if (m_EventController) m_EventController->RaiseEvent(event, Box(this), {false});
}

void ScreenController::OnClickTab(int indexTab) {
    // m_TabNum is the size of m_SmallTabs, so this check is what makes the indexing further down
    // valid. A refused index leaves indexScreen unchanged.
    if (!m_IsInit || indexTab < 0 || indexTab >= m_TabNum) return;
    // Every small tab is switched on first, which brings back the one hidden by the previous
    // selection without having to remember it.
    for (auto& tab : m_SmallTabs) SetActive(tab, true);
    indexScreen = indexTab;
    // The selected tab's place in the row of small tabs: the tab it stands for makes way.
    if (m_SmallTabParent) {
        engine::Transform* row = m_SmallTabParent->transform();
        // The placeholder is the first child without a Button. With the row A B _ C D E and tab 4
        // chosen, it moves to place 4, giving A B C D _ E; E is then hidden, so the gap stands
        // where E was. The loop stops at once because the move reorders the children it walks
        // over.
        for (int i = 0; i < row->childCount(); ++i)
            if (!row->GetChild(i)->gameObject()->GetComponent<engine::Button>()) {
                row->GetChild(i)->SetSiblingIndex(indexTab);
                break;
            }
    }
    SetActive(m_SmallTabs[static_cast<size_t>(indexTab)], false);
    if (m_BigTabImg) {
        for (int i = 0; i < m_BigTabImg->childCount(); ++i) m_BigTabImg->GetChild(i)->gameObject()->SetActive(i == indexTab);
        m_BigTabImg->SetLocalScale(m_BigIconStartScale);
    }
    // CheckNotiBigtab switches an end cap on but not off, so both must be cleared before it is
    // called; otherwise going from tab 0 to tab 4 would leave the left cap showing.
    SetActive(m_BigTabLeft, false);
    SetActive(m_BigTabRight, false);
    CheckNotiBigtab(indexTab);
    if (m_BigTabImg) {
        // An earlier pulse is ended first, or two tweens would write the same scale after quick
        // presses. The two Yoyo loops of 0.1 s go up to 1.2 times the start scale and back, so the
        // icon ends at its start size after 0.2 s.
        engine::Tweens::KillTarget(m_BigTabImg.Get());
        engine::Tweens::Scale(m_BigTabImg.Get(), m_BigIconStartScale * 1.2f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
    }
    // If the list of names is shorter than the tab row, the previous caption stays.
    if (m_BigTabNameText && static_cast<size_t>(indexTab) < m_BigTabName.size())
        m_BigTabNameText->SetText(m_BigTabName[static_cast<size_t>(indexTab)]);
    if (m_SwipeTab) m_SwipeTab->SetMixTabIndex(indexTab);
}

void ScreenController::CheckNotiBigtab(int indexTab) {
    if (!m_IsInit) return;
    // The dot is cleared before the cases, so tabs 2, 3 and 4 show none and a dot whose reason has
    // gone disappears on the next check.
    SetActiveNotiTab(false);
    switch (indexTab) {
    case 4: SetActive(m_BigTabRight, true); break;
    // The function is tested before it is called because calling an empty std::function throws.
    case 1: SetActiveNotiTab(m_IsNotiMission && m_IsNotiMission()); break;
    case 0:
        SetActive(m_BigTabLeft, true);
        SetActiveNotiTab(m_IsNotiShop && m_IsNotiShop());
        break;
    default: break;
    }
}

void ScreenController::SetActiveNotiTab(bool value) { SetActive(m_NotiTab, value); }

void ScreenController::GoInGame() {
    SetActive(m_IngameScreen, true);
    SetActive(m_MenuScreen, false);
    ReloadData();
}

void ScreenController::OnClickMenu() {
    SetActive(m_IngameScreen, false);
    SetActive(m_MenuScreen, true);
    HidePausePopup();
    // Without a swipe strip the start tab, 2, is chosen.
    ChooseTabBySwipeIndex(m_SwipeTab ? m_SwipeTab->MinTabIndex : START_TAB);
    ReloadData();
}

void ScreenController::ShowSettingPopup() { Layouts::ShowPopup(m_SettingPopup.Get(), true); }
void ScreenController::HideSettingPopup() { Layouts::ShowPopup(m_SettingPopup.Get(), false); }

void ScreenController::ShowPausePopup() {
    SetActive(m_RemoveAdsBtn, false);
    // The PvP popup is used only while a match is playing and the scene has such a popup; in other
    // cases the ordinary one opens.
    const bool pvp = Components::PvpComponent && Components::PvpComponent->isPlaying;
    Layouts::ShowPopup((pvp && m_PausePvpPopup ? m_PausePvpPopup : m_PausePopup).Get(), true);
}

// Hides both popups, since nothing records which of them ShowPausePopup opened.
void ScreenController::HidePausePopup() {
    Layouts::ShowPopup(m_PausePopup.Get(), false);
    Layouts::ShowPopup(m_PausePvpPopup.Get(), false);
}

void ScreenController::SetBotPanel(bool isBeforeShot) {
    // With endless balls the before-shot panel stays up even after a shot, because before is then
    // true whatever the argument says.
    const bool before = isBeforeShot || (Components::Level && Components::Level->isEndlessBall);
    SetActive(m_BeforeShot, before);
    SetActive(m_AfterShot, !before);
}

// A PvP match plays on the Level board; the match's own flag, cleared when it ends, says which.
void ScreenController::ShowHeadUpPanel() {
    const Mode mode = Components::GameMode;
    // PvP splits the Level case in two, so the Level panel and the PvP panel are not shown
    // together.
    const bool pvp = mode == Mode::Level && Components::PvpComponent && Components::PvpComponent->isPlaying;
    SetActive(m_TopPanel100Balls, mode == Mode::OneHundred);
    SetActive(m_TopPanelClassic, mode == Mode::Classic);
    SetActive(m_TopPanelPvpClonker, pvp);
    SetActive(m_TopPanelLevel, mode == Mode::Level && !pvp);
    SetActive(m_TopPanelRapid, mode == Mode::Rapid);
}

// Returns the address of the count inside the user data so that UseChargedSkill can lower it in
// place. The result is null without user data or for a reward that is not one of the three skills,
// and callers must test for that.
int32_t* ScreenController::SkillCount(RewardType skill) const {
    if (!m_UserData) return nullptr;
    switch (skill) {
    case RewardType::Lightning: return &m_UserData->LightningSkillCount;
    case RewardType::AddBall: return &m_UserData->AddBallSkillCount;
    case RewardType::Undo: return &m_UserData->UndoSkillCount;
    default: return nullptr;
    }
}

// Until the economy's buy-skill popup is in the scene, its open event stands for it; the event
// carries no parameters.
void ScreenController::ShowBuySkill(RewardType) { Raise(GameEvent::OPEN_POPUP_BUY_SKILL); }

// A charge is taken only when the skill can act now; a skill that cannot act does nothing.
void ScreenController::UseChargedSkill(RewardType skill, GameEvent skillEvent,
                                       bool (SkillController::*canAct)() const, bool tutorialFree) {
    // Tested before the count, so a player with no charges is offered the purchase only at a
    // moment when the skill could act.
    if (m_Skills && !(m_Skills.Get()->*canAct)()) return;
    // During a running tutorial a skill marked tutorialFree goes ahead even with a count of 0, and
    // the count is left untouched.
    const bool free = tutorialFree && Systems::Tutorial && Systems::Tutorial->IsRunTutorial();
    int32_t* count = SkillCount(skill);
    if (!free) {
        // Missing user data counts as having no charges and also leads to the buy popup.
        if (!count || *count <= 0) {
            ShowBuySkill(skill);
            ReloadData();
            return;
        }
        // Taken before the skill's event is raised, so its handlers already see the lower count.
        // From 1 it goes to 0, and the ReloadData at the end then swaps the number for the price.
        --*count;
    }
    // Undoing a shot brings back the state before it, so the before-shot panel returns as well.
    if (skill == RewardType::Undo) SetBotPanel(true);
    Raise(skillEvent);
    ReloadData();
}

void ScreenController::UseSkillLightning() {
    UseChargedSkill(RewardType::Lightning, GameEvent::SKILL_LIGHTNING, &SkillController::CanLightning, true);
}

void ScreenController::UseSkillAddBall() {
    UseChargedSkill(RewardType::AddBall, GameEvent::SKILL_ADD_BALLS, &SkillController::CanAddBalls, true);
}

void ScreenController::UseSkillUndo() {
    // The false makes undo cost a charge during the tutorial too, unlike the other two skills.
    UseChargedSkill(RewardType::Undo, GameEvent::SKILL_UNDO_SHOT, &SkillController::CanUndo, false);
}

// Shows either the count or the price for each skill: 3 gives the text "3" with the price hidden,
// 0 hides the text and shows the price. Without user data the value is 0, so the prices show. The
// labels and skills arrays are paired by position and must keep the same order.
void ScreenController::ReloadData() {
    const std::pair<engine::Text*, engine::GameObject*> labels[] = {
        {m_LightningCount.Get(), m_LightningPrice.Get()},
        {m_AddBallCount.Get(), m_AddBallPrice.Get()},
        {m_UndoCount.Get(), m_UndoPrice.Get()}};
    const RewardType skills[] = {RewardType::Lightning, RewardType::AddBall, RewardType::Undo};
    for (int i = 0; i < 3; ++i) {
        const int32_t* count = SkillCount(skills[i]);
        const int value = count ? *count : 0;
        if (engine::Text* text = labels[i].first) {
            text->SetText(std::to_string(value));
            text->gameObject()->SetActive(value > 0);
            // A count drawn on a badge of its own goes with it.
            engine::Transform* badge = text->transform()->parent();
            // A parent that also has a Button is left alone, because hiding it would take away the
            // control itself and not just the number's background.
            if (badge && badge->gameObject()->GetComponent<engine::Image>() &&
                !badge->gameObject()->GetComponent<engine::Button>())
                badge->gameObject()->SetActive(value > 0);
        }
        if (engine::GameObject* price = labels[i].second) price->SetActive(value <= 0);
    }
}

void ScreenController::UpdateRubyText(int value) {
    const std::string text = RubyFormat::GetRubyFormat(value);
    if (m_UserRubyMenu) m_UserRubyMenu->SetText(text);
    if (m_UserRubyIngame) m_UserRubyIngame->SetText(text);
}

void ScreenController::ActiveNoAds() { SetActive(m_RemoveAdsBtn, false); }

void ScreenController::ShowLogoForBanner(bool bannerLoaded) {
    const bool noAds = m_UserData && m_UserData->IsNoAds;
    // The logo gives way only when all three hold: a banner has loaded, the no-ads flag is not set
    // and EnableBanner is on. If any one fails, the logo shows.
    SetActive(m_LogoBot, !(bannerLoaded && !noAds && RemoteBool("EnableBanner", true)));
}

void ScreenController::AfterRewardBuySkill(const Params& param) {
    if (param.size() < 2) return;
    // Both values are checked before anything is raised or paid, so a malformed event neither
    // shows a reward nor grants one.
    const RewardType* type = param[0].TryGet<RewardType>();
    const int* amount = param[1].TryGet<int>();
    if (!type || !amount) return;
    Raise(GameEvent::SHOW_REWARD_EFFECT, {*type, *amount});
    // Paid before AFTER_BUY_SKILL is raised, because this class answers that event with
    // ReloadData, which would otherwise draw the old count.
    if (m_UserData) m_UserData->ClaimReward(*type, *amount);
    Raise(GameEvent::AFTER_BUY_SKILL);
    Raise(GameEvent::LOG_BUY_SKILL, {*type, *amount});
}

void ScreenController::RateUs() {
    // The market scheme belongs to Android's store app, so other platforms do nothing here.
    if (!engine::Platform::IsAndroid()) return;
    engine::UrlOpener::Open("market://details?id=" + m_ApplicationId);
}

void ScreenController::SendEmail() {
    // The subject contains spaces, which may not stand raw in a mailto link; escaping turns each
    // into "%20".
    const std::string subject = MyEscapeURL(engine::Platform::IsAndroid() ? "Pellvane Android Support"
                                                                          : "Pellvane IOS Support");
    const std::string body = MyEscapeURL("");
    engine::UrlOpener::Open("mailto:" + m_SupportMail + "?subject=" + subject + "&body=" + body);
}

// Form-style escaping (a space becomes "+"), then every "+" written as "%20".
std::string ScreenController::MyEscapeURL(const std::string& url) {
    std::string out;
    // Read as unsigned because std::isalnum is undefined for negative values. Text is escaped byte
    // by byte, so a two-byte UTF-8 letter such as C3 A9 becomes "%C3%A9".
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Four characters hold the percent sign, two hex digits and the terminating zero; "&",
            // for example, becomes "%26".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

void ScreenController::Raise(GameEvent gameEvent, const Params& param) {
    // Without a controller, as before BehaviourStart, the event is dropped silently.
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

// The scene's hub, when it has one (looking it up never makes one).
void ScreenController::Analytics(const std::string& name) {
    // The hub is looked up on each call and not kept, so no pointer to it can go stale; without a
    // hub the name is not recorded.
    if (auto* hub = engine::World::Current().FindObjectOfType<ServicesManager>()) hub->PushEvent(name, 1.0f);
}

} // namespace Nalvo2
