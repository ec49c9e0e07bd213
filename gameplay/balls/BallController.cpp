/*
 * Turns game events into calls on the ball entities, the stream, the label and the other parts,
 * and turns the stream's callbacks back into events on the bus. BehaviourStart comes first: it
 * keeps the bus, builds the pause box and binds the stream. A shot runs from OnShot through
 * IE_DelayRunBall into the stream, which BehaviourUpdate then drives. When the balls are back,
 * OnAllBallsBack raises TEST_NEXT_TURN, and OnNextTurn handles it by banking the bonus balls and
 * resetting the display. m_IsPlaying and m_IsUndoShot decide whether a finished shot advances the
 * turn.
 */
#include "gameplay/balls/BallController.h"

#include "core/components/Components.h"
#include "core/helpers/CameraHelper.h"
#include "core/helpers/MathHelper.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "engine/log/RequiredFields.h"
#include "engine/object/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/HtmlColor.h"
#include "gameplay/balls/BallCountText.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/records/UserData.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

// The scene references are still null here. The label keeps references to m_BallData and
// m_TextBallCount themselves, so it sees whatever is assigned to them later.
BallController::BallController()
    : m_Entities({m_BallData, m_BallsTemplateData, m_ParentBalls}),
      m_Stream(m_Entities, m_BallData, *this),
      m_Label(*this, m_BallData, m_TextBallCount),
      m_RecallBlink(*this, m_BallbackBtn, m_BallbackOn, m_BallbackOff),
      m_Progress(*this, m_History),
      m_Launch(*this),
      m_SkinSkill(*this) {
    // A picked-up ball normally waits in m_BallAddBonus until OnNextTurn banks it. On an endless
    // board AddBallEndless banks it at once and clears the counter, so it is not counted twice.
    m_Stream.Board().onAddBall = [this] {
        m_BallAddBonus += 1;
        if (IsEndlessBall()) AddBallEndless(1);
    };
}

void BallController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    // Contacts need one receiver, so either the obstacle controller or the hit sink satisfies the
    // last check.
    engine::CheckRequiredFields("BallController",
                                {GLIMMER_REQUIRED(m_BallsTemplateData), GLIMMER_REQUIRED(m_BallInfos),
                                 GLIMMER_REQUIRED(m_UserData), GLIMMER_REQUIRED(m_ParentBalls),
                                 GLIMMER_REQUIRED(m_StopBallObj), GLIMMER_REQUIRED(m_TextBallCount),
                                 {"m_ObsController", m_ObsController || m_HitSink}});
    if (GameObject* prefab = m_Entities.Prefab()) TemplateHelper::SetUpTemplate(prefab);
    if (engine::Camera* cam = CameraHelper::MainCam()) {
        Vector3 p = cam->transform()->position();
        // The orthographic size is half the view height: with size 5 and aspect 0.5, h is 10 and
        // the box measures 5 by 10.
        float h = 2.0f * cam->orthographicSize();
        m_BouncingBox = engine::Bounds({p.x, p.y, 0}, {h * cam->aspect(), h, 10});
        m_PauseBox = m_BouncingBox;
    }
    m_Stream.Halt();
    m_Label.SetPreviewColor(engine::ToHtmlRGBA(m_ColorBallPreview));
    BindStream();
    UpdateListBallsMap();
}

// Runs at start and again before each shot, so references swapped in between reach the stream.
void BallController::BindStream() { m_Stream.Bind(m_ObsController, m_HitSink, m_StopBallObj.Get()); }

// Only the address is kept, so the record must outlive its use here.
void BallController::SetModeData(BallData& ballData, BallLinePreviewData&) { m_BallData = &ballData; }

// The Nalvo2:: prefix is needed because the member of the same name hides the free function.
// Without a record the total is 0.
int BallController::GetTotalBalls() const { return m_BallData ? Nalvo2::GetTotalBalls(*m_BallData) : 0; }

int BallController::GetTotalBallsWithoutPreview() const {
    return m_BallData ? Nalvo2::GetTotalBallsWithoutPreview(*m_BallData) : 0;
}

int BallController::GetTotalBallsWithoutSkinAndPreview() const {
    return m_BallData ? Nalvo2::GetTotalBallsWithoutSkinAndPreview(*m_BallData) : 0;
}

bool BallController::IsEndlessBall() const { return Components::Level && Components::Level->isEndlessBall; }

// Without a tutorial system the tutorial counts as done.
bool BallController::IsDoneTutorial() const { return !Systems::Tutorial || Systems::Tutorial->IsDoneTutorial(); }

bool BallController::IsRecording() const { return m_History && m_History->IsAllowRecord(); }

bool BallController::IsPvpPlaying() const { return Components::PvpComponent && Components::PvpComponent->isPlaying; }

