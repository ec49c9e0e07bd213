/*
 * Derives an obstacle's behaviour groups from its type record without touching any shared state.
 * The id picks a plan, and the plans for laser and explosive ids take their leading group from the
 * type's parts. Each plan carries two lists, membership and telling order, which are written out
 * separately because they can differ in content as well as in order.
 */
#include "core/obstacles/ObstacleGroupTable.h"

namespace Nalvo2 {

ObstacleGroupId MainGroup(const ObstacleTypeData& type) {
    using G = ObstacleGroupId;
    G main = G::ObstacleNormal;
    if (type.Laser.IsContain) {
        switch (type.Laser.Type) {
        case LaserType::Verticle: main = G::ObstacleLaserV; break;
        case LaserType::Horizontal: main = G::ObstacleLaserH; break;
        // Both and Around share this group, as no laser group exists for Around alone.
        default: main = G::ObstacleLaserVH; break;
        }
    }
    // Runs after the laser check so that an explosive part wins: a row laser with an area blast
    // gives ObstacleExploseA, not ObstacleLaserH.
    if (type.Explose.IsContain) {
        switch (type.Explose.Type) {
        case LaserType::Verticle: main = G::ObstacleExploseV; break;
        case LaserType::Horizontal: main = G::ObstacleExploseH; break;
        case LaserType::Both: main = G::ObstacleExploseVH; break;
        default: main = G::ObstacleExploseA; break;
        }
    }
    return main;
}

// The tests rise, so each needs only its upper bound: id 250 fails the first two and stops at 300.
// Moving a higher bound up would capture the ids below it. Negative ids fall into the first plan.
ObstacleGroupPlan GroupsOf(const ObstacleTypeData& type) {
    using G = ObstacleGroupId;
    const int id = type.Id;
    const G main = MainGroup(type);
    if (id < 100) return {true, {G::ObstacleNormal, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleNormal}};
    if (id < 200) return {true, {main, G::LaserEffect}, {G::LaserEffect, main}};
    // The main group comes last in the telling order, so it hears of the obstacle once the grid
    // cells are taken, after both effect groups.
    if (id < 300)
        return {true, {main, G::ObstacleHitEffect, G::ExploseEffect}, {G::ExploseEffect, G::ObstacleHitEffect, main}};
    if (id < 400) return {true, {G::ObstacleGeneric, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleGeneric}};
    if (id < 500) return {true, {G::ObstacleGeneric, G::AddBallEffect}, {G::AddBallEffect, G::ObstacleGeneric}};
    // ObstacleHitEffect is a member here but is not told of the new obstacle.
    if (id < 600) return {true, {G::ObstacleChangeDirect, G::ObstacleHitEffect}, {G::ObstacleChangeDirect}};
    if (id < 700) return {true, {G::ObstacleGeneric}, {G::ObstacleGeneric}};
    if (id < 800) return {true, {G::ObstacleNormal, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleNormal}};
    // Ids from 800 up get no group component, yet their main group is still told.
    return {false, {}, {main}};
}

bool IsExploseGroup(ObstacleGroupId group) {
    using G = ObstacleGroupId;
    // These are the four results MainGroup can give for an explosive part; ExploseEffect is not
    // among them.
    return group == G::ObstacleExploseV || group == G::ObstacleExploseVH || group == G::ObstacleExploseH ||
           group == G::ObstacleExploseA;
}

const char* ToString(ObstacleGroupId group) {
    // Leaving out a default label lets a compiler warn when a new group has no name here.
    switch (group) {
    case ObstacleGroupId::ObstacleGeneric: return "ObstacleGeneric";
    case ObstacleGroupId::ObstacleNormal: return "ObstacleNormal";
    case ObstacleGroupId::ObstacleLaserV: return "ObstacleLaserV";
    case ObstacleGroupId::ObstacleLaserH: return "ObstacleLaserH";
    case ObstacleGroupId::ObstacleLaserVH: return "ObstacleLaserVH";
    case ObstacleGroupId::ObstacleExploseV: return "ObstacleExploseV";
    case ObstacleGroupId::ObstacleExploseVH: return "ObstacleExploseVH";
    case ObstacleGroupId::ObstacleExploseH: return "ObstacleExploseH";
    case ObstacleGroupId::ObstacleExploseA: return "ObstacleExploseA";
    case ObstacleGroupId::ObstacleHitEffect: return "ObstacleHitEffect";
    case ObstacleGroupId::LaserEffect: return "LaserEffect";
    case ObstacleGroupId::ExploseEffect: return "ExploseEffect";
    case ObstacleGroupId::AddBallEffect: return "AddBallEffect";
    case ObstacleGroupId::ObstacleChangeDirect: return "ObstacleChangeDirect";
    case ObstacleGroupId::BlackHole: return "BlackHole";
    }
    return "?";
}

} // namespace Nalvo2
