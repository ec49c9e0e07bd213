/*
 * Supplies the surrounding-cells pattern for the shared blast through HitAround.
 */
#include "core/groups/ObsGroupExploseA.h"

#include <cstdlib>

#include "core/groups/GridPaths.h"

namespace Nalvo2 {

// Cells (3, 5) and (4, 4) differ by 1 each way and match; a difference of 2 either way does not.
bool ObsGroupExploseA::IsNeighbor(int thisRow, int thisCol, int objRow, int objCol) {
    return std::abs(thisRow - objRow) <= 1 && std::abs(thisCol - objCol) <= 1;
}

void ObsGroupExploseA::HitPattern(int ballObjID, const ObstacleComponent& explosive) {
    HitAround(explosive, ExploseHit(ballObjID));
}

} // namespace Nalvo2
