/*
 * Opens the clear or the fail panel when a Level game ends and closes both when the player moves
 * on. OnEventRaise steers this with one flag, m_Playing, which is set at a game's start and
 * dropped at its end. The figures are read from the shared records at the moment a panel opens, so
 * the records must be up to date before the event arrives here.
 */
#include "screens/level/LevelResults.h"

#include "core/components/Components.h"
#include "gameplay/levels/ListLevelsData.h"
#include "screens/look/Layouts.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"

namespace Nalvo2 {

void LevelResults::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        HideAll();
        // The mode is read once, at the start; a game in another mode leaves the flag false, and
        // its end opens no panel.
        m_Playing = Components::GameMode == Mode::Level;
        break;
    case GameEvent::TEST_WIN:
        if (m_Playing) ShowClear();
        // Dropping the flag lets a game end only once: a game over raised after the win opens
        // nothing.
        m_Playing = false;
        break;
    case GameEvent::TEST_GAME_OVER:
        if (m_Playing) ShowFail();
        m_Playing = false;
        break;
    case GameEvent::CLICK_MENU:
    case GameEvent::CLICK_RETRY:
    case GameEvent::CLICK_NEXT_LEVEL:
        m_Playing = false;
        HideAll();
        break;
    case GameEvent::UPDATE_RUBY:
        // An event without a number is ignored. Hidden panels are updated too.
        if (const int* rubies = param.empty() ? nullptr : param[0].TryGet<int>()) {
            if (m_LevelClear) m_LevelClear->UpdateRuby(*rubies);
            if (m_LevelFail) m_LevelFail->UpdateRuby(*rubies);
        }
        break;
    default: break;
    }
}

// The index counts from 0, so index 4 shows as level 5.
int LevelResults::LevelNumber() const { return m_Levels ? m_Levels->currentIndex + 1 : 1; }

int LevelResults::Rubies() const { return m_UserData ? m_UserData->Ruby : 0; }

void LevelResults::ShowClear() {
    if (!m_LevelClear) return;
    const int score = m_GameProgress ? m_GameProgress->NewScore : 0;
    const int stars = m_GameProgress ? m_GameProgress->StarLevel : 1;
    Layouts::ShowPopup(m_ClearPopup.Get(), true);
    m_LevelClear->UpdateRuby(Rubies());
    m_LevelClear->Show(LevelNumber(), score, stars);
}

void LevelResults::ShowFail() {
    if (!m_LevelFail) return;
    Layouts::ShowPopup(m_FailPopup.Get(), true);
    m_LevelFail->UpdateRuby(Rubies());
    m_LevelFail->Show(LevelNumber(), m_GameProgress ? m_GameProgress->NewScore : 0);
}

// Only an open popup is closed, but the tweens are stopped either way.
void LevelResults::HideAll() {
    if (IsClearShown()) Layouts::ShowPopup(m_ClearPopup.Get(), false);
    if (IsFailShown()) Layouts::ShowPopup(m_FailPopup.Get(), false);
    if (m_LevelClear) m_LevelClear->StopAllTween();
    if (m_LevelFail) m_LevelFail->StopAllTween();
}

} // namespace Nalvo2
