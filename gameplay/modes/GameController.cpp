/*
 * Switches between the board modes and turns play requests into a new game. A CLICK_PRE_PLAY event
 * makes the mode's object active, hands its records to the balls, the aim and the skills, and then
 * raises a start event of its own. That start event, like a retry or a next level, is answered in
 * the same switch by the IE_NewGame routine, which shows the walls and tells the listeners to
 * build the board. The time scale and the state text follow the test events, so other classes can
 * drive them through the bus.
 */
#include "gameplay/modes/GameController.h"

#include "core/components/Components.h"
#include "core/systems/Systems.h"
#include "engine/log/RequiredFields.h"
#include "engine/object/Time.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/balls/BallController.h"
#include "gameplay/modes/LevelController.h"
#include "screens/tutorial/TutorialSystem.h"

namespace Nalvo2 {
namespace {

// Lets an unset reference pass through as null, which SetActive ignores, so a mode without a
// controller needs no branch at the call sites.
engine::GameObject* ObjectOf(engine::Component* component) { return component ? component->gameObject() : nullptr; }

} // namespace

void GameController::BehaviourStart(EventController* eventController) {
    engine::CheckRequiredFields(
        "GameController",
        {GLIMMER_REQUIRED(m_LevelModeData), GLIMMER_REQUIRED(m_ClassicModeData), GLIMMER_REQUIRED(m_Balls100ModeData),
         GLIMMER_REQUIRED(m_RapidModeData), GLIMMER_REQUIRED(m_Level), GLIMMER_REQUIRED(m_BallController),
         GLIMMER_REQUIRED(m_BallLineController), GLIMMER_REQUIRED(m_SkillController), GLIMMER_REQUIRED(m_Walls),
         GLIMMER_REQUIRED(m_ParentHitPoint), GLIMMER_REQUIRED(m_ParentObs)});
    SetStateText("");
    // Level is switched off here and on again below, so an object that was already active is
    // deactivated once before it ends up active.
    SetActive(ObjectOf(m_Level.Get()), false);
    SetActive(ObjectOf(m_Classic.Get()), false);
    SetActive(ObjectOf(m_OneHundredBall.Get()), false);
    m_Event = eventController;
    SetActive(ObjectOf(m_Level.Get()), true);
    SetActive(ObjectOf(m_Classic.Get()), false);
    SetActive(ObjectOf(m_OneHundredBall.Get()), false);
    SetActive(m_Walls.Get(), false);
}

void GameController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    // Opening the tab only prepares the mode; the game itself waits for CLICK_PLAY_LEVEL, which
    // relies on the records set here.
    case GameEvent::CLICK_TAB_LEVEL:
        ActivateMode(ModeSlot::Level);
        SetActive(m_Pvp.Get(), false);
        SetModeData(m_LevelModeData);
        break;
    case GameEvent::CLICK_TAB_CHALLENGE: SetActive(m_Pvp.Get(), true); break;
    // The mode is activated before CLICK_PLAY_CLASSIC goes out, because an inactive controller
    // would not receive it. The 100 and Rapid cases keep the same order.
    case GameEvent::CLICK_PRE_PLAY_CLASSIC:
        ActivateMode(ModeSlot::Classic);
        SetActive(m_Pvp.Get(), false);
        SetModeData(m_ClassicModeData);
        Raise(GameEvent::CLICK_PLAY_CLASSIC);
        break;
    case GameEvent::CLICK_PRE_PLAY_100:
        ActivateMode(ModeSlot::OneHundred);
        SetActive(m_Pvp.Get(), false);
        SetModeData(m_Balls100ModeData);
        Raise(GameEvent::CLICK_PLAY_100);
        break;
    case GameEvent::CLICK_PRE_PLAY_RAPID:
        ActivateMode(ModeSlot::Rapid);
        SetActive(m_Pvp.Get(), false);
        SetModeData(m_RapidModeData);
        Raise(GameEvent::CLICK_PLAY_RAPID);
        break;
    // PvP runs on the Level controller with the Level records.
    case GameEvent::CLICK_PRE_PLAY_PVP:
        ActivateMode(ModeSlot::Level);
        SetModeData(m_LevelModeData);
        Raise(GameEvent::START_PVP_GAME);
        break;
    // No mode is chosen here, so a retry or a next level stays in whichever mode is active.
    case GameEvent::CLICK_PLAY_CLASSIC:
    case GameEvent::CLICK_PLAY_100:
    case GameEvent::CLICK_PLAY_LEVEL:
    case GameEvent::CLICK_RETRY:
    case GameEvent::CLICK_NEXT_LEVEL:
    case GameEvent::FIRST_TIME_PLAY:
    case GameEvent::START_PVP_GAME:
    case GameEvent::CLICK_PLAY_RAPID:
        m_IsPlaying = true;
        StartRoutine(IE_NewGame());
        break;
    case GameEvent::CLICK_MENU:
        m_IsPlaying = false;
        SetActive(m_Walls.Get(), false);
        break;
    // Resets the scale as well as the text, so a game left while paused or slowed does not pass
    // its speed on to the next one.
    case GameEvent::TEST_START_NEW:
        engine::Time::SetTimeScale(1.0f);
        SetStateText("");
        break;
    case GameEvent::SHOW_CONTINUE: SetStateText(""); break;
    case GameEvent::TEST_PAUSE: TestPause(); break;
    case GameEvent::TEST_RESUME: TestResume(); break;
    case GameEvent::TEST_SLOW: TestSlow1(); break;
    case GameEvent::TEST_GAME_OVER: SetStateText("GAME OVER"); break;
    case GameEvent::TEST_WIN: SetStateText("GAME WIN"); break;
    default: break;
    }
}

