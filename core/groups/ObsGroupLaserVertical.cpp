/*
 * Passes a ball's touch to FireColumn, with no damage step of its own.
 */
#include "core/groups/ObsGroupLaserVertical.h"

#include "core/groups/LaserFire.h"

namespace Nalvo2 {

void ObsGroupLaserVertical::OnObstacleHit(int ballObjID, int obsObjID) { FireColumn(ballObjID, obsObjID); }

} // namespace Nalvo2
