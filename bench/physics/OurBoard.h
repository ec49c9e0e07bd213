#pragma once
// The bench board as scene objects with our colliders.
#include <vector>

#include "bench/physics/BenchBoard.h"
#include "engine/object/Transform.h"

namespace bench {

// Resets the platform and builds the board under one parent; returns the bricks' transforms.
std::vector<engine::Transform*> BuildOurBoard(const std::vector<BoardPiece>& board);
// No collider within the ball's radius of the point.
bool IsFreeForBall(engine::Vector2 point);

} // namespace bench
