/*
 * Runs one shot of balls from the launch queue until they are back. Prepare resets the shot and
 * fills the queue, LaunchFirst starts it, and Frame then runs fixed steps up to real time and
 * draws the balls between step positions. A step launches the next ball when due, flies the moving
 * ones and slides the stopped ones to NextStartPos. The shot ends when every ball counted in it
 * has arrived. On an endless board the arrivals are queued again until a recall stops the
 * spawning.
 */
#include "gameplay/balls/BallStream.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/components/Components.h"
#include "core/events/CustomFixedUpdate.h"
#include "engine/log/Debug.h"
#include "gameplay/balls/BallCountText.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

namespace {

// Returns the target itself when it is within reach, so repeated steps land exactly on it: from 0
// towards 10, a step of 3 gives 3 and a step of 12 gives 10. The zero test also avoids a division
// by zero. A negative distance moves away from the target.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqr = to.sqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = std::sqrt(sqr);
    return current + to / dist * maxDistanceDelta;
}

// Null when no level is set, so callers test it before use.
BallPoolComponent* Queue() { return Components::Level ? Components::Level->ballPool.get() : nullptr; }

Vector3 ShootDirect() { return Components::Level ? Components::Level->shootDirect : Vector3{1, 1, 1}; }

bool IsEndlessBall() { return Components::Level && Components::Level->isEndlessBall; }

} // namespace

BallStream::BallStream(BallEntities& balls, BallData* const& ballData, IBallStreamOwner& owner)
    : m_Balls(balls), m_BallData(ballData), m_Owner(owner), m_CastLoop(m_Board) {}

void BallStream::Bind(const engine::Ref<ObstacleController>& runtime,
                      const engine::InterfaceRef<IObstacleHitSink>& sink, GameObject* stopObj) {
    m_Board.m_ObsController = runtime;
    m_Board.m_HitSink = sink;
    m_CastLoop.SetStopObject(stopObj);
}

int BallStream::TotalBalls() const { return m_BallData ? GetTotalBalls(*m_BallData) : 0; }

// Entities are never removed, so there may be more than the shot needs: a total of 10 with 12
// entities gives 10. The minimum also keeps indexes in range when the total has grown before Fill
// made the new balls.
int BallStream::ShotBalls() const { return std::min(TotalBalls(), m_Balls.Count()); }

// ---- Launch --------------------------------------------------------------------------------

void BallStream::Prepare(Vector3 startPos, std::optional<engine::Bounds> pauseBox) {
    // Fill comes first, because the queueing loop below takes its balls from the list it
    // refreshes.
    m_Balls.Fill(Vector3::zero(), TotalBalls());
    NextStartPos.reset();
    CurrentStartPos = startPos;
    m_Clock = BallShotClock{};
    m_ShotRealTime = 0.0f;
    m_RealDelayTime = 0.0f;
    m_TimeTick = 0;
    m_IsSpeedX = false;
    m_IsLongShotTold = false;
    int rate = m_BallData ? m_BallData->FixedUpdateRate : 0;
    if (rate <= 0) {
        engine::Debug::LogError("BallController: FixedUpdateRate " + std::to_string(rate) +
                                " is not positive, 60 is used");
        rate = 60;
    }
    m_FixedDeltaTime = 1.0f / static_cast<float>(rate);
    m_CastLoop.SetPauseBox(pauseBox);

    int n = TotalBalls();
    m_Owner.ShowBallCount(n);
    BallPoolComponent* queue = Queue();
    if (!queue) return;
    // Balls left from an earlier shot would otherwise be queued twice.
    queue->Clear();
    Vector3 scale = m_Balls.Scale();
    int count = std::min(n, m_Balls.Count());
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<BallComponent>& ball = m_Balls.Balls()[static_cast<size_t>(i)];
        BallEntities::PlaceAtLaunch(*ball, startPos, scale);
        BallEntities::Queue(ball, startPos, ShootDirect(), *queue);
    }
}

// Needs a queue filled by Prepare. The ball's start is the coming tick, as FixedStep raises the
// tick before it moves anything.
void BallStream::LaunchFirst(int shotBalls) {
    m_IsBallRunning = true;
    m_IsBallSpawning = true;
    BallPoolComponent* queue = Queue();
    if (queue && queue->GetCount() > 0) {
        std::shared_ptr<BallComponent> ball = queue->Pop();
        Launch(*ball, m_TimeTick + 1);
    }
    m_Clock.lastHitTime = m_Clock.shotTime;
    m_PrevBallTickStart = m_TimeTick + 1;
    m_Owner.ShowBallCount(shotBalls - 1);
    if (queue) queue->SetActiveLast(true);
}

