/*
 * Passes a ball's touch to FireRow; the other hits keep the empty base reaction.
 */
#include "core/groups/ObsGroupLaserHorizontal.h"

#include "core/groups/LaserFire.h"

namespace Nalvo2 {

void ObsGroupLaserHorizontal::OnObstacleHit(int ballObjID, int obsObjID) { FireRow(ballObjID, obsObjID); }

} // namespace Nalvo2
