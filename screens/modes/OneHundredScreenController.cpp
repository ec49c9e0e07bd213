/*
 * Drives the 100 Balls screen from game events. Scores reach OnTotalScore, through a callback set
 * when the challenge tab is clicked or as a plain reset to 0, and are written to both the live
 * text and the progress record. When the game is decided, ShowGameOver reads that record, fills
 * the panel and reports to the reward progress and the weekly event. Two conditions guard the
 * work: the current game mode for in-game events, and m_IsActive inside the methods that switch
 * panels.
 */
#include "screens/modes/OneHundredScreenController.h"

#include "core/components/Components.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/systems/Systems.h"
#include "core/ui_effects/GeneralTween.h"
#include "events/progress/ProgressSystems.h"
#include "screens/modes/OneHundredResultUI.h"
#include "services/records/GameProgressData.h"

namespace Nalvo2 {
namespace {

void SetPanel(OneHundredResultUI* panel, bool value) {
    if (panel) panel->gameObject()->SetActive(value);
}

} // namespace

void OneHundredScreenController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    if (m_Screen) m_Screen->SetActive(true);
    if (m_TopPanel) m_TopPanel->SetActive(false);
    for (OneHundredResultUI* panel : {m_Result, m_ResultAds})
        if (panel) panel->Init();
    m_MrecAd = 0;
}

// The first switch runs in every mode, because tab, menu, ruby and font events matter outside a
// game as well. The second runs only when the game mode is 100 Balls.
void OneHundredScreenController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::CLICK_TAB_SHOP:
    case GameEvent::CLICK_TAB_MISSION:
    case GameEvent::CLICK_TAB_LEVEL:
    case GameEvent::CLICK_TAB_BALL:
    case GameEvent::CLICK_TAB_LB:
    case GameEvent::CLICK_PRE_PLAY_CLASSIC:
    case GameEvent::CLICK_PRE_PLAY_PVP: m_IsActive = false; break;
    case GameEvent::CLICK_TAB_CHALLENGE: OnClickThisTab(); break;
    case GameEvent::CLICK_MENU:
        OnClickMenu();
        StopPlayTween();
        break;
    case GameEvent::TEST_START_NEW: StopPlayTween(); break;
    case GameEvent::UPDATE_RUBY:
        if (auto ruby = TryParam<int>(param, 0))
            for (OneHundredResultUI* panel : {m_Result, m_ResultAds})
                if (panel) panel->UpdateRuby(*ruby);
        break;
    case GameEvent::SET_FONT_SIZE_BTN_PLAY:
        if (auto size = TryParam<int>(param, 0); size && m_PlayTxt) m_PlayTxt->SetFontSize(*size);
        break;
    case GameEvent::CLICK_PRE_PLAY_100: m_IsActive = true; break;
    default: break;
    }
    // This tests the mode of the game being played, not m_IsActive, so CLICK_PLAY_100 can still
    // set the flag when no pre-play event did.
    if (Components::GameMode != Mode::OneHundred) return;
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnPlay100balls();
        ShowInGame();
        // Clears the text and the stored score together, so a new game does not start with the
        // last game's points.
        OnTotalScore(0);
        break;
    case GameEvent::TEST_GAME_OVER:
        // Set before ShowGameOver, which reads it to decide whether the weekly event hears of a
        // clear.
        m_IsWin = false;
        ShowGameOver(false);
        break;
    case GameEvent::TEST_WIN:
        m_IsWin = true;
        ShowGameOver(false);
        break;
    case GameEvent::SKILL_UNDO_SHOT:
        // Undoing the shot also takes back its points: the hit point system starts afresh, and the
        // shown and stored scores return to 0.
        if (Systems::HitPoint) Systems::HitPoint->StartNew();
        OnTotalScore(0);
        break;
    case GameEvent::CLICK_PLAY_100: m_IsActive = true; break;
    case GameEvent::ACTIVE_NO_ADS:
        for (OneHundredResultUI* panel : {m_Result, m_ResultAds})
            if (panel) panel->ShowRemoveAdsBtn(false);
        break;
    default: break;
    }
}

void OneHundredScreenController::OnClickThisTab() {
    // Until the challenge tab is clicked, this class receives no live scores. The callback keeps a
    // bare pointer to this controller, which therefore has to outlive its use by the hit point
    // system.
    if (Systems::HitPoint) Systems::HitPoint->OnTotalScore = [this](int score) { OnTotalScore(score); };
    if (m_BestScore && m_GameProgress) m_BestScore->SetText(BestLabel(m_GameProgress->BestScore100));
}

// The stored copy is what ShowGameOver later reads, so the result shows the last score that came
// through here.
void OneHundredScreenController::OnTotalScore(int score) {
    if (m_Score) m_Score->SetText(std::to_string(score));
    if (m_GameProgress) m_GameProgress->ScoreBalls100 = score;
}

void OneHundredScreenController::OnClickMenu() {
    if (!m_IsActive) return;
    if (m_TopPanel) m_TopPanel->SetActive(false);
    SetPanel(m_Result, false);
    SetPanel(m_ResultAds, false);
    // Rewritten here because the best score may have changed since the tab was opened.
    if (m_BestScore && m_GameProgress) m_BestScore->SetText(BestLabel(m_GameProgress->BestScore100));
    for (OneHundredResultUI* panel : {m_Result, m_ResultAds})
        if (panel) panel->StopAllTween();
}

void OneHundredScreenController::ShowInGame() {
    // Panels and top bar are left alone unless the mode was chosen, though the caller resets the
    // score either way.
    if (!m_IsActive) return;
    SetPanel(m_Result, false);
    SetPanel(m_ResultAds, false);
    if (m_TopPanel) m_TopPanel->SetActive(true);
    for (OneHundredResultUI* panel : {m_Result, m_ResultAds})
        if (panel) panel->StopAllTween();
}

void OneHundredScreenController::ShowGameOver(bool isReshow) {
    if (!m_IsActive) return;
    // With no progress record the result counts as 0, and the panel and the reports still go
    // ahead.
    const int score = m_GameProgress ? m_GameProgress->ScoreBalls100 : 0;
    if (m_Result) {
        m_Result->gameObject()->SetActive(true);
        m_Result->Show(score, isReshow);
        m_Result->ShowRemoveAdsBtn(false);
    }
    if (m_EventController)
        m_EventController->RaiseEvent(GameEvent::UPDATE_REWARD_PROGRESS, Box(this), {false, false, isReshow});
    if (Systems::WeeklyEvent) {
        // A clear is reported only for a win, while the score is reported after a loss too, since
        // a target score can be reached without clearing the board.
        if (m_IsWin) Systems::WeeklyEvent->OnClear100balls();
        Systems::WeeklyEvent->OnReachTargetScore100Balls(score);
    }
}

void OneHundredScreenController::StopPlayTween() {
    GeneralTween::StopTween(m_PlayBtnTween, true);
    m_PlayBtnTween = {};
}

} // namespace Nalvo2