void GameController::ActivateMode(ModeSlot mode) {
    SetActive(ObjectOf(m_Level.Get()), mode == ModeSlot::Level);
    SetActive(ObjectOf(m_Classic.Get()), mode == ModeSlot::Classic);
    SetActive(ObjectOf(m_OneHundredBall.Get()), mode == ModeSlot::OneHundred);
    SetActive(ObjectOf(m_RapidMode.Get()), mode == ModeSlot::Rapid);
    // Written for every mode, not just Rapid, so that leaving Rapid clears the flag again.
    if (Components::Level) Components::Level->isEndlessBall = mode == ModeSlot::Rapid;
}

void GameController::SetModeData(GameModeData* modeData) {
    if (!modeData) return; // a mode without records keeps the current ones
    if (m_BallController) m_BallController->SetModeData(modeData->ballData, modeData->ballLineData);
    if (m_BallLineController) m_BallLineController->SetModeData(modeData->ballData, modeData->ballLineData);
    if (m_SkillController) m_SkillController->SetModeData(modeData->ballData, modeData->ballLineData);
}

void GameController::SetActive(engine::GameObject* obj, bool value) {
    if (obj) obj->SetActive(value);
}

// The scale is the ratio of game time to real time: at 0.1 one game second takes ten real seconds,
// at 0.05 twenty, and at 0 game time stands still.
void GameController::TestPause() { engine::Time::SetTimeScale(0.0f); }
void GameController::TestSlow1() { engine::Time::SetTimeScale(0.1f); }
void GameController::TestSlow2() { engine::Time::SetTimeScale(0.05f); }
void GameController::TestResume() { engine::Time::SetTimeScale(1.0f); }

// The button and the board are shown in turn: true hides the hit points and obstacles and shows
// the button, false does the reverse.
void GameController::ShowContinue(bool value) {
    SetActive(m_ParentHitPoint.Get(), !value);
    SetActive(m_ParentObs.Get(), !value);
    if (m_ContinueBtn) SetActive(m_ContinueBtn->gameObject(), value);
}

void GameController::SetStateText(const std::string& text) {
    if (m_UITextState) m_UITextState->SetText(text);
}

void GameController::Raise(GameEvent gameEvent) {
    if (m_Event) m_Event->RaiseEvent(gameEvent, Box(this));
}

// The wait counts frames rather than seconds, so it does not depend on the time scale.
engine::Routine GameController::IE_NewGame() {
    for (int i = 0; i < FRAMES_BEFORE_START; ++i) co_await engine::WaitForNextFrame();
    SetActive(m_Walls.Get(), true);
    // TEST_RESUME goes without parameters; the bus has no separate "null" list, so listeners see none.
    Raise(GameEvent::TEST_START_NEW);
    Raise(GameEvent::TEST_RESUME);
}

// A missing tutorial system also counts as a first run. The event joins the other start requests
// in GameController, whose BehaviourStart leaves Level as the active mode.
void FirstTimePlayController::BehaviourStart(EventController* eventController) {
    TutorialSystem* tutorial = Systems::Tutorial.get();
    if (!tutorial || tutorial->IsRunTutorial() || !tutorial->IsDoneTutorialHand())
        eventController->RaiseEvent(GameEvent::FIRST_TIME_PLAY, Box(this));
}

} // namespace Nalvo2
