#pragma once
// How hard a generated level is, by its number: one ramp table of a few key levels, levels in
// between taking values in between, and the level each obstacle type first appears on. These
// two tables are what gets tuned against the auto-player's results.
#include <vector>

namespace Nalvo2 {

// The board the levels are made for: 9 columns, level columns -4 to 4; rows from 0 at the
// bottom, the top visible one is TOTAL_ROW - 2 (the row above it is hidden).
struct LevelBoard {
    static constexpr int TOTAL_ROW = 11;
    static constexpr int TOTAL_COLUMN = 9;
    static constexpr int MIN_COL = -(TOTAL_COLUMN / 2);
    static constexpr int MAX_COL = MIN_COL + TOTAL_COLUMN - 1;
    static constexpr int VIEW_TOP_ROW = TOTAL_ROW - 2;
    // The lowest row a level starts on at the most: a brick reaches row 0, and loses the game,
    // after this many turns.
    static constexpr int MIN_BASE_ROW = 5;
};

// One key level of the ramp.
struct DifficultyPoint {
    int level;
    double rows;           // rows holding obstacles
    double fill;           // share of a row's cells taken by bricks and items
    double hpPerRow;       // hit points per row, on average
    double hpSpread;       // a brick's hit points vary by up to this share either way
    double specialShare;   // share of the taken cells given to lasers, explosives and other items
    double addBallsPerRow; // add-ball items per row
    double statics;        // static blocks (stones, glass, iron) in the level
    double sections;       // the rows come in this many blocks...
    double gapRows;        // ...with this many empty rows between two blocks
};

// The values for one level, rounded where they count things.
struct LevelDifficulty {
    int level = 1;
    int rows = 3;
    double fill = 0.5;
    double hpPerRow = 6;
    double hpSpread = 0.5;
    double specialShare = 0;
    int addBalls = 0;
    int statics = 0;
    int sections = 1;
    int gapRows = 0;
};

// From this level on every level holds add-ball items: hit points start growing here.
constexpr int ADD_BALL_FROM_LEVEL = 4;
constexpr int ADD_BALL_TYPE = 400;
// No level holds more than this many hit points per row, so each stays clearable.
constexpr int MAX_HP_PER_ROW = 40;

const std::vector<DifficultyPoint>& DifficultyRamp();
LevelDifficulty DifficultyAt(int level);

// Plain bricks fill the rows; specials take `specialShare` of the cells; statics are placed on
// their own rules (visible rows, nothing above a stone or iron brick).
enum class TypeRole { Plain, Special, Static };

struct TypeIntroduction {
    int id;
    int firstLevel;
    int weight; // chance among the available types of the same role
    TypeRole role;
};

// Every type the generated levels use, with the level it appears on first. Holes are not here:
// they belong to the 100 Balls board.
const std::vector<TypeIntroduction>& TypeIntroductions();

} // namespace Nalvo2
