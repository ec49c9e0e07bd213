/*
 * Turns a raycast hit into the kind of contact the ball physics acts on, by looking up the
 * object's instance id in the Components maps, and passes contacts on to the bound receiver. The
 * maps must exist before a hit is classified.
 */
#include "gameplay/balls/StoreBallBoard.h"

#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/physics/Collider2D.h"

namespace Nalvo2 {

BallHitInfo StoreBallBoard::Classify(const engine::RaycastHit2D& hit) {
    BallHitInfo info;
    const engine::GameObject* obj = hit.collider ? hit.collider->gameObject() : nullptr;
    // A hit without a collider or object goes through the same lookups as id 0.
    int id = obj ? obj->GetInstanceID() : 0;
    info.objID = id;
    // Lasers return before the hit-point lookup, so hasHitPoint keeps its default for them.
    if (Components::MapLaser->IsContain(id)) {
        info.kind = BallHitKind::Laser;
        return info;
    }
    info.hasHitPoint = Components::MapHitPoint->IsContain(id);
    if (Components::MapAddBall->IsContain(id)) {
        info.kind = BallHitKind::AddBall;
    } else if (const ChangeDirectionComponent* changer = Components::MapChangeDirection->Find(id)) {
        info.kind = BallHitKind::ChangeDirection;
        info.changer = changer;
    } else if (const HoleComponent* hole = Components::MapHole->Find(id)) {
        info.kind = hole->IsBlackHole ? BallHitKind::BlackHole : BallHitKind::WhiteHole;
        info.loopDirect = hole->LoopDirect;
    } else {
        info.kind = BallHitKind::Solid;
        // An obstacle with hit points snaps corners even when it rotates; a static one without
        // them does so only when it does not rotate.
        info.snapCorner =
            info.hasHitPoint || (Components::MapStaticObs->IsContain(id) && !Components::MapRotate->IsContain(id));
    }
    return info;
}

void StoreBallBoard::OnBallHit(int hitObjID, int ballObjID) {
    // Only one receiver gets the contact, the sink first; with neither bound it is dropped.
    if (IObstacleHitSink* sink = m_HitSink.Get())
        sink->OnBallHit(hitObjID, ballObjID);
    else if (ObstacleController* runtime = m_ObsController.Get())
        runtime->OnBallHit(hitObjID, ballObjID);
}

void StoreBallBoard::OnWaitDestroyHit(int hitObjID, int ballObjID) {
    if (IObstacleHitSink* sink = m_HitSink.Get())
        sink->OnWaitDestroyHit(hitObjID, ballObjID);
    else if (ObstacleController* runtime = m_ObsController.Get())
        runtime->OnWaitDestroyHit(hitObjID, ballObjID);
}

void StoreBallBoard::OnAddBallHit(int, int) {
    if (onAddBall) onAddBall();
}

float StoreBallBoard::GetRandomNumber(float minimum, float maximum) {
    return Components::Level ? Components::Level->GetRandomNumber(minimum, maximum) : minimum;
}

} // namespace Nalvo2
