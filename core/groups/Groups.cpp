/*
 * Builds the shared group objects during static initialisation and maps each ObstacleGroupId to
 * its object. The single lookup hands out the static member itself, while the list lookup copies
 * the pointers. Both read the members at the time of the call, so a replaced member is picked up
 * by the next lookup.
 */
#include "core/groups/Groups.h"

#include "core/groups/AddBallEffectGroup.h"
#include "core/groups/ExploseEffectGroup.h"
#include "core/groups/HitEffectGroup.h"
#include "core/groups/LaserEffectGroup.h"
#include "core/groups/ObsGroupBlackHole.h"
#include "core/groups/ObsGroupChangeDirect.h"
#include "core/groups/ObsGroupExploseA.h"
#include "core/groups/ObsGroupExploseH.h"
#include "core/groups/ObsGroupExploseV.h"
#include "core/groups/ObsGroupExploseVH.h"
#include "core/groups/ObsGroupGeneric.h"
#include "core/groups/ObsGroupLaserHorizontal.h"
#include "core/groups/ObsGroupLaserVH.h"
#include "core/groups/ObsGroupLaserVertical.h"
#include "core/groups/ObsGroupNormal.h"

namespace Nalvo2 {

// In the registry's order; they only read the store and the systems when called.
std::shared_ptr<IObstacleGroup> Groups::ObstacleGeneric = std::make_shared<ObsGroupGeneric>();
// Static objects in other source files are initialised in no fixed order relative to these, so an
// initialiser there may still find a member null.
std::shared_ptr<IObstacleGroup> Groups::ObstacleNormal = std::make_shared<ObsGroupNormal>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleLaserV = std::make_shared<ObsGroupLaserVertical>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleLaserH = std::make_shared<ObsGroupLaserHorizontal>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleLaserVH = std::make_shared<ObsGroupLaserVH>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleExploseV = std::make_shared<ObsGroupExploseV>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleExploseVH = std::make_shared<ObsGroupExploseVH>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleExploseH = std::make_shared<ObsGroupExploseH>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleExploseA = std::make_shared<ObsGroupExploseA>();
// Starts with a default configuration; SetConfig has to run on this same object before its pulses
// use other settings.
std::shared_ptr<IObstacleGroup> Groups::ObstacleHitEffect = std::make_shared<HitEffectGroup>();
std::shared_ptr<IObstacleGroup> Groups::LaserEffect = std::make_shared<LaserEffectGroup>();
std::shared_ptr<IObstacleGroup> Groups::ExploseEffect = std::make_shared<ExploseEffectGroup>();
// The ball template is empty at first. Until it is set, a pick-up away from an endless board shows
// no flying ball, yet it is still counted and retired.
std::shared_ptr<IObstacleGroup> Groups::AddBallEffect = std::make_shared<AddBallEffectGroup>();
std::shared_ptr<IObstacleGroup> Groups::ObstacleChangeDirect = std::make_shared<ObsGroupChangeDirect>();
std::shared_ptr<IObstacleGroup> Groups::BlackHole = std::make_shared<ObsGroupBlackHole>();

// A caller that keeps the reference sees a later replacement of the member; one that copies the
// pointer keeps the old object alive.
const std::shared_ptr<IObstacleGroup>& Groups::Get(ObstacleGroupId id) {
    // There is no default case, so a compiler with switch warnings on can point out an id added
    // without its own case.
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
    // A value outside the enum ends here. The result is a reference, so the empty pointer has to
    // be static to outlive the call.
    static const std::shared_ptr<IObstacleGroup> none;
    return none;
}

// The result keeps the length and order of ids: an id given twice yields two pointers to one
// object, and an unknown id yields an empty entry, which callers must skip.
std::vector<std::shared_ptr<IObstacleGroup>> Groups::Get(const std::vector<ObstacleGroupId>& ids) {
    std::vector<std::shared_ptr<IObstacleGroup>> groups;
    groups.reserve(ids.size());
    for (ObstacleGroupId id : ids) groups.push_back(Get(id));
    return groups;
}

} // namespace Nalvo2
