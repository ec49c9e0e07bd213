#pragma once
// An obstacle that only leaves play when retired; the other obstacle groups build on it.
#include "core/groups/ObstacleGroupBase.h"

namespace Nalvo2 {

class ObsGroupGeneric : public ObstacleGroupBase {
public:
    void DisableObstacle(int obsObjID) override;
};

} // namespace Nalvo2
