#pragma once
// The groups of one obstacle, fixed at spawn; each call goes to every group, first to last.
#include <memory>
#include <vector>

#include "core/groups/IObstacleGroup.h"

namespace Nalvo2 {

struct ObstacleGroupComponent {
    explicit ObstacleGroupComponent(std::vector<std::shared_ptr<IObstacleGroup>> value) : Value(std::move(value)) {}

    void OnNewObstacle(int obsObjID);
    void OnObstacleHit(int ballObjID, int obsObjID);
    void OnLaserHit(int ballObjID, int obsObjID);
    void OnExploseHit(int ballObjID, int obsObjID);
    void OnLightningHit(int obsObjID);
    void DisableObstacle(int obsObjID);

    std::vector<std::shared_ptr<IObstacleGroup>> Value;
};

} // namespace Nalvo2
