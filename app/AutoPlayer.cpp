#include "app/AutoPlayer.h"

#include <cmath>
#include <iostream>
#include <numbers>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/BoardScene.h"
#include "core/components/Components.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/balls/BallController.h"
#include "gameplay/modes/BoardQueries.h"
#include "gameplay/modes/LevelController.h"
#include "gameplay/skills/SkillController.h"
#include "screens/level/ContinuePopup.h"
#include "screens/look/Layouts.h"
#include "services/records/UserData.h"

namespace app {
namespace {

using Nalvo2::Components;
using Nalvo2::GameEvent;

// Turns tried, in order, after shots that took nothing (degrees, counter-clockwise).
constexpr float AIM_TURNS[] = {0, 7, -7, 14, -14, 24, -24, 36, -36};
constexpr float DRAG_LENGTH = 1.2f; // world units from the launch point
constexpr float LOWEST_AIM_DEGREES = 12.0f;
constexpr float DRAG_WALL_MARGIN = 0.05f; // world units the drag keeps from the board's side

int BoardHitPoints() { return Nalvo2::Systems::HitPoint ? Nalvo2::Systems::HitPoint->GetTotalObstacleHitPoint() : 0; }

} // namespace

std::string GameResult::ToJsonLine() const {
    if (!mode.empty()) return ModeResultLine(*this);
    nlohmann::ordered_json j;
    j["level"] = level;
    j["result"] = outcome == GameOutcome::Win ? "win" : outcome == GameOutcome::Loss ? "loss" : "unfinished";
    j["stars"] = stars;
    j["score"] = score;
    j["turns"] = turns;
    j["ballsShot"] = ballsShot;
    j["fixedSteps"] = fixedSteps;
    return j.dump();
}

int ExitStatusOf(const GameResult& result) { return result.finished() ? 0 : EXIT_UNFINISHED; }

int EndAutoplay(int level) {
    if (AutoPlayer* player = engine::World::Current().FindObjectOfType<AutoPlayer>(true)) {
        player->FinishUnfinished();
        return ExitStatusOf(player->Result());
    }
    GameResult none;
    none.level = level;
    std::cout << none.ToJsonLine() << std::endl;
    return EXIT_UNFINISHED;
}

bool AutoPlayer::IsAimWaiting() const {
    const BoardParts& board = CurrentBoard();
    if (!board.aim || !board.balls) return false;
    const Nalvo2::BallData* data = board.level ? board.level->m_BallData : nullptr;
    return board.aim->IsPlaying() && board.aim->GetState() == Nalvo2::BallLinePreviewController::State::SHOW_PREVIEW &&
           !board.balls->IsBallRunning() && !(data && data->IsLockShoot);
}

// The lowest obstacle with hit points, the one nearest the launch point among equals.
engine::Vector3 AutoPlayer::ChooseTarget(int* lowestRow) const {
    const engine::Vector3 start = CurrentBoard().aim->StartPoint();
    engine::Vector3 best = start + engine::Vector3{0, 1, 0};
    int bestRow = NO_TARGET;
    float bestDx = 0;
    for (int id : *Components::MapObstacle->GetArrayObjID()) {
        if (!Nalvo2::IsLiveObstacle(id) || !Components::MapHitPoint->IsContain(id)) continue;
        const Nalvo2::TransformComponent* t = Components::MapTransform->Find(id);
        if (!t || !t->Value) continue;
        const int row = Components::MapObstacle->Get(id).Row;
        const engine::Vector3 at = t->Value->position();
        const float dx = std::fabs(at.x - start.x);
        if (row < bestRow || (row == bestRow && dx < bestDx)) {
            bestRow = row;
            bestDx = dx;
            best = at;
        }
    }
    if (lowestRow) *lowestRow = bestRow;
    return best;
}

void AutoPlayer::PressKey(engine::Key key) {
    engine::Input::Queue(engine::KeyEvent{key, true});
    engine::Input::Queue(engine::KeyEvent{key, false});
    m_RecordedInput.push_back({engine::Time::frameCount() + 1, "key", {}, key});
}

bool AutoPlayer::ContinueOfferOpen() const {
    auto* popup = engine::World::Current().FindObjectOfType<Nalvo2::ContinuePopup>();
    return popup && popup->IsOpen();
}

// The offer's button to press: the paid continue while the rubies cover it, else the video when
// that is the offer, else the refusal.
std::optional<engine::Vector2> AutoPlayer::ContinueButton() const {
    auto* popup = engine::World::Current().FindObjectOfType<Nalvo2::ContinuePopup>();
    if (!popup || !popup->IsOpen()) return std::nullopt;
    const int n = Components::Continue ? Components::Continue->continueCount : 0;
    const auto& offers = popup->ConfigInUse().Contents;
    const bool affordable = popup->m_UserData && n < static_cast<int>(offers.size()) &&
                            popup->m_UserData->Ruby >= offers[static_cast<size_t>(n)].Price;
    engine::GameObject* button = nullptr;
    if (popup->m_ContinueRuby && popup->m_ContinueRuby->activeInHierarchy() && affordable)
        button = popup->m_ContinueRuby.Get();
    else if (popup->m_ContinueWatchVideo && popup->m_ContinueWatchVideo->activeInHierarchy())
        button = popup->m_ContinueWatchVideo.Get();
    else if (engine::Transform* refuse = Nalvo2::Layouts::Find(popup->m_ContinuePopupOld->transform(), "Panel/NoThanks"))
        button = refuse->gameObject();
    auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

std::string AutoPlayer::RecordedInput() const {
    nlohmann::json events = nlohmann::json::array();
    for (const RecordedEvent& e : m_RecordedInput) {
        if (std::string_view(e.kind) == "key")
            events.push_back({{"frame", e.frame}, {"kind", e.kind}, {"key", engine::KeyName(e.key)}});
        else
            events.push_back({{"frame", e.frame}, {"kind", e.kind}, {"x", e.position.x}, {"y", e.position.y}});
    }
    return nlohmann::json{{"events", events}}.dump();
}

bool AutoPlayer::UseSkillInDanger(int lowestRow) {
    Nalvo2::SkillController* skills = CurrentBoard().skills;
    if (!skills || !m_EventController || lowestRow > DANGER_ROW) return false;
    // Through the keys a person presses, so a recording of this game replays it.
    if (m_LightningUsed < SKILL_CHARGES && skills->CanLightning()) {
        ++m_LightningUsed;
        PressKey(engine::Key::L);
        return true;
    }
    if (m_AddBallsUsed < SKILL_CHARGES && skills->CanAddBalls()) {
        ++m_AddBallsUsed;
        PressKey(engine::Key::B);
        return true;
    }
    return false;
}

void AutoPlayer::BehaviourUpdate() {
    if (m_Finished || !m_Started) return;
    m_GameSeconds += engine::Time::deltaTime();
    if (m_GameSeconds > GAME_SECONDS_LIMIT) {
        Finish(GameOutcome::Loss);
        return;
    }
    // A loss stands once no continue came within a few frames of the last event that could bring
    // one: a press under way, the offer still open (its countdown ends it) or the script's events.
    const bool mayContinue = m_DragStep > 0 || ContinueOfferOpen() || (scriptHasEvents && scriptHasEvents());
    if (m_LossPending && !mayContinue && ++m_LossQuietFrames > LOSS_GRACE_FRAMES) {
        Finish(GameOutcome::Loss);
        return;
    }
    if (m_ShotFlying && (m_ShotSeconds += engine::Time::deltaTime()) > recallAfterSeconds) {
        m_ShotFlying = false;
        if (Nalvo2::EventController* bus = m_EventController) bus->RaiseEvent(GameEvent::TEST_BALLS_BACK, Nalvo2::Box(this));
    }
    if (!aim) return;
    if (m_ContinuePending) {
        // The offer's popup first scales in; its buttons are pressed where they then stand.
        if (++m_ContinueWaitFrames < POPUP_SETTLE_FRAMES) return;
        m_ContinuePending = false;
        m_LossPending = true; // until the continue is taken (an offer may be refused)
        m_LossQuietFrames = 0;
        if (const std::optional<engine::Vector2> button = ContinueButton()) {
            m_DragPoint = *button;
            m_DragStep = 1; // down, hold and up at one point: a press of the button
        }
        return;
    }
    if (m_DragStep > 0) {
        engine::PointerEvent e;
        e.position = m_DragPoint;
        e.kind = m_DragStep == 1 ? engine::PointerKind::Down
                 : m_DragStep == 2 ? engine::PointerKind::Move
                                   : engine::PointerKind::Up;
        engine::Input::Queue(e);
        const char* kinds[] = {"", "down", "move", "up"};
        // Queued now, the event is read at the start of the next frame.
        m_RecordedInput.push_back({engine::Time::frameCount() + 1, kinds[m_DragStep], e.position, {}});
        m_DragStep = m_DragStep == 3 ? 0 : m_DragStep + 1;
        return;
    }
    if (!IsAimWaiting()) {
        m_WaitFrames = 0;
        return;
    }
    if (++m_WaitFrames < SETTLE_FRAMES) return;
    m_WaitFrames = 0;

    const BoardParts& board = CurrentBoard();
    const engine::Vector3 start = board.aim->StartPoint();
    int lowestRow = 0;
    const engine::Vector3 target = ChooseTarget(&lowestRow);
    if (lowestRow == NO_TARGET) {
        // Nothing with hit points is left, yet the game goes on: no shot can move it.
        engine::Debug::LogWarning("Auto-player: nothing on the board to aim at; the game cannot go on");
        FinishUnfinished();
        return;
    }
    if (UseSkillInDanger(lowestRow)) return; // aims again once the skill has played
    float degrees = std::atan2(target.y - start.y, target.x - start.x) * 180.0f / std::numbers::pi_v<float>;
    degrees += AIM_TURNS[m_Misses % std::size(AIM_TURNS)] + aimOffsetDegrees;
    degrees = std::fmin(std::fmax(degrees, LOWEST_AIM_DEGREES), 180.0f - LOWEST_AIM_DEGREES);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // Only the direction counts: near a wall the drag is shortened to stay on the board, where
    // the aim reads it (a drag off the board would be ignored, and the game would wait forever).
    float length = DRAG_LENGTH;
    const float dx = std::cos(radians);
    const float side = BoardLayout::WIDTH / 2 - DRAG_WALL_MARGIN;
    const float reach = dx < 0 ? start.x + side : side - start.x;
    if (std::fabs(dx) * length > reach) length = std::fmax(reach, DRAG_WALL_MARGIN) / std::fabs(dx);
    const engine::Vector3 point{start.x + length * std::cos(radians), start.y + length * std::sin(radians), 0};
    engine::Camera* camera = engine::Camera::main();
    m_DragPoint = camera ? camera->WorldToScreenPoint(point).xy() : point.xy();
    m_DragStep = 1;
}

void AutoPlayer::OnEventRaise(GameEvent gameEvent, const Nalvo2::Box&, const Nalvo2::Params&) {
    if (m_Finished) return;
    const BoardParts& board = CurrentBoard();
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        m_Started = true;
        m_Result = GameResult{};
        m_Misses = 0;
        m_GameSeconds = 0.0f;
        m_LightningUsed = m_AddBallsUsed = 0;
        m_LossPending = m_ContinuePending = false;
        m_RecordedInput.clear();
        break;
    case GameEvent::TEST_SHOT_BALL:
        ++m_Result.turns;
        if (board.balls) m_Result.ballsShot += board.balls->GetTotalBalls();
        m_HitPointsBeforeShot = BoardHitPoints();
        m_ShotStepsCounted = false;
        m_ShotFlying = true;
        m_ShotSeconds = 0.0f;
        break;
    case GameEvent::TEST_NEXT_TURN:
        m_ShotFlying = false;
        CountShotSteps();
        m_Misses = BoardHitPoints() < m_HitPointsBeforeShot ? 0 : m_Misses + 1;
        if (m_Result.turns >= maxTurns) Finish(GameOutcome::Loss);
        break;
    case GameEvent::TEST_WIN:
        // A continue that clears the board wins while it is still being raised, before this
        // player hears of the continue itself.
        ContinueTaken();
        Finish(GameOutcome::Win);
        break;
    case GameEvent::SHOW_CONTINUE: OnLoss(); break;
    case GameEvent::CONTINUE_AFTER_LOSE: ContinueTaken(); break;
    case GameEvent::TEST_GAME_OVER: Finish(GameOutcome::Loss); break;
    default: break;
    }
}

// The built-in player takes a continue while it has some to take; a scripted game's loss counts
// once its script has nothing more to play (a continue may follow it).
void AutoPlayer::OnLoss() {
    if (!aim) {
        m_LossPending = true;
        m_LossQuietFrames = 0;
        return;
    }
    if (m_Result.continues < continues) {
        m_ContinuePending = true; // every listener hears the loss first; the offer opens with it
        m_ContinueWaitFrames = 0;
    } else
        Finish(GameOutcome::Loss);
}

void AutoPlayer::ContinueTaken() {
    if (!m_LossPending) return;
    m_LossPending = false;
    ++m_Result.continues;
}

void AutoPlayer::FinishUnfinished() {
    if (m_Finished) return;
    m_Started = true;
    Finish(m_LossPending ? GameOutcome::Loss : GameOutcome::Unfinished);
}

// The ball controller's step count of the shot, once per shot: a win raised inside the turn's end
// reaches this player before the turn end itself does.
void AutoPlayer::CountShotSteps() {
    if (m_ShotStepsCounted || m_Result.turns == 0) return;
    m_ShotStepsCounted = true;
    if (CurrentBoard().balls) m_Result.fixedSteps += CurrentBoard().balls->TimeTick();
}

void AutoPlayer::Finish(GameOutcome outcome) {
    if (!m_Started || m_Finished) return;
    CountShotSteps();
    m_Finished = true;
    const BoardParts& board = CurrentBoard();
    Nalvo2::ListLevelsData* levels = board.level ? board.level->m_ListLevels : nullptr;
    m_Result.outcome = outcome;
    m_Result.level = levels ? levels->currentIndex + 1 : 0;
    m_Result.score = Nalvo2::Systems::HitPoint ? Nalvo2::Systems::HitPoint->ScoreTotal() : 0;
    m_Result.input = RecordedInput();
    if (outcome == GameOutcome::Win && levels && board.level)
        m_Result.stars = levels->GetStarFromScore(board.level->CurrentLevel, m_Result.score);
    if (mode != PlayMode::Level) CompleteModeResult(mode, m_Result);
    if (onResult)
        onResult(m_Result);
    else
        std::cout << m_Result.ToJsonLine() << std::endl;
    if (quitAtEnd) engine::Application::Quit();
}

} // namespace app
