/*
 * Turns a level number into the settings the generator builds from. DifficultyAt finds the two key
 * levels around the number and blends their values linearly, then rounds and limits the counts.
 * The type table works separately: it tells from which level a type may be drawn, and how often.
 * Both tables are built on first use and handed out by reference.
 */
#include "tools/levelgen/LevelDifficulty.h"

#include <algorithm>
#include <cmath>

namespace Nalvo2 {

const std::vector<DifficultyPoint>& DifficultyRamp() {
    // clang-format off
    static const std::vector<DifficultyPoint> ramp = {
        // level rows  fill  hp/row spread special add-balls/row statics sections gap rows
        {1,      3,  0.35,   4,   0.5,  0.00,   0.00,         0,      1,       0},
        {4,      4,  0.50,   7,   0.5,  0.05,   0.30,         0,      1,       0},
        {10,     5,  0.55,   9,   0.5,  0.10,   0.35,         0,      1,       0},
        {25,     6,  0.55,  12,   0.5,  0.15,   0.40,         1,      1,       0},
        {50,     8,  0.55,  15,   0.5,  0.18,   0.45,         1,      2,       3},
        {75,    10,  0.55,  18,   0.5,  0.20,   0.45,         2,      2,       3},
        {100,   12,  0.55,  21,   0.5,  0.22,   0.50,         2,      3,       3},
    };
    // clang-format on
    return ramp;
}

LevelDifficulty DifficultyAt(int level) {
    const auto& ramp = DifficultyRamp();
    // Keeps the search below from running off the end: level 150 gets the values of level 100,
    // level 0 those of level 1.
    const int clamped = std::clamp(level, ramp.front().level, ramp.back().level);
    auto upper = std::lower_bound(ramp.begin(), ramp.end(), clamped,
                                  [](const DifficultyPoint& p, int l) { return p.level < l; });
    const DifficultyPoint& b = *upper;
    // Level 7 lies between 4 and 10, so t is 0.5. Level 10 finds itself as b with t at 1, and
    // level 1 has no point below, so a and b are the same and t is 0.
    const DifficultyPoint& a = upper == ramp.begin() ? b : *(upper - 1);
    const double t = b.level == a.level ? 0.0 : double(clamped - a.level) / double(b.level - a.level);
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    auto count = [](double v) { return static_cast<int>(std::lround(v)); };

    LevelDifficulty d;
    d.level = level;
    d.rows = std::max(1, count(lerp(a.rows, b.rows)));
    d.fill = lerp(a.fill, b.fill);
    d.hpPerRow = std::min<double>(MAX_HP_PER_ROW, lerp(a.hpPerRow, b.hpPerRow));
    d.hpSpread = lerp(a.hpSpread, b.hpSpread);
    d.specialShare = lerp(a.specialShare, b.specialShare);
    // Uses the rounded row count: level 7 has 4.5 rows, rounded to 5, and 0.325 add-balls a row,
    // so 1.625 becomes 2.
    d.addBalls = count(lerp(a.addBallsPerRow, b.addBallsPerRow) * d.rows);
    if (level >= ADD_BALL_FROM_LEVEL) d.addBalls = std::max(1, d.addBalls);
    d.statics = count(lerp(a.statics, b.statics));
    // At least one section, as the generator divides the rows by this number, and no more than
    // there are rows, so none is empty.
    d.sections = std::clamp(count(lerp(a.sections, b.sections)), 1, d.rows);
    // The gap grows before the second section appears: at level 30 sections round to 1 while the
    // gap would round to 1 too.
    d.gapRows = d.sections > 1 ? count(lerp(a.gapRows, b.gapRows)) : 0;
    return d;
}

const std::vector<TypeIntroduction>& TypeIntroductions() {
    using enum TypeRole;
    // Order matters as well as weight: the generator walks the list to turn a draw into a type, so
    // moving rows changes existing levels. At level 5 the plain weights are 12, 4 and 3, giving
    // type 0 a chance of 12 in 19. Mirrored pairs such as 10 and 11 share a first level, because a
    // symmetric level places the partner without checking its level.
    static const std::vector<TypeIntroduction> types = {
        // Plain bricks and wide blocks.
        {0, 1, 12, Plain},
        {1, 3, 4, Plain},
        {6, 5, 3, Plain},
        {2, 6, 3, Plain},
        {14, 9, 2, Plain},
        {3, 11, 3, Plain},
        {10, 12, 1, Plain},
        {11, 12, 1, Plain},
        {12, 13, 1, Plain},
        {13, 13, 1, Plain},
        {5, 14, 2, Plain},
        {4, 16, 3, Plain},
        {7, 18, 2, Plain},
        {8, 28, 1, Plain},
        {9, 40, 1, Plain},
        {51, 55, 1, Plain},
        {50, 70, 1, Plain},
        // Lasers, explosives and items the ball passes or bounces off.
        {100, 7, 3, Special},
        {101, 10, 3, Special},
        {200, 15, 3, Special},
        {201, 17, 3, Special},
        {102, 20, 2, Special},
        {202, 24, 2, Special},
        {203, 26, 2, Special},
        {103, 30, 2, Special},
        {500, 32, 2, Special},
        {600, 42, 1, Special},
        {601, 42, 1, Special},
        {610, 45, 1, Special},
        {611, 45, 1, Special},
        {612, 46, 1, Special},
        {613, 46, 1, Special},
        {602, 48, 1, Special},
        {603, 48, 1, Special},
        {604, 60, 1, Special},
        {605, 60, 1, Special},
        // Blocks that never move.
        {300, 22, 3, Static},
        {302, 25, 3, Static},
        {301, 35, 2, Static},
        {303, 38, 2, Static},
        {700, 50, 3, Static},
    };
    return types;
}

} // namespace Nalvo2
