#include "app/LevelSession.h"

#include <string>

#include "app/BoardScene.h"
#include "app/SceneRecords.h"
#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/driver/EventController.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/systems/Systems.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "gameplay/modes/EndlessModeController.h"
#include "engine/object/Time.h"
#include "gameplay/modes/GameController.h"
#include "gameplay/modes/LevelController.h"
#include "screens/level/LevelHeadUp.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/PrefsHost.h"

namespace app {

using Nalvo2::GameEvent;
using engine::Text;

void LevelSession::BehaviourStart(Nalvo2::EventController* eventController) {
    m_EventController = eventController;
    SceneRecords& records = Records();
    BoardParts& board = CurrentBoard();
    if (options.level > 0) records.listLevels.currentIndex = options.level - 1;
    if (options.seed && board.level) board.level->SetSeedSource(*options.seed);
    m_HasHeadUp = engine::World::Current().FindObjectOfType<Nalvo2::LevelHeadUp>() != nullptr;
    // The Rapid board is on in the scene so that the driver registers it, and the game flow's
    // start leaves it so: off until a Rapid game is chosen, it does not hear the Level games.
    if (board.rapid) board.rapid->gameObject()->SetActive(false);
    // The first-play tutorial needs its overlay, which comes with the screens; until then the
    // desktop game starts with the level itself.
    if (Nalvo2::TutorialSystem* tutorial = Nalvo2::Systems::Tutorial.get()) {
        tutorial->EndTutorial();
        tutorial->SetDoneTutorialHand();
    }
    if (Nalvo2::Systems::HitPoint)
        Nalvo2::Systems::HitPoint->OnTotalScore = [&records](int total) { records.gameProgress.NewScore = total; };
    // The menu comes first, unless the command line asked for a level or the built-in player.
    if ((options.level > 0 || options.autoplay) && (!board.game || !board.game->IsPlaying()))
        Raise(GameEvent::CLICK_PLAY_LEVEL, {records.listLevels.currentIndex}); // as a level cell raises it
}

void LevelSession::OnEventRaise(GameEvent gameEvent, const Nalvo2::Box&, const Nalvo2::Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        Records().gameProgress.NewScore = 0;
        m_Phase = Phase::Playing;
        break;
    case GameEvent::CONTINUE_AFTER_LOSE: m_Phase = Phase::Playing; break;
    case GameEvent::TEST_WIN:
    case GameEvent::CLICK_MENU:
    case GameEvent::SHOW_CONTINUE: m_Phase = Phase::Idle; break;
    default: break;
    }
}

void LevelSession::BehaviourUpdate() {
    ReadKeys();
    ShowState();
    ShowNotice();
}

// Saves that fail are told once in the log and stay on screen until a save succeeds again.
void LevelSession::ShowNotice() {
    std::string notice = Root::PrefsHost::Notice();
    if (notice == m_Notice) return;
    m_Notice = std::move(notice);
    if (Text* text = CurrentBoard().noticeText) text->SetText(m_Notice);
}

// L, B and U press the three skill buttons (a charge is taken only when the skill acts);
// Escape the pause button.
void LevelSession::ReadKeys() {
    using engine::Input;
    using engine::Key;
    if (m_Phase != Phase::Playing) return;
    if (Input::GetKeyDown(Key::L)) Raise(GameEvent::CLICK_SKILL_LIGHTNING);
    if (Input::GetKeyDown(Key::B)) Raise(GameEvent::CLICK_SKILL_ADDBALL);
    if (Input::GetKeyDown(Key::U)) Raise(GameEvent::CLICK_SKILL_UNDO);
    if (Input::GetKeyDown(Key::Escape) && engine::Time::timeScale() != 0.0f) Raise(GameEvent::CLICK_PAUSE);
}

// Only when the level or the score changed: the texts stay as they are otherwise.
void LevelSession::ShowState() {
    const BoardParts& board = CurrentBoard();
    SceneRecords& records = Records();
    const Shown now{records.listLevels.currentIndex, records.gameProgress.NewScore};
    if (m_Shown == now) return;
    m_Shown = now;
    // Without the shell's layouts the level and score show on the board's own labels.
    if (board.levelText)
        board.levelText->SetText(m_HasHeadUp ? "" : "Level " + std::to_string(records.listLevels.currentIndex + 1));
    if (board.scoreText) board.scoreText->SetText(m_HasHeadUp ? "" : std::to_string(records.gameProgress.NewScore));
}

void LevelSession::Raise(GameEvent gameEvent, const Nalvo2::Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Nalvo2::Box(this), param);
}

} // namespace app