// Without a bus the event is dropped silently.
void BallController::RaiseEvent(GameEvent gameEvent, const Params& param) {
    if (EventController* bus = m_EventController.Get()) bus->RaiseEvent(gameEvent, Box(this), param);
}

void BallController::UpdateListBallsMap() { m_Entities.Fill(Vector3::zero(), GetTotalBalls()); }

void BallController::HideAllBalls() {
    // A launch still waiting out its frames would otherwise start the stream after the balls were
    // hidden.
    m_Launch.Stop();
    m_Entities.HideAll();
    m_Stream.Halt();
}

// ---- Events ----------------------------------------------------------------------------------

void BallController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        OnStartNew();
        break;
    case GameEvent::TEST_SHOT_BALL:
        OnShot(param);
        break;
    case GameEvent::TEST_BALLS_BACK:
        MoveAllBallBack();
        if (IsPvpPlaying()) RaiseEvent(GameEvent::PVP_TEST_BALLS_BACK, {m_Stream.TimeTick()});
        m_RecallBlink.Stop();
        break;
    case GameEvent::TEST_NEXT_TURN:
        OnNextTurn();
        break;
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::TEST_WIN:
        // Both endings share OnGameEnd with CLICK_MENU, which hides the balls and halts the
        // stream.
        m_Stream.StopSpawning();
        OnGameEnd();
        break;
    case GameEvent::CLICK_MENU:
        OnGameEnd();
        break;
    case GameEvent::SKILL_ADD_BALLS:
        // The permission must come before the count-up, which quits at its first number without
        // it. If the last stored count is 50 and the total is now 80, the label runs from 50 to
        // 80.
        m_Label.AllowCountUp(true);
        m_Label.CountUp(GetTotalBalls(), m_Label.CountBefore());
        break;
    case GameEvent::SKILL_UNDO_SHOT:
        // The undone shot's pending bonus is dropped. The flag is set before the recall so that
        // OnAllBallsBack does not advance the turn, and the next launch point is put back to the
        // current one so the balls slide to where the shot began.
        m_BallAddBonus = 0;
        m_IsUndoShot = true;
        m_Stream.NextStartPos = m_Stream.CurrentStartPos;
        MoveAllBallBack();
        SetTextBallsCount(GetTotalBalls());
        break;
    case GameEvent::CLICK_PAUSE:
        // While this is false, OnNextTurn stops the blink and does nothing else.
        m_IsPlaying = false;
        break;
    case GameEvent::CLICK_CLOSE_PAUSE:
        m_IsPlaying = true;
        break;
    case GameEvent::STEP_LINE_DOWN:
    case GameEvent::SET_TEXT_BALL_COUNT_PREVIEW:
        SetTextBallsCount(GetTotalBalls());
        break;
    case GameEvent::START_AFTER_PREVIEW:
        if (!IsPvpPlaying()) m_SkinSkill.Start(IE_ActiveBallSkill(SKIN_SKILL_DELAY));
        break;
    default:
        break;
    }
}

void BallController::OnStartNew() {
    if (Systems::HitPoint) Systems::HitPoint->StartNew();
    m_IsPlaying = true;
    m_IsUndoShot = false;
    m_Stream.NextStartPos.reset();
    m_BallAddBonus = 0;
    // The bonus and skill counts must be cleared before the totals below are read, or the label
    // would start with the last game's balls.
    if (m_BallData) {
        m_BallData->NumberBallsBonus = 0;
        m_BallData->NumberBallsSkill = 0;
    }
    HideAllBalls();
    m_Label.StopCountUp();
    SetTextBallsCount(GetTotalBalls());
    ChangeColorBall(false);
    StopUpdateProgressHistory();
    // Taken after the reset, so the first count-up of the new game starts from the new total.
    m_Label.SetCountBefore(GetTotalBalls());
    if (IsRecording()) m_Progress.Start();
    m_RecallBlink.Stop();
    m_Label.AllowCountUp(true);
}

void BallController::OnShot(const Params& param) {
    m_IsUndoShot = false;
    // The event carries the start point first and the direction second.
    const Vector3& start = Param<Vector3>(param, 0);
    const Vector3& direction = Param<Vector3>(param, 1);
    // The level fixes the launch height: a start at (1.2, -3.9) with startPosY -4 launches from
    // (1.2, -4). Without a level the start's own y is kept.
    float startY = Components::Level ? Components::Level->startPosY : start.y;
    Vector3 startPoint{start.x, startY, start.z};
    engine::Debug::Log("startDirect: " + MathHelper::LogVector(direction));
    m_Launch.Start(IE_DelayRunBall(startPoint));
    if (IsPvpPlaying()) RaiseEvent(GameEvent::PVP_TEST_SHOT_BALL, {startPoint, direction, GetTotalBalls()});
    if (IsRecording()) m_History->AddTotalBalls(GetTotalBalls());
    // Ends a count-up still running at its next number, so it does not write over the count while
    // the shot runs.
    m_Label.AllowCountUp(false);
}

