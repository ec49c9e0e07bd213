#pragma once
// A group that reacts to nothing; each group overrides the moments it reacts to.
#include "core/groups/IObstacleGroup.h"

namespace Nalvo2 {

class ObstacleGroupBase : public IObstacleGroup {
public:
    void OnNewObstacle(int) override {}
    void OnObstacleHit(int, int) override {}
    void OnLaserHit(int, int) override {}
    void OnExploseHit(int, int) override {}
    void OnLightningHit(int) override {}
    void DisableObstacle(int) override {}
};

} // namespace Nalvo2
