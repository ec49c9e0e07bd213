#pragma once
// A laser item that fires along its row when a ball touches it (see ObsGroupLaserVertical).
#include "core/groups/ObsGroupGeneric.h"

namespace Nalvo2 {

class ObsGroupLaserHorizontal : public ObsGroupGeneric {
public:
    void OnObstacleHit(int ballObjID, int obsObjID) override;
};

} // namespace Nalvo2