void BallStream::Launch(BallComponent& ball, int tickStart) {
    ball.IsDelay = false;
    ball.TickStart = tickStart;
    SetObjectActive(ball.obj.Get(), true);
}

// At most one ball leaves per step. With TickDist2Balls 4 and the first start on tick 1, the next
// ball goes on tick 5. m_BallData is used unchecked here, so call it only after FixedStep's null
// test.
void BallStream::LaunchNext() {
    BallPoolComponent* queue = Queue();
    if (!queue || m_TimeTick - m_PrevBallTickStart < m_BallData->TickDist2Balls || queue->GetCount() <= 0 ||
        !m_IsBallSpawning)
        return;
    int before = queue->GetCount();
    std::shared_ptr<BallComponent> ball = queue->Pop();
    // The direction set on queueing may be out of date by now, so the current aim is read again.
    ball->Direct = ShootDirect();
    Launch(*ball, m_TimeTick);
    m_PrevBallTickStart = m_TimeTick;
    m_Owner.ShowBallCount(before - 1);
    queue->SetActiveLast(true);
}

// ---- Frame and fixed step ------------------------------------------------------------------

void BallStream::Frame(float deltaTime) {
    if (!m_IsBallRunning) return;
    // As the driver's accumulator does, a stalled frame runs at most that much of the shot.
    m_ShotRealTime = std::min(m_ShotRealTime + deltaTime, m_Clock.shotTime + CustomFixedUpdate::MAX_OWED_SECONDS);
    if (m_Clock.shotTime >= TIME_X_SPEED && !m_IsLongShotTold) {
        m_IsLongShotTold = true;
        m_Owner.OnLongShot();
    }
    while (m_Clock.shotTime <= m_ShotRealTime) {
        // True for the last step of this frame. Only that step keeps the position before the move,
        // which DrawBalls needs to draw between the two.
        bool isPreUpdate = m_ShotRealTime < m_Clock.shotTime + m_FixedDeltaTime;
        FixedStep(m_FixedDeltaTime, isPreUpdate);
        if (!m_IsBallRunning) return;
    }
    // The loop ends with the shot clock ahead of real time, by no more than one step.
    m_RealDelayTime = m_Clock.shotTime - m_ShotRealTime;
    DrawBalls();
}

void BallStream::DrawBalls() {
    if (!m_BallData) return;
    float v = m_Clock.shotTime >= TIME_X_SPEED ? m_BallData->SpeedX : m_BallData->Speed;
    // The distance covers just the part of the last step that real time has reached: with steps of
    // 0.02 s and a delay of 0.005 s, 0.015 s of movement. MoveTowards stops it from passing
    // Position.
    float maxMove = v * (m_FixedDeltaTime - m_RealDelayTime);
    int total = ShotBalls();
    for (int i = 0; i < total; ++i) {
        const BallComponent& ball = *m_Balls.Balls()[static_cast<size_t>(i)];
        if (ball.IsDelay) continue;
        GameObject* obj = ball.obj.Get();
        if (!obj || !obj->activeSelf()) continue;
        obj->transform()->SetPosition(MoveTowards(ball.Position0, ball.Position, maxMove));
    }
}

void BallStream::FixedStep(float dt, bool isPreUpdate) {
    if (!m_IsBallRunning || !m_BallData) return;
    float speed = m_BallData->Speed;
    m_Clock.shotTime += dt;
    m_TimeTick += 1;
    bool endless = IsEndlessBall();
    if (m_Clock.shotTime >= TIME_X_SPEED && !endless) {
        speed = m_BallData->SpeedX;
        if (!m_IsSpeedX) {
            m_IsSpeedX = true;
            m_Owner.OnSpeedUp();
        }
    }
    // Launching precedes the loop, so a new ball already flies in this step.
    LaunchNext();

    // Set before the balls move, so on an endless board a stopped ball heads for the launch point
    // and not for where the first one landed.
    if (endless) NextStartPos = CurrentStartPos;
    float move = speed * m_BallData->m_BallScale * dt;
    int total = ShotBalls();
    int arrived = 0;
    for (int i = 0; i < total; ++i) {
        BallComponent& ball = *m_Balls.Balls()[static_cast<size_t>(i)];
        // Once an endless stream stops spawning, flying and queued balls alike are turned into
        // returning ones; otherwise the queued ones would wait for a launch that never comes.
        if (endless && !m_IsBallSpawning) {
            ball.IsDelay = false;
            ball.IsStop = true;
        }
        if (ball.IsDelay) continue;
        if (ball.IsStop && NextStartPos) {
            if (SlideBack(static_cast<size_t>(i), *NextStartPos, move)) {
                // Arrivals are counted afresh each step, so the first arrived ball in list order
                // stays visible and the others at the same spot are hidden.
                arrived += 1;
                if (arrived > 1) SetObjectActive(ball.obj.Get(), false);
            }
            continue;
        }
        Fly(static_cast<size_t>(i), move, isPreUpdate);
    }

    // Queued and flying balls are not counted, so the shot cannot end while one is left. With a
    // total of 0 it ends on its first step.
    if (arrived == total) {
        m_IsBallRunning = false;
        m_Owner.OnAllBallsBack(NextStartPos.value_or(CurrentStartPos));
    }
}

