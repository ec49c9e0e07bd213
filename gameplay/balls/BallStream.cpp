// The ball controller's stream: the launch of a shot, the fixed steps run inside the frame, the
// drawing between steps, the stop line, the recall and endless-ball streams.
#include <algorithm>
#include <cmath>

#include "core/components/Components.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "gameplay/balls/BallController.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

namespace {

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqr = to.sqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = std::sqrt(sqr);
    return current + to / dist * maxDistanceDelta;
}

engine::Transform* TransformOf(const BallComponent& ball) {
    GameObject* obj = ball.obj.Get();
    return obj ? obj->transform() : nullptr;
}

BallPoolComponent* Queue() { return Components::Level ? Components::Level->ballPool.get() : nullptr; }

Vector3 ShootDirect() { return Components::Level ? Components::Level->shootDirect : Vector3{1, 1, 1}; }

} // namespace

// ---- Launch --------------------------------------------------------------------------------

void BallController::PrepareShot(Vector3 startPos) {
    UpdateListBallsMap();
    NextStartPos.reset();
    m_CurrentStartPos = startPos;
    m_Clock = BallShotClock{};
    m_ShotRealTime = 0.0f;
    m_RealDelayTime = 0.0f;
    m_TimeTick = 0;
    m_IsSpeedX = false;
    m_IsBallbackBlinkStarted = false;
    int rate = m_BallData ? m_BallData->FixedUpdateRate : 0;
    if (rate <= 0) {
        engine::Debug::LogError("BallController: FixedUpdateRate " + std::to_string(rate) +
                                " is not positive, 60 is used");
        rate = 60;
    }
    m_FixedDeltaTime = 1.0f / static_cast<float>(rate);
    m_Board.m_ObsController = m_ObsController;
    m_Board.m_HitSink = m_HitSink;
    m_CastLoop.SetStopObject(m_StopBallObj.Get());
    m_CastLoop.SetPauseBox(m_IsOutScreenPause ? std::optional<engine::Bounds>(m_PauseBox) : std::nullopt);

    int n = GetTotalBalls();
    SetTextBallsCount(n);
    BallPoolComponent* queue = Queue();
    if (!queue) return;
    queue->Clear();
    int count = std::min(n, static_cast<int>(m_ListBall.size()));
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<BallComponent>& ball = m_ListBall[static_cast<size_t>(i)];
        PlaceAtLaunch(*ball, startPos);
        QueueBall(ball, startPos, *queue);
    }
}

Vector3 BallController::BallScale() const {
    if (!m_BallData) return Vector3::one();
    Vector3 templateScale = m_BallData->Template ? m_BallData->Template->scale : Vector3::one();
    return templateScale * m_BallData->m_BallScale * m_BallData->m_BallScaleBySize;
}

void BallController::PlaceAtLaunch(BallComponent& ball, Vector3 position) {
    if (engine::Transform* t = TransformOf(ball)) {
        t->SetPosition(position);
        t->SetEulerZ(0.0f);
        t->SetLocalScale(BallScale());
    }
}

void BallController::QueueBall(const std::shared_ptr<BallComponent>& ball, Vector3 position,
                               BallPoolComponent& queue) {
    ball->Position = position;
    ball->Position0 = position;
    SetObjectActive(ball->obj.Get(), false);
    ball->Direct = ShootDirect();
    ball->IsDelay = true;
    ball->LastHitObjID = 0;
    ball->IsStop = false;
    queue.Add(ball);
}

engine::Routine BallController::IE_DelayRunBall(Vector3 startPos) {
    PrepareShot(startPos);
    int n = GetTotalBalls();
    co_await engine::WaitForFrames(FRAMES_BEFORE_FIRST_BALL);
    m_DelayStartBall = 0;
    m_IsBallRunning = true;
    m_IsBallSpawning = true;
    BallPoolComponent* queue = Queue();
    if (queue && queue->GetCount() > 0) {
        std::shared_ptr<BallComponent> ball = queue->Pop();
        LaunchBall(*ball, m_TimeTick + 1);
    }
    m_Clock.lastHitTime = m_Clock.shotTime;
    m_PrevBallTickStart = m_TimeTick + 1;
    SetTextBallsCount(n - 1);
    if (queue) queue->SetActiveLast(true);
}

void BallController::LaunchBall(BallComponent& ball, int tickStart) {
    ball.IsDelay = false;
    ball.TickStart = tickStart;
    SetObjectActive(ball.obj.Get(), true);
}

// ---- Frame and fixed step ------------------------------------------------------------------

void BallController::BehaviourUpdate() {
    if (!m_IsBallRunning) return;
    m_ShotRealTime += engine::Time::deltaTime();
    if (m_Clock.shotTime >= TIME_X_SPEED && !m_IsBallbackBlinkStarted) {
        m_IsBallbackBlinkStarted = true;
        StartBallbackBlink();
    }
    while (m_Clock.shotTime <= m_ShotRealTime) {
        bool isPreUpdate = m_ShotRealTime < m_Clock.shotTime + m_FixedDeltaTime;
        CustomBehaviourFixedUpdate(m_FixedDeltaTime, isPreUpdate);
        if (!m_IsBallRunning) return;
    }
    m_RealDelayTime = m_Clock.shotTime - m_ShotRealTime;
    DrawBalls();
}

void BallController::DrawBalls() {
    if (!m_BallData) return;
    float v = m_Clock.shotTime >= TIME_X_SPEED ? m_BallData->SpeedX : m_BallData->Speed;
    float maxMove = v * (m_FixedDeltaTime - m_RealDelayTime);
    int total = std::min(GetTotalBalls(), static_cast<int>(m_ListBall.size()));
    for (int i = 0; i < total; ++i) {
        const BallComponent& ball = *m_ListBall[static_cast<size_t>(i)];
        if (ball.IsDelay) continue;
        GameObject* obj = ball.obj.Get();
        if (!obj || !obj->activeSelf()) continue;
        obj->transform()->SetPosition(MoveTowards(ball.Position0, ball.Position, maxMove));
    }
}

