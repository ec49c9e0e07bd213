/*
 * Sets the activation flag on the hit obstacle's direction component; an obstacle without that
 * component is ignored.
 */
#include "core/groups/ObsGroupChangeDirect.h"

#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"

namespace Nalvo2 {

void ObsGroupChangeDirect::OnObstacleHit(int, int obsObjID) {
    if (ChangeDirectionComponent* changer = Components::MapChangeDirection->Find(obsObjID)) changer->IsActivated = true;
}

} // namespace Nalvo2
