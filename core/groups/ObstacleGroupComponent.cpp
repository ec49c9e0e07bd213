/*
 * Fans each obstacle event out to the obstacle's groups through one helper. The calls are direct
 * and nested: a group may set off events on other obstacles, and those run before the next group
 * hears the current one.
 */
#include "core/groups/ObstacleGroupComponent.h"

namespace Nalvo2 {
namespace {

// A group not yet registered is left out of the calls.
template <class Call>
void ForEach(const std::vector<std::shared_ptr<IObstacleGroup>>& groups, Call call) {
    // Walks the live vector, so a group must not change Value or destroy this component during its
    // call; either would invalidate the loop.
    for (const auto& group : groups)
        if (group) call(*group);
}

} // namespace

void ObstacleGroupComponent::OnNewObstacle(int obsObjID) {
    ForEach(Value, [&](IObstacleGroup& g) { g.OnNewObstacle(obsObjID); });
}
void ObstacleGroupComponent::OnObstacleHit(int ballObjID, int obsObjID) {
    ForEach(Value, [&](IObstacleGroup& g) { g.OnObstacleHit(ballObjID, obsObjID); });
}
void ObstacleGroupComponent::OnLaserHit(int ballObjID, int obsObjID) {
    ForEach(Value, [&](IObstacleGroup& g) { g.OnLaserHit(ballObjID, obsObjID); });
}
void ObstacleGroupComponent::OnExploseHit(int ballObjID, int obsObjID) {
    ForEach(Value, [&](IObstacleGroup& g) { g.OnExploseHit(ballObjID, obsObjID); });
}
void ObstacleGroupComponent::OnLightningHit(int obsObjID) {
    ForEach(Value, [&](IObstacleGroup& g) { g.OnLightningHit(obsObjID); });
}
void ObstacleGroupComponent::DisableObstacle(int obsObjID) {
    ForEach(Value, [&](IObstacleGroup& g) { g.DisableObstacle(obsObjID); });
}

} // namespace Nalvo2
