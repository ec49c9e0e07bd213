/*
 * Makes two passes with the same explosion call, so the column's hits come before the row's.
 */
#include "core/groups/ObsGroupExploseVH.h"

#include "core/groups/GridPaths.h"

namespace Nalvo2 {

void ObsGroupExploseVH::HitPattern(int ballObjID, const ObstacleComponent& explosive) {
    HitColumn(explosive, ExploseHit(ballObjID));
    HitRow(explosive, ExploseHit(ballObjID));
}

} // namespace Nalvo2
