/*
 * Shows the hit points at spawn and funnels each kind of hit into Damage with its own amount. A
 * hit that leaves the brick alive ends there.
 */
#include "core/groups/ObsGroupNormal.h"

#include "core/components/Components.h"
#include "core/groups/ObstacleActions.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"

namespace Nalvo2 {

void ObsGroupNormal::OnNewObstacle(int obsObjID) {
    const HitPointComponent* hp = Components::MapHitPoint->Find(obsObjID);
    if (!hp || !Systems::HitPoint) return;
    Systems::HitPoint->UpdateText(obsObjID, hp->Value);
    Systems::HitPoint->UpdateSprite(obsObjID, *hp);
}

void ObsGroupNormal::OnObstacleHit(int, int obsObjID) { Damage(obsObjID, BallDamage()); }
void ObsGroupNormal::OnLaserHit(int, int obsObjID) { Damage(obsObjID, 1); }
void ObsGroupNormal::OnExploseHit(int, int obsObjID) { Damage(obsObjID, EXPLOSION_DAMAGE); }

void ObsGroupNormal::Damage(int obsObjID, int damage) {
    if (!DamageKills(obsObjID, damage)) return;
    // Counted before retiring, while the brick is not yet switched off, since the count looks its
    // id up in MapStaticObs.
    CountNormalDestroyed(obsObjID);
    RetireObstacle(obsObjID);
}

} // namespace Nalvo2