void BallController::CustomBehaviourFixedUpdate(float dt, bool isPreUpdate) {
    if (!m_IsBallRunning || !m_BallData) return;
    float speed = m_BallData->Speed;
    m_Clock.shotTime += dt;
    m_TimeTick += 1;
    bool endless = IsEndlessBall();
    if (m_Clock.shotTime >= TIME_X_SPEED && !endless) {
        speed = m_BallData->SpeedX;
        if (!m_IsSpeedX) {
            m_IsSpeedX = true;
            RaiseEvent(GameEvent::SPEED_UP);
        }
    }

    BallPoolComponent* queue = Queue();
    if (queue && m_TimeTick - m_PrevBallTickStart >= m_BallData->TickDist2Balls && queue->GetCount() > 0 &&
        m_IsBallSpawning) {
        int before = queue->GetCount();
        std::shared_ptr<BallComponent> ball = queue->Pop();
        ball->Direct = ShootDirect();
        LaunchBall(*ball, m_TimeTick);
        m_PrevBallTickStart = m_TimeTick;
        SetTextBallsCount(before - 1);
        queue->SetActiveLast(true);
    }

    if (endless) NextStartPos = m_CurrentStartPos;
    float move = speed * m_BallData->m_BallScale * dt;
    float radius = m_BallData->GetRadius();
    int layer = m_BallData->CollideLayer;
    int total = std::min(GetTotalBalls(), static_cast<int>(m_ListBall.size()));
    int arrived = 0;
    for (int i = 0; i < total; ++i) {
        BallComponent& ball = *m_ListBall[static_cast<size_t>(i)];
        int id = m_ListBallObjID[static_cast<size_t>(i)];
        if (endless && !m_IsBallSpawning) {
            ball.IsDelay = false;
            ball.IsStop = true;
        }
        if (ball.IsDelay) continue;
        engine::Transform* trans = TransformOf(ball);
        if (ball.IsStop && NextStartPos) {
            Vector3 target = *NextStartPos;
            if (ball.Position == target) {
                if (endless && m_IsBallSpawning && queue) {
                    // Back at the launch point of a running endless stream: in the queue again.
                    QueueBall(m_ListBall[static_cast<size_t>(i)], target, *queue);
                    SetTextBallsCount(queue->GetCount());
                } else {
                    ball.Position0 = ball.Position;
                    arrived += 1;
                    if (arrived > 1) SetObjectActive(ball.obj.Get(), false);
                }
            } else {
                if (trans) trans->SetEulerZ(0.0f);
                ball.Position0 = ball.Position;
                ball.Position = MoveTowards(ball.Position, target, move);
            }
            continue;
        }
        ball.Position0 = ball.Position;
        BallCastResult r = m_CastLoop.MoveBallCircleCastLoop(id, ball, trans, move, radius, layer, m_Clock);
        if (r.isStop) OnBallStop(ball, r.contact);
        ball.Direct = r.direct;
        if (!isPreUpdate) ball.Position0 = ball.Position;
    }

    if (arrived == total) {
        m_IsBallRunning = false;
        if (!m_IsUndoShot) {
            Vector3 p = NextStartPos.value_or(m_CurrentStartPos);
            if (!IsDoneTutorial()) p.x = 0.0f;
            RaiseEvent(GameEvent::TEST_NEXT_TURN, {p});
        }
    }
}

void BallController::OnBallStop(BallComponent& ball, Vector3 contact) {
    ball.IsStop = true;
    if (engine::Transform* t = TransformOf(ball)) t->SetEulerZ(0.0f);
    ball.Position = Vector3{contact.x, m_CurrentStartPos.y, 0.0f};
    ball.Position0 = ball.Position;
    if (NextStartPos) return;
    // The first ball back fixes where the next shot starts; it stays where it stopped.
    NextStartPos = IsEndlessBall() ? m_CurrentStartPos : ball.Position;
    RaiseEvent(GameEvent::UPDATE_NEXT_POS, {*NextStartPos});
}

// ---- Recall and endless streams ------------------------------------------------------------

void BallController::MoveAllBallBack() {
    m_IsBallSpawning = false;
    if (!NextStartPos) {
        NextStartPos = m_CurrentStartPos;
        RaiseEvent(GameEvent::UPDATE_NEXT_POS, {*NextStartPos});
    }
    // Queued balls too: they wait at the launch point and slide with the others.
    for (const auto& ball : m_ListBall) {
        ball->IsDelay = false;
        ball->IsStop = true;
    }
    if (IsRecording()) m_History->AddActionStopBall(m_TimeTick);
}

void BallController::AddBallEndless(int addBalls) {
    if (!m_BallData || addBalls <= 0) return;
    m_BallData->NumberBallsBonus += addBalls;
    m_BallAddBonus = 0;
    int n = GetTotalBalls();
    FillBallList(m_CurrentStartPos);
    BallPoolComponent* queue = Queue();
    if (!queue) return;
    queue->SetActiveLast(false);
    int last = std::min(n, static_cast<int>(m_ListBall.size()));
    for (int i = std::max(0, n - addBalls); i < last; ++i) {
        const std::shared_ptr<BallComponent>& ball = m_ListBall[static_cast<size_t>(i)];
        PlaceAtLaunch(*ball, m_CurrentStartPos);
        QueueBall(ball, m_CurrentStartPos, *queue);
    }
    queue->SetActiveLast(true);
    SetTextBallsCount(n);
}

} // namespace Nalvo2
