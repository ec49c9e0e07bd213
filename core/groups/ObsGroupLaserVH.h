#pragma once
// A laser item that fires along its column, then along its row (see ObsGroupLaserVertical).
#include "core/groups/ObsGroupGeneric.h"

namespace Nalvo2 {

class ObsGroupLaserVH : public ObsGroupGeneric {
public:
    void OnObstacleHit(int ballObjID, int obsObjID) override;
};

} // namespace Nalvo2
