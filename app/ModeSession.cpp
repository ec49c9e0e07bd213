/*
 * Starts one game of the chosen mode, follows it through the events it hears, and turns key
 * presses back into events. BehaviourStart raises the tab and play events; after that OnEventRaise
 * moves the phase, apart from the Idle that a retry sets. Each update reads the keys before it
 * draws, so a phase changed by a key can show in the same frame. Scores come from the shared
 * Records() and the text objects from CurrentBoard().
 */
#include "app/ModeSession.h"

#include <string>

#include "app/BoardScene.h"
#include "app/SceneRecords.h"
#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "engine/input/Input.h"
#include "gameplay/modes/ClassicController.h"
#include "gameplay/modes/EndlessModeController.h"
#include "gameplay/modes/GameController.h"
#include "gameplay/modes/OneHundredBallController.h"
#include "screens/modes/ClassicScreenController.h"
#include "screens/tutorial/TutorialSystem.h"

namespace app {

using Nalvo2::GameEvent;

namespace {

constexpr int MAX_CONTINUES = 3; // continue offers one Classic game takes at most

// One line built from the progress record, the Rapid one with its noun in the singular for exactly
// 1: "1 drop", but "0 drops" and "2 drops". A mode without a case here gives empty text.
std::string ScoreText(PlayMode mode) {
    const Nalvo2::GameProgressData& progress = Records().gameProgress;
    switch (mode) {
    case PlayMode::Classic:
        return "Classic   turn " + std::to_string(progress.LastTurnClassic) + "   best " +
               std::to_string(progress.BestTurnClassic);
    case PlayMode::Balls100:
        return "100 Balls   " + std::to_string(progress.ScoreBalls100) + " pts   best " +
               std::to_string(progress.BestScore100);
    case PlayMode::Rapid:
        return "Rapid   " + std::to_string(progress.LastTurnRapid) +
               (progress.LastTurnRapid == 1 ? " drop" : " drops") + "   best " + std::to_string(progress.BestTurnRapid);
    default: return "";
    }
}

} // namespace

void ModeSession::BehaviourStart(Nalvo2::EventController* eventController) {
    // Stored first, because Raise does nothing without a controller and the two events below would
    // be lost.
    m_EventController = eventController;
    m_Mode = ParsePlayMode(options.mode).value_or(PlayMode::Classic);
    BoardParts& board = CurrentBoard();
    // Decided once, here: a classic screen with its turn counter bound stands for the head-up
    // panels of whichever mode is played.
    m_HasHeadUp = board.classicScreen && board.classicScreen->m_CurrentTurn;
    // The seed goes in before the play event below, so the game that event starts can already draw
    // from it. Controllers the board lacks are skipped.
    if (options.seed) {
        if (board.classic) board.classic->SetSeedSource(*options.seed);
        if (board.balls100) board.balls100->SetSeedSource(*options.seed);
        if (board.rapid) board.rapid->SetSeedSource(*options.seed);
    }
    if (Nalvo2::TutorialSystem* tutorial = Nalvo2::Systems::Tutorial.get()) {
        tutorial->EndTutorial();
        tutorial->SetDoneTutorialHand();
    }
    // The challenge tab holds the three modes; its play buttons pick one.
    Raise(GameEvent::CLICK_TAB_CHALLENGE);
    Raise(PrePlayEvent(m_Mode));
}

void ModeSession::OnEventRaise(GameEvent gameEvent, const Nalvo2::Box&, const Nalvo2::Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW: m_Phase = Phase::Playing; break;
    // An offer counts only during play: after a win or a game over it must not turn Over back into
    // Lost, which would let C continue a finished game.
    case GameEvent::SHOW_CONTINUE:
        if (m_Phase == Phase::Playing) m_Phase = Phase::Lost;
        break;
    case GameEvent::CONTINUE_AFTER_LOSE: m_Phase = Phase::Playing; break;
    case GameEvent::TEST_WIN:
        m_Phase = Phase::Over;
        m_Won = true;
        break;
    case GameEvent::TEST_GAME_OVER:
        m_Phase = Phase::Over;
        m_Won = false;
        break;
    // A new game or a retry gives the continues back. CONTINUE_AFTER_LOSE is not in this list, so
    // the limit spans the whole game and not each loss.
    case GameEvent::CLICK_PLAY_CLASSIC:
    case GameEvent::CLICK_PLAY_100:
    case GameEvent::CLICK_PLAY_RAPID:
    case GameEvent::CLICK_RETRY: m_Continues = 0; break;
    default: break;
    }
}

void ModeSession::BehaviourUpdate() {
    ReadKeys();
    ShowState();
}

// C takes the place of the continue offer after a Classic loss, R of the result panels' retry
// (after a loss that is not continued, the game is over first).
void ModeSession::ReadKeys() {
    using engine::Input;
    using engine::Key;
    const std::vector<Nalvo2::ContinueConfig>& offers = Records().continueConfigs;
    // Counted before the event is raised: with a limit of 3 the fourth press in one game does
    // nothing. The check for an empty list guards the front() below, since the list stays empty
    // when its configs can't be loaded.
    if (Input::GetKeyDown(Key::C) && m_Phase == Phase::Lost && m_Continues < MAX_CONTINUES && !offers.empty()) {
        ++m_Continues;
        Raise(GameEvent::CONTINUE_AFTER_LOSE, {offers.front()});
    }
    if (Input::GetKeyDown(Key::R) && (m_Phase == Phase::Lost || m_Phase == Phase::Over)) {
        if (m_Phase == Phase::Lost) Raise(GameEvent::TEST_GAME_OVER);
        // Idle is set before the retry is raised, so that a TEST_START_NEW arriving during the
        // raise leaves the phase at Playing instead of being overwritten.
        m_Phase = Phase::Idle;
        Raise(GameEvent::CLICK_RETRY);
    }
}

void ModeSession::ShowState() {
    const BoardParts& board = CurrentBoard();
    const std::string score = ScoreText(m_Mode);
    const std::pair<Phase, std::string> now{m_Phase, score};
    // Texts are set only when the phase or the score line differs from what was last shown.
    // m_Shown starts empty, so the first update always writes.
    if (m_Shown == now) return;
    m_Shown = now;
    // The mode's numbers are on its head-up panel; without the shell's layouts they show here.
    if (board.levelText) board.levelText->SetText(m_HasHeadUp ? "" : score);
    if (board.scoreText) board.scoreText->SetText("");
    if (!board.stateText) return;
    switch (m_Phase) {
    case Phase::Lost: board.stateText->SetText("The bricks reached the bottom\nC: continue   R: retry"); break;
    case Phase::Over:
        // The mode's result panel tells it when the shell's layouts are there.
        board.stateText->SetText(m_HasHeadUp ? "" : std::string(m_Won ? "Cleared!" : "Game over") + "\nR: play again");
        break;
    default: board.stateText->SetText(""); break;
    }
}

void ModeSession::Raise(GameEvent gameEvent, const Nalvo2::Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Nalvo2::Box(this), param);
}

} // namespace app
