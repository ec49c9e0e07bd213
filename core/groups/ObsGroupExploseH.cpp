/*
 * Hands the shared blast's per-cell explosion call to HitRow, centred on the exploding brick.
 */
#include "core/groups/ObsGroupExploseH.h"

#include "core/groups/GridPaths.h"

namespace Nalvo2 {

void ObsGroupExploseH::HitPattern(int ballObjID, const ObstacleComponent& explosive) {
    HitRow(explosive, ExploseHit(ballObjID));
}

} // namespace Nalvo2
