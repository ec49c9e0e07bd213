/*
 * Answers one ball touch with two shots in turn, FireColumn before FireRow.
 */
#include "core/groups/ObsGroupLaserVH.h"

#include "core/groups/LaserFire.h"

namespace Nalvo2 {

void ObsGroupLaserVH::OnObstacleHit(int ballObjID, int obsObjID) {
    FireColumn(ballObjID, obsObjID);
    FireRow(ballObjID, obsObjID);
}

} // namespace Nalvo2
