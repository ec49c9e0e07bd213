#include "core/groups/Groups.h"

namespace Nalvo2 {

const std::shared_ptr<IObstacleGroup>& Groups::Get(ObstacleGroupId id) {
    switch (id) {
    case ObstacleGroupId::ObstacleGeneric: return ObstacleGeneric;
    case ObstacleGroupId::ObstacleNormal: return ObstacleNormal;
    case ObstacleGroupId::ObstacleLaserV: return ObstacleLaserV;
    case ObstacleGroupId::ObstacleLaserH: return ObstacleLaserH;
    case ObstacleGroupId::ObstacleLaserVH: return ObstacleLaserVH;
    case ObstacleGroupId::ObstacleExploseV: return ObstacleExploseV;
    case ObstacleGroupId::ObstacleExploseVH: return ObstacleExploseVH;
    case ObstacleGroupId::ObstacleExploseH: return ObstacleExploseH;
    case ObstacleGroupId::ObstacleExploseA: return ObstacleExploseA;
    case ObstacleGroupId::ObstacleHitEffect: return ObstacleHitEffect;
    case ObstacleGroupId::LaserEffect: return LaserEffect;
    case ObstacleGroupId::ExploseEffect: return ExploseEffect;
    case ObstacleGroupId::AddBallEffect: return AddBallEffect;
    case ObstacleGroupId::ObstacleChangeDirect: return ObstacleChangeDirect;
    case ObstacleGroupId::BlackHole: return BlackHole;
    }
    static const std::shared_ptr<IObstacleGroup> none;
    return none;
}

std::vector<std::shared_ptr<IObstacleGroup>> Groups::Get(const std::vector<ObstacleGroupId>& ids) {
    std::vector<std::shared_ptr<IObstacleGroup>> groups;
    groups.reserve(ids.size());
    for (ObstacleGroupId id : ids) groups.push_back(Get(id));
    return groups;
}

} // namespace Nalvo2
