#pragma once
// The fifteen shared obstacle and effect groups, one object each for the whole run. The groups'
// own code puts them here; a member still empty is skipped wherever groups are called.
#include <memory>
#include <vector>

#include "core/groups/IObstacleGroup.h"
#include "core/obstacles/ObstacleGroupTable.h"

namespace Nalvo2 {

class Groups {
public:
    static inline std::shared_ptr<IObstacleGroup> ObstacleGeneric;
    static inline std::shared_ptr<IObstacleGroup> ObstacleNormal;
    static inline std::shared_ptr<IObstacleGroup> ObstacleLaserV;
    static inline std::shared_ptr<IObstacleGroup> ObstacleLaserH;
    static inline std::shared_ptr<IObstacleGroup> ObstacleLaserVH;
    static inline std::shared_ptr<IObstacleGroup> ObstacleExploseV;
    static inline std::shared_ptr<IObstacleGroup> ObstacleExploseVH;
    static inline std::shared_ptr<IObstacleGroup> ObstacleExploseH;
    static inline std::shared_ptr<IObstacleGroup> ObstacleExploseA;
    static inline std::shared_ptr<IObstacleGroup> ObstacleHitEffect;
    static inline std::shared_ptr<IObstacleGroup> LaserEffect;
    static inline std::shared_ptr<IObstacleGroup> ExploseEffect;
    static inline std::shared_ptr<IObstacleGroup> AddBallEffect;
    static inline std::shared_ptr<IObstacleGroup> ObstacleChangeDirect;
    static inline std::shared_ptr<IObstacleGroup> BlackHole;

    static const std::shared_ptr<IObstacleGroup>& Get(ObstacleGroupId id);
    static std::vector<std::shared_ptr<IObstacleGroup>> Get(const std::vector<ObstacleGroupId>& ids);
};

} // namespace Nalvo2
