#include "gameplay/balls/BallCastLoop.h"

#include <cmath>

#include "core/obstacles/ObstacleComponents.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Nalvo2 {

using engine::Vector2;
using engine::Vector3;

namespace {

// The loop guard's turn by +2 degrees.
Vector2 TurnAwayFromLoop(Vector2 d) {
    return Vector2(d.x * BallCastLoop::AVOID_LOOP_X - d.y * BallCastLoop::AVOID_LOOP_Y,
                   d.x * BallCastLoop::AVOID_LOOP_Y + d.y * BallCastLoop::AVOID_LOOP_X)
        .normalized();
}

// Pushes the smaller component of the direction away from zero, so that a ball bouncing between
// walls on a repeating path leaves it.
Vector2 Nudge(Vector2 d, float shotTime) {
    bool xSmaller = std::fabs(d.x) < std::fabs(d.y);
    float c = xSmaller ? d.x : d.y;
    c += engine::Mathf::Sign(c) * BallCastLoop::NUDGE;
    if (shotTime > BallCastLoop::NUDGE_HARDER)
        c += (shotTime - 10.0f) * BallCastLoop::NUDGE / 5.0f * engine::Mathf::Sign(c);
    if (xSmaller)
        d.x = c;
    else
        d.y = c;
    return d.normalized();
}

} // namespace

void SetTransformUp(engine::Transform* trans, Vector2 direction) {
    if (!trans || (direction.x == 0.0f && direction.y == 0.0f)) return;
    trans->SetEulerZ(std::atan2(-direction.x, direction.y) * engine::Mathf::Rad2Deg);
}

// Nothing (more) in the way: the rest of the move is free.
void BallCastLoop::MoveFreely(Sweep& sweep) { sweep.end = sweep.origin + Vector3(sweep.dir * sweep.remaining); }

// One step, in the order of its rules: cast, read the hits, go on from a hole, move freely when
// nothing was chosen, bounce, stop at the stop line, account the bounce, and go on with what is
// left of the move for at most MAX_CASTS casts.
BallCastResult BallCastLoop::MoveBallCircleCastLoop(int ballObjID, BallComponent& ball, StepTransform trans,
                                                    float deltaMove, float radius, int layer, BallShotClock& clock) {
    BallCastResult result;
    result.direct = ball.Direct;
    if (!(deltaMove > 0.0f)) return result;

    Sweep sweep{ball.Position, ball.Direct.xy(), deltaMove, 0, ball.Position, {}};
    const engine::GameObject* stopObj = m_StopObj.Get();
    while (sweep.casts < MAX_CASTS) {
        int count = Cast(sweep, radius, layer);
        if (count == 0) {
            MoveFreely(sweep);
            break;
        }
        ++sweep.casts;
        BallBounce::Choice choice;
        choice.Reset(m_Hits[0], sweep.origin.xy());
        CastHits hits = ReadHits(count, ballObjID, ball, sweep, choice);

        if (hits.teleported) {
            // The hole's group has moved the ball: go on from there with what is left of the move.
            sweep.origin = sweep.end = ball.Position;
            if (engine::Transform* t = trans.Get()) t->SetPosition(sweep.origin);
            if (sweep.remaining > 0.0f) continue;
            break;
        }
        if (choice.chosen == 0) {
            MoveFreely(sweep);
            break;
        }

        Vector2 contact = choice.Contact();
        sweep.dir = BallBounce::Reflect(sweep.dir, choice.normal);
        sweep.origin = sweep.end = Vector3(contact.x, contact.y, 0.0f);
        sweep.lastNormal = choice.normal;
        if (stopObj && choice.collider && choice.collider->gameObject() == stopObj) {
            result.direct = Vector3(sweep.dir);
            result.isStop = true;
            result.contact = sweep.origin;
            return result;
        }
        sweep.remaining -= choice.distance;
        AfterBounce(hits.hpSeen, sweep, clock);
        if (!(sweep.remaining > 0.0f)) break;
    }
    if (sweep.casts >= MAX_CASTS && sweep.remaining >= deltaMove) TurnWedgedBall(sweep);

    result.direct = Vector3(sweep.dir);
    Finish(sweep, ball, trans);
    return result;
}

int BallCastLoop::Cast(const Sweep& sweep, float radius, int layer) {
    return engine::Physics2D::CircleCast(sweep.origin.xy(), radius, sweep.dir, sweep.remaining, layer, m_Hits,
                                         HIT_CAPACITY);
}

BallCastLoop::CastHits BallCastLoop::ReadHits(int count, int ballObjID, BallComponent& ball, Sweep& sweep,
                                              BallBounce::Choice& choice) {
    CastHits hits;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit2D& hit = m_Hits[i];
        BallHitInfo info = m_Rules.Classify(hit);
        // A laser crossed is no sign of progress: only what else the cast touched counts.
        hits.hpSeen = hits.hpSeen || (info.kind != BallHitKind::Laser && info.hasHitPoint);
        switch (info.kind) {
        case BallHitKind::Laser:
            PassLaser(info, ballObjID, ball);
            break;
        case BallHitKind::AddBall:
            TouchAddBall(info, ballObjID, ball);
            break;
        case BallHitKind::ChangeDirection:
            PassChanger(info, ballObjID, ball, sweep, choice);
            break;
        case BallHitKind::WhiteHole:
            hits.teleported = false;
            break;
        case BallHitKind::BlackHole:
            EnterBlackHole(info, ballObjID, ball, sweep);
            hits.teleported = true;
            break;
        case BallHitKind::Solid:
            ConsiderSurface(hit, info, ballObjID, ball, sweep, choice);
            break;
        }
    }
    return hits;
}