// True once the ball rests at the target. The step that reaches it still returns false: with 5
// units left and moves of 2, three calls move the ball and the fourth reports it.
bool BallStream::SlideBack(size_t index, Vector3 target, float move) {
    BallComponent& ball = *m_Balls.Balls()[index];
    if (!(ball.Position == target)) {
        BallEntities::TurnUpright(ball);
        ball.Position0 = ball.Position;
        ball.Position = MoveTowards(ball.Position, target, move);
        return false;
    }
    BallPoolComponent* queue = Queue();
    if (IsEndlessBall() && m_IsBallSpawning && queue) {
        // Back at the launch point of a running endless stream: in the queue again.
        BallEntities::Queue(m_Balls.Balls()[index], target, ShootDirect(), *queue);
        m_Owner.ShowBallCount(queue->GetCount());
        return false;
    }
    ball.Position0 = ball.Position;
    return true;
}

// Position0 is saved before the cast. On all but the frame's last step it is then brought up to
// Position, since nothing is drawn from those steps.
void BallStream::Fly(size_t index, float move, bool isPreUpdate) {
    BallComponent& ball = *m_Balls.Balls()[index];
    int id = m_Balls.Ids()[index];
    ball.Position0 = ball.Position;
    BallCastResult r = m_CastLoop.MoveBallCircleCastLoop(id, ball, StepTransform(ball), move, m_BallData->GetRadius(),
                                                         m_BallData->CollideLayer, m_Clock);
    if (r.isStop) OnBallStop(ball, r.contact);
    ball.Direct = r.direct;
    if (!isPreUpdate) ball.Position0 = ball.Position;
}

void BallStream::OnBallStop(BallComponent& ball, Vector3 contact) {
    ball.IsStop = true;
    BallEntities::TurnUpright(ball);
    // Only x comes from the contact; y is the launch height, so all shots start on one line. A
    // contact at (1.5, -4.1) with launch height -4 rests at (1.5, -4).
    ball.Position = Vector3{contact.x, CurrentStartPos.y, 0.0f};
    ball.Position0 = ball.Position;
    if (NextStartPos) return;
    // The first ball back fixes where the next shot starts; it stays where it stopped.
    NextStartPos = IsEndlessBall() ? CurrentStartPos : ball.Position;
    m_Owner.OnNextStartPos(*NextStartPos);
}

// ---- Recall and endless streams ------------------------------------------------------------

void BallStream::Recall() {
    // Stops further launches, so LaunchNext no longer pops the balls that are still in the queue.
    m_IsBallSpawning = false;
    // FixedStep slides stopped balls only when a target is set. If no ball has landed yet, the
    // current launch point serves and the owner is told.
    if (!NextStartPos) {
        NextStartPos = CurrentStartPos;
        m_Owner.OnNextStartPos(*NextStartPos);
    }
    // Queued balls too: they wait at the launch point and slide with the others.
    for (const auto& ball : m_Balls.Balls()) {
        ball->IsDelay = false;
        ball->IsStop = true;
    }
}

// Queues the last addBalls of the list: a total of 13 with 3 added takes indexes 10 to 12. Steps
// go by TotalBalls, so the ball data must already include the added balls for them to move.
void BallStream::QueueMore(int addBalls, int total) {
    m_Balls.Fill(CurrentStartPos, total);
    BallPoolComponent* queue = Queue();
    if (!queue) return;
    queue->SetActiveLast(false);
    Vector3 scale = m_Balls.Scale();
    int last = std::min(total, m_Balls.Count());
    // The lower bound keeps the index from going negative when more balls are added than the total
    // holds.
    for (int i = std::max(0, total - addBalls); i < last; ++i) {
        const std::shared_ptr<BallComponent>& ball = m_Balls.Balls()[static_cast<size_t>(i)];
        BallEntities::PlaceAtLaunch(*ball, CurrentStartPos, scale);
        BallEntities::Queue(ball, CurrentStartPos, ShootDirect(), *queue);
    }
    queue->SetActiveLast(true);
    m_Owner.ShowBallCount(total);
}

} // namespace Nalvo2
