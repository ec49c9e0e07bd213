/*
 * Moves the ball to the hole's DesPos, doing nothing when either record is missing.
 */
#include "core/groups/ObsGroupBlackHole.h"

#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/components/BallComponents.h"

namespace Nalvo2 {

void ObsGroupBlackHole::OnObstacleHit(int ballObjID, int obsObjID) {
    const HoleComponent* hole = Components::MapHole->Find(obsObjID);
    BallComponent* ball = Components::MapBall->Find(ballObjID);
    if (!hole || !ball) return;
    ball->Position = hole->DesPos;
    // Left at the old place, the drawn step would sweep across the board.
    ball->Position0 = hole->DesPos;
}

} // namespace Nalvo2
