/*
 * Turns hits into damage and a killing hit into a blast. Each hit handler chooses an amount and
 * goes through DamageThenBlast to Blast, which retires the brick and runs the subclass's
 * HitPattern. The pattern calls OnExploseHit on other obstacles, so further explosives can go off
 * inside that call, before the first one is counted.
 */
#include "core/groups/ObsGroupExplose.h"

#include "core/components/Components.h"
#include "core/groups/ObstacleActions.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"

namespace Nalvo2 {

void ObsGroupExplose::OnNewObstacle(int obsObjID) {
    const HitPointComponent* hp = Components::MapHitPoint->Find(obsObjID);
    if (hp && Systems::HitPoint) Systems::HitPoint->UpdateText(obsObjID, hp->Value);
}

void ObsGroupExplose::OnObstacleHit(int ballObjID, int obsObjID) { DamageThenBlast(ballObjID, obsObjID, BallDamage()); }
void ObsGroupExplose::OnLaserHit(int ballObjID, int obsObjID) { DamageThenBlast(ballObjID, obsObjID, 1); }
void ObsGroupExplose::OnExploseHit(int ballObjID, int obsObjID) {
    DamageThenBlast(ballObjID, obsObjID, EXPLOSION_DAMAGE);
}

// The damage was dealt before this call, so only the alive state is read; going through
// DamageKills would take hit points again.
void ObsGroupExplose::OnLightningHit(int obsObjID) {
    if (Systems::HitPoint && !Systems::HitPoint->IsAlive(obsObjID)) Blast(0, obsObjID);
}

CellHit ObsGroupExplose::ExploseHit(int ballObjID) {
    return [ballObjID](ObstacleGroupComponent& groups, int id) { groups.OnExploseHit(ballObjID, id); };
}

void ObsGroupExplose::DamageThenBlast(int ballObjID, int obsObjID, int damage) {
    if (DamageKills(obsObjID, damage)) Blast(ballObjID, obsObjID);
}

void ObsGroupExplose::Blast(int ballObjID, int obsObjID) {
    RetireObstacle(obsObjID);
    // Without an obstacle component no cell is hit, yet the brick is still counted.
    if (const ObstacleComponent* explosive = Components::MapObstacle->Find(obsObjID)) HitPattern(ballObjID, *explosive);
    CountExploseDestroyed();
}

} // namespace Nalvo2
