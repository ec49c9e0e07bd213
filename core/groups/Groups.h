#pragma once
// The fifteen shared obstacle and effect groups, one object each, made at start-up and kept for
// the whole run; they hold no per-game state. A member may be replaced (a test's stand-in); an
// empty one is skipped wherever groups are called.
#include <memory>
#include <vector>

#include "core/groups/IObstacleGroup.h"
#include "core/obstacles/ObstacleGroupTable.h"

namespace Nalvo2 {

class Groups {
public:
    static std::shared_ptr<IObstacleGroup> ObstacleGeneric;
    static std::shared_ptr<IObstacleGroup> ObstacleNormal;
    static std::shared_ptr<IObstacleGroup> ObstacleLaserV;
    static std::shared_ptr<IObstacleGroup> ObstacleLaserH;
    static std::shared_ptr<IObstacleGroup> ObstacleLaserVH;
    static std::shared_ptr<IObstacleGroup> ObstacleExploseV;
    static std::shared_ptr<IObstacleGroup> ObstacleExploseVH;
    static std::shared_ptr<IObstacleGroup> ObstacleExploseH;
    static std::shared_ptr<IObstacleGroup> ObstacleExploseA;
    static std::shared_ptr<IObstacleGroup> ObstacleHitEffect;
    static std::shared_ptr<IObstacleGroup> LaserEffect;
    static std::shared_ptr<IObstacleGroup> ExploseEffect;
    static std::shared_ptr<IObstacleGroup> AddBallEffect;
    static std::shared_ptr<IObstacleGroup> ObstacleChangeDirect;
    static std::shared_ptr<IObstacleGroup> BlackHole;

    static const std::shared_ptr<IObstacleGroup>& Get(ObstacleGroupId id);
    static std::vector<std::shared_ptr<IObstacleGroup>> Get(const std::vector<ObstacleGroupId>& ids);

    // A member as its own class, to hand it its settings; null when it is not of that class.
    template <class T>
    static T* As(const std::shared_ptr<IObstacleGroup>& member) {
        return dynamic_cast<T*>(member.get());
    }
};

} // namespace Nalvo2