// Passed through, reported once per crossing.
void BallCastLoop::PassLaser(const BallHitInfo& info, int ballObjID, BallComponent& ball) {
    if (info.objID == ball.LastHitObjID) return;
    ball.LastHitObjID = info.objID;
    m_Rules.OnBallHit(info.objID, ballObjID);
    m_Rules.OnWaitDestroyHit(info.objID, ballObjID);
}

// Passed through, reported on every cast that touches it.
void BallCastLoop::TouchAddBall(const BallHitInfo& info, int ballObjID, BallComponent& ball) {
    ball.LastHitObjID = info.objID;
    m_Rules.OnBallHit(info.objID, ballObjID);
    m_Rules.OnAddBallHit(info.objID, ballObjID);
}

// Passed through: the ball goes on from the reference contact in the changer's random direction.
void BallCastLoop::PassChanger(const BallHitInfo& info, int ballObjID, BallComponent& ball, Sweep& sweep,
                               const BallBounce::Choice& choice) {
    ball.LastHitObjID = info.objID;
    m_Rules.OnBallHit(info.objID, ballObjID);
    sweep.origin = Vector3(choice.centroid);
    float x = info.changer ? m_Rules.GetRandomNumber(info.changer->AngleMinX, info.changer->AngleMaxX) : sweep.dir.x;
    float y = info.changer ? info.changer->AngleY : sweep.dir.y;
    sweep.dir = Vector2(x, y).normalized();
    m_Rules.OnWaitDestroyHit(info.objID, ballObjID);
    sweep.remaining -= choice.distance;
}

// Reported; the hole's group moves the ball to its white hole. Entered close to the loop
// direction, the ball turns away so that it does not circle between the two for ever.
void BallCastLoop::EnterBlackHole(const BallHitInfo& info, int ballObjID, BallComponent& ball, Sweep& sweep) {
    ball.LastHitObjID = info.objID;
    m_Rules.OnBallHit(info.objID, ballObjID);
    if (std::fabs(sweep.dir.x - info.loopDirect.x) < LOOP_DIRECT_NEAR &&
        std::fabs(sweep.dir.y - info.loopDirect.y) < LOOP_DIRECT_NEAR)
        sweep.dir = TurnAwayFromLoop(sweep.dir);
}

// Walls, the stop line, bricks, static obstacles: a facing surface is reported and may be the
// one bounced off.
void BallCastLoop::ConsiderSurface(const engine::RaycastHit2D& hit, const BallHitInfo& info, int ballObjID,
                                   BallComponent& ball, const Sweep& sweep, BallBounce::Choice& choice) {
    Vector2 n = BallBounce::BounceNormal(hit.normal, info.snapCorner, sweep.dir);
    if (!choice.Consider(hit, n, sweep.origin.xy(), sweep.dir)) return;
    ball.LastHitObjID = info.objID;
    m_Rules.OnBallHit(info.objID, ballObjID);
}

// Every cast of the step bounced without moving the ball (wedged where each cast meets a surface
// at once): it goes on along the last surface it bounced off, so that it is not frozen there for
// the rest of the shot.
void BallCastLoop::TurnWedgedBall(Sweep& sweep) {
    Vector2 n = sweep.lastNormal.normalized();
    Vector2 along(-n.y, n.x);
    if (Vector2::Dot(along, sweep.dir) < 0.0f) along = -along;
    if (along.x != 0.0f || along.y != 0.0f) sweep.dir = along;
}

void BallCastLoop::AfterBounce(bool hpSeen, Sweep& sweep, BallShotClock& clock) const {
    if (hpSeen)
        clock.lastHitTime = clock.shotTime;
    else if (clock.shotTime > NUDGE_AFTER && clock.shotTime - clock.lastHitTime > NUDGE_QUIET)
        sweep.dir = Nudge(sweep.dir, clock.shotTime);
}

void BallCastLoop::Finish(const Sweep& sweep, BallComponent& ball, StepTransform& trans) const {
    if (m_PauseBox && !m_PauseBox->Contains(sweep.end)) {
        if (engine::Time::timeScale() != 0.0f) engine::Time::SetTimeScale(0.0f);
        engine::Debug::Log("Out of screen " + (ball.obj ? ball.obj->name() : std::string("(no object)")));
        return;
    }
    ball.Position = sweep.end;
    if (sweep.dir.x == ball.UpDirect.x && sweep.dir.y == ball.UpDirect.y) return;
    if (engine::Transform* t = trans.Get()) {
        SetTransformUp(t, sweep.dir);
        ball.UpDirect = sweep.dir;
    }
}

} // namespace Nalvo2
