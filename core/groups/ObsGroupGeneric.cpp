/*
 * Routes a disable request to the shared RetireObstacle, which derived groups inherit.
 */
#include "core/groups/ObsGroupGeneric.h"

#include "core/groups/ObstacleActions.h"

namespace Nalvo2 {

void ObsGroupGeneric::DisableObstacle(int obsObjID) { RetireObstacle(obsObjID); }

} // namespace Nalvo2
