#pragma once
// A black hole: a ball that touches it comes out of the paired white hole.
#include "core/groups/ObsGroupGeneric.h"

namespace Nalvo2 {

class ObsGroupBlackHole : public ObsGroupGeneric {
public:
    // The ball's position, and where its drawn step starts, become the white hole's.
    void OnObstacleHit(int ballObjID, int obsObjID) override;
};

} // namespace Nalvo2
