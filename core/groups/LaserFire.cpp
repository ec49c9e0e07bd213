/*
 * Joins a laser's path to the ball that fired it: the grid walk picks the cells, and the callback
 * built here passes the ball's id on to each one.
 */
#include "core/groups/LaserFire.h"

#include "core/components/Components.h"
#include "core/groups/GridPaths.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/obstacles/ObstacleComponents.h"

namespace Nalvo2 {
namespace {

// The ball's id is captured by value, so the callback does not depend on this call's arguments.
CellHit LaserHit(int ballObjID) {
    return [ballObjID](ObstacleGroupComponent& groups, int id) { groups.OnLaserHit(ballObjID, id); };
}

} // namespace

void FireColumn(int ballObjID, int laserObjID) {
    if (const ObstacleComponent* laser = Components::MapObstacle->Find(laserObjID))
        HitColumn(*laser, LaserHit(ballObjID));
}

void FireRow(int ballObjID, int laserObjID) {
    if (const ObstacleComponent* laser = Components::MapObstacle->Find(laserObjID)) HitRow(*laser, LaserHit(ballObjID));
}

} // namespace Nalvo2
