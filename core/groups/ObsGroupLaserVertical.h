#pragma once
// A laser item that fires along its column when a ball touches it. It takes no damage and stays
// on the board; the mode retires it at the end of the turn once it has fired.
#include "core/groups/ObsGroupGeneric.h"

namespace Nalvo2 {

class ObsGroupLaserVertical : public ObsGroupGeneric {
public:
    void OnObstacleHit(int ballObjID, int obsObjID) override;
};

} // namespace Nalvo2
