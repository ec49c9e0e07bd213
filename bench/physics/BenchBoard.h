#pragma once
// The board both engines are measured on: a full 9 × 13 field of bricks inside four walls, in
// the game's portrait play area, and sets of ball casts through its free space.
#include <vector>

#include "engine/math/Vector.h"

namespace bench {

struct BoardPiece {
    enum class Kind { Box, Triangle, Circle };
    Kind kind = Kind::Box;
    engine::Vector2 centre;
    engine::Vector2 size; // box and triangle: width, height; circle: diameter in x
    float degrees = 0.0f;
};

struct CastCase {
    engine::Vector2 origin;
    engine::Vector2 direction; // unit
    float distance;
};

constexpr int COLUMNS = 9;
constexpr int ROWS = 13;
constexpr float BALL_RADIUS = 0.09f;

// Plain boxes, or a mix with triangles, 45-degree boxes and round items in every fifth cell.
std::vector<BoardPiece> FullBoard(bool mixed);
// `count` casts from random free points in random directions over `distance`.
std::vector<CastCase> Casts(int count, float distance, unsigned seed, bool (*isFree)(engine::Vector2));

} // namespace bench
