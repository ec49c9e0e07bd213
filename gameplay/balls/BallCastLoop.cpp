#include "gameplay/balls/BallCastLoop.h"

#include <cmath>

#include "core/obstacles/ObstacleComponents.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/balls/BallBounce.h"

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

BallCastResult BallCastLoop::MoveBallCircleCastLoop(int ballObjID, BallComponent& ball, engine::Transform* trans,
                                                    float deltaMove, float radius, int layer, BallShotClock& clock) {
    BallCastResult result;
    result.direct = ball.Direct;
    if (!(deltaMove > 0.0f)) return result;

    Vector3 origin = ball.Position;
    Vector2 dir = ball.Direct.xy();
    float remaining = deltaMove;
    int casts = 0;
    Vector3 end = ball.Position;
    const engine::GameObject* stopObj = m_StopObj.Get();

    while (casts < MAX_CASTS) {
        int count = engine::Physics2D::CircleCast(origin.xy(), radius, dir, remaining, layer, m_Hits, HIT_CAPACITY);
        if (count == 0) {
            end = origin + Vector3(dir * remaining);
            break;
        }
        ++casts;
        BallBounce::Choice choice;
        choice.Reset(m_Hits[0], origin.xy());
        bool teleported = false;
        bool hpSeen = false;

        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit2D& hit = m_Hits[i];
            BallHitInfo info = m_Rules.Classify(hit);
            int id = info.objID;
            if (info.kind == BallHitKind::Laser) {
                if (id != ball.LastHitObjID) {
                    ball.LastHitObjID = id;
                    m_Rules.OnBallHit(id, ballObjID);
                    m_Rules.OnWaitDestroyHit(id, ballObjID);
                }
                continue;
            }
            hpSeen = hpSeen || info.hasHitPoint;
            switch (info.kind) {
            case BallHitKind::AddBall:
                ball.LastHitObjID = id;
                m_Rules.OnBallHit(id, ballObjID);
                m_Rules.OnAddBallHit(id, ballObjID);
                break;
            case BallHitKind::ChangeDirection: {
                ball.LastHitObjID = id;
                m_Rules.OnBallHit(id, ballObjID);
                origin = Vector3(choice.centroid);
                float x =
                    info.changer ? m_Rules.GetRandomNumber(info.changer->AngleMinX, info.changer->AngleMaxX) : dir.x;
                float y = info.changer ? info.changer->AngleY : dir.y;
                dir = Vector2(x, y).normalized();
                m_Rules.OnWaitDestroyHit(id, ballObjID);
                remaining -= choice.distance;
                break;
            }
            case BallHitKind::WhiteHole:
                teleported = false;
                break;
            case BallHitKind::BlackHole:
                ball.LastHitObjID = id;
                m_Rules.OnBallHit(id, ballObjID);
                teleported = true;
                if (std::fabs(dir.x - info.loopDirect.x) < LOOP_DIRECT_NEAR &&
                    std::fabs(dir.y - info.loopDirect.y) < LOOP_DIRECT_NEAR)
                    dir = TurnAwayFromLoop(dir);
                break;
            case BallHitKind::Solid:
            case BallHitKind::Laser: {
                Vector2 n = info.snapCorner ? BallBounce::SnapCorner(hit.normal) : hit.normal;
                if (choice.Consider(hit, n, origin.xy(), dir)) {
                    ball.LastHitObjID = id;
                    m_Rules.OnBallHit(id, ballObjID);
                }
                break;
            }
            }
        }

        if (teleported) {
            // The hole's group has moved the ball: go on from there with what is left of the move.
            origin = ball.Position;
            if (trans) trans->SetPosition(origin);
            if (remaining > 0.0f) continue;
            break;
        }
        if (choice.chosen == 0) {
            end = origin + Vector3(dir * remaining);
            break;
        }

        Vector2 contact = choice.Contact();
        dir = BallBounce::Reflect(dir, choice.normal);
        origin = Vector3(contact.x, contact.y, 0.0f);
        if (stopObj && choice.collider && choice.collider->gameObject() == stopObj) {
            result.direct = Vector3(dir);
            result.isStop = true;
            result.contact = origin;
            return result;
        }
        remaining -= choice.distance;
        if (hpSeen) {
            clock.lastHitTime = clock.shotTime;
        } else if (clock.shotTime > NUDGE_AFTER && clock.shotTime - clock.lastHitTime > NUDGE_QUIET) {
            dir = Nudge(dir, clock.shotTime);
        }
        if (!(remaining > 0.0f)) break;
    }

    result.direct = Vector3(dir);
    if (m_PauseBox && !m_PauseBox->Contains(end)) {
        if (engine::Time::timeScale() != 0.0f) engine::Time::SetTimeScale(0.0f);
        engine::Debug::Log("Out of screen " + (ball.obj ? ball.obj->name() : std::string("(no object)")));
        return result;
    }
    ball.Position = end;
    SetTransformUp(trans, dir);
    return result;
}

} // namespace Nalvo2
