/*
 * Lays out the brick field and its walls as plain data, and draws repeatable random casts through
 * the free space between them. Both share the same measures, centred on the origin, so the casts
 * start inside the walls. Neither knows a physics engine: the caller turns the pieces into shapes
 * and supplies the test for a free point.
 */
#include "bench/physics/BenchBoard.h"

#include <cmath>
#include <random>

namespace bench {
namespace {
constexpr float CELL = 0.62f;
constexpr float PITCH = CELL * 1.1f; // a tenth of a cell between bricks
constexpr float WIDTH = COLUMNS * PITCH + 0.2f;
constexpr float HEIGHT = 11.4f;
} // namespace

// Bricks come first, row by row from the top, then the four walls, so brick k has index k and the
// walls have 117 to 120.
std::vector<BoardPiece> FullBoard(bool mixed) {
    std::vector<BoardPiece> board;
    const float left = -WIDTH / 2 + 0.1f + PITCH / 2;
    const float top = HEIGHT / 2 - 0.3f - PITCH / 2;
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLUMNS; ++col) {
            BoardPiece b{BoardPiece::Kind::Box, {left + PITCH * col, top - PITCH * row}, {CELL, CELL}, 0.0f};
            int k = row * COLUMNS + col;
            if (mixed && k % 5 == 1) {
                b.kind = BoardPiece::Kind::Triangle;
                // Quarter turns vary with the cell: cell 1 is turned by 90 degrees, cell 6 by 180.
                b.degrees = 90.0f * static_cast<float>(k % 4);
            } else if (mixed && k % 5 == 2) {
                b.degrees = 45.0f;
                // Shrunk so that the turned box still fits its cell: 0.434 wide, its diagonal is
                // about 0.614, below 0.62.
                b.size = {CELL * 0.7f, CELL * 0.7f};
            } else if (mixed && k % 5 == 3) {
                b.kind = BoardPiece::Kind::Circle;
                b.size = {CELL * 0.6f, CELL * 0.6f};
            }
            board.push_back(b);
        }
    }
    // Left, right, top walls and the stop line at the bottom.
    board.push_back({BoardPiece::Kind::Box, {-WIDTH / 2 - 0.5f, 0}, {1, HEIGHT + 2}, 0});
    board.push_back({BoardPiece::Kind::Box, {WIDTH / 2 + 0.5f, 0}, {1, HEIGHT + 2}, 0});
    board.push_back({BoardPiece::Kind::Box, {0, HEIGHT / 2 + 0.5f}, {WIDTH + 2, 1}, 0});
    board.push_back({BoardPiece::Kind::Box, {0, -HEIGHT / 2 - 0.5f}, {WIDTH + 2, 1}, 0});
    return board;
}

// Points that aren't free are drawn again, so isFree must accept some part of the board or the
// loop never ends. The same seed and test give the same casts.
std::vector<CastCase> Casts(int count, float distance, unsigned seed, bool (*isFree)(engine::Vector2)) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(-WIDTH / 2, WIDTH / 2), y(-HEIGHT / 2, HEIGHT / 2), turn(0, 6.2831853f);
    std::vector<CastCase> casts;
    while (static_cast<int>(casts.size()) < count) {
        engine::Vector2 origin{x(rng), y(rng)};
        if (!isFree(origin)) continue;
        float a = turn(rng);
        casts.push_back({origin, {std::cos(a), std::sin(a)}, distance});
    }
    return casts;
}

} // namespace bench
