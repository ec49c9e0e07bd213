#pragma once
// Which behaviour groups an obstacle belongs to, chosen by the hundreds of its type id, and the
// order in which the factory tells them of a new obstacle. The names are the members of the
// shared group registry, listed in its order.
#include <vector>

#include "core/obstacles/ObstacleTypeData.h"

namespace Nalvo2 {

enum class ObstacleGroupId : int {
    ObstacleGeneric,
    ObstacleNormal,
    ObstacleLaserV,
    ObstacleLaserH,
    ObstacleLaserVH,
    ObstacleExploseV,
    ObstacleExploseVH,
    ObstacleExploseH,
    ObstacleExploseA,
    ObstacleHitEffect,
    LaserEffect,
    ExploseEffect,
    AddBallEffect,
    ObstacleChangeDirect,
    BlackHole,
};

struct ObstacleGroupPlan {
    // The obstacle's group component, in order; no component at all when false.
    bool HasGroupComponent = true;
    std::vector<ObstacleGroupId> Value;
    // Told of the new obstacle in this order: all but the last before the grid cells are taken,
    // the last one after.
    std::vector<ObstacleGroupId> TellOrder;
};

// ObstacleNormal, turned into a laser group by a laser part and then into an explosive group by
// an explosive part; it only counts for ids from 100 to 299 and from 800 up.
ObstacleGroupId MainGroup(const ObstacleTypeData& type);
ObstacleGroupPlan GroupsOf(const ObstacleTypeData& type);

bool IsExploseGroup(ObstacleGroupId group);
const char* ToString(ObstacleGroupId group);

} // namespace Nalvo2
