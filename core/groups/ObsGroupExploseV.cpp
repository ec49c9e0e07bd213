/*
 * Replaces two of the shared hit reactions and aims the blast along the column.
 */
#include "core/groups/ObsGroupExploseV.h"

#include "core/groups/GridPaths.h"
#include "core/groups/ObstacleActions.h"

namespace Nalvo2 {

void ObsGroupExploseV::OnLaserHit(int ballObjID, int obsObjID) { DamageThenBlast(ballObjID, obsObjID, BallDamage()); }
// Bypassing DamageThenBlast means this blasts even when there is no hit-point system.
void ObsGroupExploseV::OnExploseHit(int ballObjID, int obsObjID) { Blast(ballObjID, obsObjID); }

void ObsGroupExploseV::HitPattern(int ballObjID, const ObstacleComponent& explosive) {
    HitColumn(explosive, ExploseHit(ballObjID));
}

} // namespace Nalvo2
