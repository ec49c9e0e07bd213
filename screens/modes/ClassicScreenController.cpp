/*
 * Turns game events into the state of the Classic screen: menu label, in-game counters and result
 * panels. OnEventRaise runs each event through two switches, the first for every event and the
 * second only while m_IsActive is set. The turn counts live in the shared progress record, where
 * UpdateTurnUIIngame raises the best, so the game-over panel and the menu label just read them.
 * BehaviourStart has to come first, as it stores the event controller and prepares both panels.
 */
#include "screens/modes/ClassicScreenController.h"

#include "core/helpers/StringHelper.h"
#include "core/systems/Systems.h"
#include "core/ui_effects/GeneralTween.h"
#include "events/progress/ProgressSystems.h"
#include "screens/modes/ClassicResultUI.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"

namespace Nalvo2 {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool value) {
    if (obj) obj->SetActive(value);
}

void SetPanel(ClassicResultUI* panel, bool value) {
    if (panel) panel->gameObject()->SetActive(value);
}

} // namespace

std::string ClassicScreenController::TurnLabel(int best) { return std::to_string(best) + (best < 2 ? " turn" : " turns"); }

void ClassicScreenController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    SetActive(m_Screen, true);
    SetActive(m_TopPanel, false);
    // Prepares both panels, so either can be shown later and both receive ruby updates.
    for (ClassicResultUI* panel : {m_Result, m_ResultAd})
        if (panel) panel->Init();
    m_MrecAd = 0;
}

// The flag is changed in the first switch and tested after it, so an event that picks another mode
// is already ignored by the second switch in the same call.
void ClassicScreenController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::CLICK_TAB_SHOP:
    case GameEvent::CLICK_TAB_MISSION:
    case GameEvent::CLICK_TAB_LEVEL:
    case GameEvent::CLICK_TAB_BALL:
    case GameEvent::CLICK_TAB_LB:
    case GameEvent::CLICK_PRE_PLAY_100:
    case GameEvent::CLICK_PRE_PLAY_PVP: m_IsActive = false; break;
    case GameEvent::CLICK_TAB_CHALLENGE: OnClickThisTab(); break;
    // Going to the menu leaves m_IsActive as it was; only choosing another tab or mode clears it.
    case GameEvent::CLICK_MENU:
        OnClickMenu();
        StopTweenPlayBtn();
        break;
    case GameEvent::TEST_START_NEW: StopTweenPlayBtn(); break;
    case GameEvent::UPDATE_RUBY:
        // An event whose first parameter is not an int changes nothing.
        if (auto ruby = TryParam<int>(param, 0))
            for (ClassicResultUI* panel : {m_Result, m_ResultAd})
                if (panel) panel->UpdateRuby(*ruby);
        break;
    case GameEvent::SET_FONT_SIZE_BTN_PLAY:
        if (auto size = TryParam<int>(param, 0); size && m_PlayTxt) m_PlayTxt->SetFontSize(*size);
        break;
    case GameEvent::CLICK_PRE_PLAY_CLASSIC: m_IsActive = true; break;
    default: break;
    }
    if (!m_IsActive) return;
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnPlayClassic();
        ShowInGame();
        break;
    case GameEvent::TEST_NEXT_TURN:
        if (!m_GameProgress) break;
        // The count goes up before the counters are refreshed and the weekly event is told, so
        // both see the new value. With last 11 and best 11, this turn makes last 12, and
        // UpdateTurnUIIngame then lifts best to 12.
        ++m_GameProgress->LastTurnClassic;
        UpdateTurnUIIngame();
        if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnPassTurnClassic(m_GameProgress->LastTurnClassic);
        break;
    case GameEvent::TEST_GAME_OVER: ShowGameOver(false); break;
    case GameEvent::CLICK_PAUSE: OnClickThisTab(); break;
    case GameEvent::CLICK_PLAY_CLASSIC:
    case GameEvent::CLICK_RETRY:
        // Only the running count restarts. The refresh that follows cannot lower the best, which
        // is replaced only by a larger count.
        if (m_GameProgress) m_GameProgress->LastTurnClassic = 0;
        UpdateTurnUIIngame();
        break;
    case GameEvent::ACTIVE_NO_ADS: ActiveNoAds(); break;
    default: break;
    }
}