void BallController::OnNextTurn() {
    m_RecallBlink.Stop();
    if (!m_IsPlaying) return;
    if (Systems::HitPoint) Systems::HitPoint->NewTurn();
    // Banks the pickups of the finished shot: a bonus of 4 with 3 pickups becomes 7, and the total
    // read below already includes them. Endless boards banked theirs during the shot.
    if (!IsEndlessBall() && m_BallData) {
        m_BallData->NumberBallsBonus += m_BallAddBonus;
        m_BallAddBonus = 0;
    }
    HideAllBalls();
    SetTextBallsCount(GetTotalBalls());
    ChangeColorBall(false);
    // Until the tutorial is done each turn starts from the middle, x 0, with height and depth
    // unchanged. OnAllBallsBack sends the same x in its event.
    if (!IsDoneTutorial()) {
        m_Stream.CurrentStartPos.x = 0.0f;
        m_Stream.NextStartPos = Vector3{0.0f, m_Stream.CurrentStartPos.y, m_Stream.CurrentStartPos.z};
    }
}

void BallController::OnGameEnd() {
    // A late TEST_NEXT_TURN is then ignored until a new game or the closing of the pause sets the
    // flag again.
    m_IsPlaying = false;
    m_Label.Hide();
    HideAllBalls();
    StopUpdateProgressHistory();
}

// ---- The shot ------------------------------------------------------------------------------

engine::Routine BallController::IE_DelayRunBall(Vector3 startPos) {
    // The start point is taken by value because this routine outlives the OnShot call whose local
    // it was given.
    BindStream();
    m_Stream.Prepare(startPos, m_IsOutScreenPause ? std::optional<engine::Bounds>(m_PauseBox) : std::nullopt);
    // Read before the wait, so a change of the counts during those frames does not alter this
    // launch.
    int n = GetTotalBalls();
    co_await engine::WaitForFrames(FRAMES_BEFORE_FIRST_BALL);
    m_Launch.Finished();
    m_Stream.LaunchFirst(n);
}

void BallController::BehaviourUpdate() { m_Stream.Frame(engine::Time::deltaTime()); }

void BallController::OnSpeedUp() { RaiseEvent(GameEvent::SPEED_UP); }

// The blink runs until the recall, the next turn or a new game stops it.
void BallController::OnLongShot() { m_RecallBlink.Start(); }

void BallController::OnNextStartPos(Vector3 next) { RaiseEvent(GameEvent::UPDATE_NEXT_POS, {next}); }

void BallController::OnAllBallsBack(Vector3 next) {
    // The balls of an undone shot come back without ending the turn.
    if (m_IsUndoShot) return;
    if (!IsDoneTutorial()) next.x = 0.0f;
    RaiseEvent(GameEvent::TEST_NEXT_TURN, {next});
}

void BallController::MoveAllBallBack() {
    m_Stream.Recall();
    if (IsRecording()) m_History->AddActionStopBall(m_Stream.TimeTick());
}

void BallController::AddBallEndless(int addBalls) {
    if (!m_BallData || addBalls <= 0) return;
    // The record grows before the total is read: with 30 balls and 1 more, the stream is told of 1
    // new ball and a total of 31.
    m_BallData->NumberBallsBonus += addBalls;
    m_BallAddBonus = 0;
    m_Stream.QueueMore(addBalls, GetTotalBalls());
}

// ---- The skin's skill ----------------------------------------------------------------------

engine::Routine BallController::IE_ActiveBallSkill(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    m_SkinSkill.Finished();
    if (!m_BallInfos || !m_UserData) co_return;
    int index = m_UserData->BallIndex;
    // The index comes from the user's data and may not fit the skin list: with 5 skins only 0 to 4
    // pass. Negative values are refused before the cast to size_t could wrap them.
    if (index < 0 || index >= static_cast<int>(m_BallInfos->BallInfo.size())) {
        engine::Debug::LogWarning("BallController: no skin at index " + std::to_string(index));
        co_return;
    }
    // The skill is only announced here. SKILL_ADD_BALLS also comes back to OnEventRaise, which
    // starts the label's count-up.
    switch (m_BallInfos->BallInfo[static_cast<size_t>(index)].SkillType) {
    case SkillType::Addball:
        RaiseEvent(GameEvent::SKILL_ADD_BALLS);
        break;
    case SkillType::Lightning:
        RaiseEvent(GameEvent::SKILL_LIGHTNING_BALL);
        break;
    default:
        break;
    }
}

} // namespace Nalvo2