// Also runs on pause, so a best raised during the game reaches the menu label before the player is
// back there.
void ClassicScreenController::OnClickThisTab() {
    if (m_BestTurnMenu && m_GameProgress) m_BestTurnMenu->SetText(TurnLabel(m_GameProgress->BestTurnClassic));
}

void ClassicScreenController::OnClickMenu() {
    // CLICK_MENU is handled in the first switch, ahead of the common test, so this method needs
    // its own check of the flag.
    if (!m_IsActive) return;
    SetActive(m_TopPanel, false);
    SetPanel(m_Result, false);
    SetPanel(m_ResultAd, false);
    for (ClassicResultUI* panel : {m_Result, m_ResultAd})
        if (panel) panel->StopAllTween();
}

void ClassicScreenController::ShowInGame() {
    SetPanel(m_Result, false);
    SetPanel(m_ResultAd, false);
    SetActive(m_TopPanel, true);
    for (ClassicResultUI* panel : {m_Result, m_ResultAd})
        if (panel) panel->StopAllTween();
}

// Keeps the best at or above the last count and writes both texts after that, so the screen does
// not show a current count above the best.
void ClassicScreenController::UpdateTurnUIIngame() {
    if (!m_GameProgress) return;
    GameProgressData& progress = *m_GameProgress;
    if (progress.LastTurnClassic > progress.BestTurnClassic) progress.BestTurnClassic = progress.LastTurnClassic;
    if (m_BestTurn) m_BestTurn->SetText(StringHelper::GetNumber(progress.BestTurnClassic));
    if (m_CurrentTurn) m_CurrentTurn->SetText(StringHelper::GetNumber(progress.LastTurnClassic));
}

// The advert switch stays 0, so the plain panel shows; the device's reachability is not asked.
bool ClassicScreenController::IsHaveAd() const { return m_MrecAd != 0 && !(m_UserData && m_UserData->IsNoAds); }

void ClassicScreenController::ShowGameOver(bool isReshow) {
    if (!m_IsActive) return;
    // Without an advert panel the plain one is used, even when IsHaveAd says yes.
    const bool isHaveAd = IsHaveAd() && m_ResultAd;
    ClassicResultUI* panel = isHaveAd ? m_ResultAd : m_Result;
    // The panel is switched on before it is filled and its tweens start; without a progress record
    // there is nothing to fill it with and it stays as it was.
    if (panel && m_GameProgress) {
        panel->gameObject()->SetActive(true);
        panel->Show(m_GameProgress->BestTurnClassic, m_GameProgress->LastTurnClassic, isReshow);
        panel->ShowRemoveAdsBtn(false);
    }
    // Raised even when no panel could be shown, so listeners still learn that the game ended and
    // whether this is a reshow.
    if (m_EventController)
        m_EventController->RaiseEvent(GameEvent::UPDATE_REWARD_PROGRESS, Box(this), {false, isHaveAd, isReshow});
}

void ClassicScreenController::ActiveNoAds() {
    for (ClassicResultUI* panel : {m_Result, m_ResultAd})
        if (panel) panel->ShowRemoveAdsBtn(false);
    // Swaps panels only if the advert one is on screen. ShowGameOver chooses again through
    // IsHaveAd, so the plain panel comes up once the user record has IsNoAds set; that has to be
    // done before this event arrives.
    if (m_ResultAd && m_ResultAd->gameObject()->activeSelf()) {
        m_ResultAd->gameObject()->SetActive(false);
        ShowGameOver(true);
    }
}

void ClassicScreenController::StopTweenPlayBtn() {
    GeneralTween::StopTween(m_PlayBtnTween, true);
    m_PlayBtnTween = {};
}

} // namespace Nalvo2
