/*
 * Runs the solver that works out where obstacles land when the board moves down, against a table
 * of small boards. Each case is built twice, once on the shared component maps and once on a
 * separate brick map, and must give the same rows both times. Board fills the maps and the grid,
 * Solve runs the set-up and then the calculation, and Get and Probe read the outcome in one form
 * for both storages.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/components/Components.h"
#include "core/grid/LevelTableComponent.h"
#include "core/obstacles/ObstacleComponents.h"

using namespace Nalvo2;

namespace {

// An obstacle in row 5 right above a one-row static in row 4 stays in row 5 if the static is
// Holding and lands in row 3 if it is GoThrough. A Mover is built without a static record.
enum Kind { Mover, Holding, GoThrough };

// Row and col name the lower-left cell, so row 3 with height 2 fills rows 3 and 4. The defaults
// describe a live 1x1 mover.
struct Item {
    int id;
    int row;
    int col; // level column
    int width = 1;
    int height = 1;
    Kind kind = Mover;
    bool retired = false;
};

struct Result {
    int id;
    bool moves;
    // Equals the current row for a held obstacle and may be negative for one that goes below the
    // grid.
    int nextRow;
};

// IsHaveStaticObstacle over a block of stored columns.
struct Probe {
    int row, col, width, height;
    // Id of the static expected, or 0 when the block has none.
    int found;
};

struct Case {
    const char* name;
    std::vector<Item> items; // in the order they enter the maps; the solver walks them backwards
    // Obstacles left out here aren't checked.
    std::vector<Result> results;
    std::vector<Probe> probes = {};
};

constexpr int ROWS = 12, COLS = 9; // level columns -4 to 4, stored 0 to 8
// Lies outside the 12 rows, so finding it afterwards shows that the solver wrote no row for that
// obstacle.
constexpr int UNTOUCHED = 99;

// Level columns of stored columns 3 and 4.
constexpr int S3 = -1, S4 = 0;

const std::vector<Case>& Cases() {
    // An obstacle resting on go-through statics lands at its row less one, less the height of the
    // tallest. In the cascade case the wide obstacle goes from row 6 past a static of height 3 to
    // 6 - 1 - 3 = 2, and the one-row obstacles in its way are pushed to 1 and then 0. A push
    // doesn't raise a target that is already lower: in the case after that, obstacle 1 keeps -1
    // although the later push would ask for 2.
    static const std::vector<Case> cases = {
        {"a lone obstacle moves one row", {{1, 5, 0}}, {{1, true, 4}}},
        {"a tall obstacle moves one row", {{1, 5, 0, 1, 2}}, {{1, true, 4}}},
        {"a holding static holds the whole stack on it",
         {{1, 4, 0, 1, 1, Holding}, {2, 5, 0}, {3, 6, 0}},
         {{1, false, 4}, {2, false, 5}, {3, false, 6}}},
        {"a wide obstacle resting on a holding static with one of its cells is held",
         {{1, 4, S3, 1, 1, Holding}, {2, 5, S3, 2, 1}, {3, 4, 2}},
         {{2, false, 5}, {3, true, 3}}},
        {"a mover jumps below a go-through static and pushes nothing",
         {{1, 4, 0, 1, 1, GoThrough}, {2, 5, 0}},
         {{1, false, 4}, {2, true, 3}}},
        {"the 2x1 push: lands in row 3, the neighbour below goes to row 2 (pusher walked first)",
         {{10, 4, S4}, {11, 4, S3, 1, 1, GoThrough}, {12, 5, S3, 2, 1}},
         {{12, true, 3}, {10, true, 2}, {11, false, 4}}},
        {"the 2x1 push: the same when the neighbour is walked first",
         {{12, 5, S3, 2, 1}, {11, 4, S3, 1, 1, GoThrough}, {10, 4, S4}},
         {{12, true, 3}, {10, true, 2}, {11, false, 4}}},
        {"the tallest static in the block decides the jump",
         {{1, 5, S3, 1, 1, GoThrough}, {2, 3, S4, 1, 3, GoThrough}, {3, 6, S3, 2, 1}},
         {{3, true, 2}}},
        {"pushes cascade down a column",
         {{1, 3, S3, 1, 3, GoThrough}, {2, 6, S3, 2, 1}, {3, 5, S4}, {4, 4, S4}},
         {{2, true, 2}, {3, true, 1}, {4, true, 0}}},
        {"a later, shorter push never lifts an obstacle an earlier push sent lower",
         {{1, 4, 0, 2, 1}, {2, 1, -1, 1, 4, GoThrough}, {3, 4, 2, 1, 1, GoThrough}, {4, 5, 1, 2, 1}, {5, 5, -1, 2, 1}},
         {{5, true, 0}, {4, true, 3}, {1, true, -1}}},
        // The hold stops at the go-through static, so the obstacle on it jumps below it into the
        // row of the held obstacle: the rule as it stands.
        {"a go-through static does not pass a hold on to what rests on it",
         {{1, 2, 0, 1, 1, Holding}, {2, 3, 0}, {3, 4, 0, 1, 1, GoThrough}, {4, 5, 0}},
         {{2, false, 3}, {3, false, 4}, {4, true, 3}}},
        {"a jump below a static standing in row 0 goes below the grid",
         {{1, 0, 0, 1, 1, GoThrough}, {2, 1, 0}},
         {{2, true, -1}}},
        {"retired obstacles are left as they are and hold nothing",
         {{1, 4, 0, 1, 1, Holding, true}, {2, 5, 0}, {3, 7, 2, 1, 1, Mover, true}},
         {{1, false, UNTOUCHED}, {2, true, 4}, {3, false, UNTOUCHED}}},
        {"ties: height first, then the left column, then the lower row",
         {{1, 4, S3, 1, 1, GoThrough},
          {2, 3, S4, 1, 2, GoThrough},
          {3, 2, 2, 1, 2, GoThrough},
          {4, 2, 3, 1, 2, GoThrough},
          {5, 9, -4, 1, 1, GoThrough},
          {6, 10, -4, 1, 1, GoThrough}},
         {},
         {{4, 3, 2, 1, 2},    // heights 1 and 2: the taller one
          {2, 6, 2, 2, 3},    // equal heights in two columns: the left one
          {9, 0, 1, 2, 5},    // equal heights in one column: the lower one
          {0, 0, 2, 1, 0},    // none
          {-2, 0, 1, 3, 0}}}, // reaching below the grid finds nothing there
    };
    return cases;
}

class LineDownSolverTest : public ::testing::TestWithParam<bool> {};

// Builds the case on the store maps (false) or on a second board's brick map (true), with every
// live obstacle's cells taken in the grid, and runs the solver.
struct Board {
    explicit Board(const Case& c, bool bricks) : table(ROWS, COLS) {
        // Cases reuse the same ids, so the shared maps have to start over for each board.
        Components::Init();
        for (const Item& it : c.items) {
            if (bricks) {
                auto b = std::make_shared<BrickComponent>();
                b->row = it.row;
                b->col = it.col;
                b->width = it.width;
                b->height = it.height;
                // The two storages mark retirement with opposite flags: isActive here, IsDisable
                // in the store.
                b->isActive = !it.retired;
                b->nextRow = UNTOUCHED;
                if (it.kind != Mover) b->staticObs = std::make_shared<StaticObsComponent>(it.kind == GoThrough);
                brickMap.Add(it.id, b);
            } else {
                auto o = std::make_shared<ObstacleComponent>(it.row, it.col, it.width, it.height);
                o->NextRow = UNTOUCHED;
                Components::MapObstacle->Add(it.id, o);
                Components::MapIsDisable->Add(it.id, std::make_shared<IsDisableComponent>(it.retired));
                if (it.kind != Mover)
                    Components::MapStaticObs->Add(it.id, std::make_shared<StaticObsComponent>(it.kind == GoThrough));
            }
            // The grid takes stored columns, so level column 0 becomes 4. A retired obstacle stays
            // in the map but takes no cells.
            if (!it.retired) table.SetObjID(it.id, it.row, table.ConvertTrueColumn(it.col), it.width, it.height);
        }
        useBricks = bricks;
    }
    void Solve() {
        if (useBricks) {
            table.SetUpBeforeCalculate(brickMap);
            table.CalculateTopDown(brickMap);
        } else {
            table.SetUpBeforeCalculate();
            table.CalculateTopDown();
        }
    }
    Result Get(int id) {
        if (useBricks) {
            const BrickComponent& b = brickMap.Get(id);
            return {id, b.isMoveDown, b.nextRow};
        }
        const ObstacleComponent& o = Components::MapObstacle->Get(id);
        return {id, o.IsMoveDown, o.NextRow};
    }
    // The parameter type needs the leading :: because this method's name hides the struct.
    int Probe(const ::Probe& p) {
        // Starts at a value that is neither an id in the cases nor the 0 for none, so a call that
        // left it unset would fail.
        int found = -1;
        bool any = useBricks ? table.IsHaveStaticObstacle(brickMap, p.row, p.col, p.width, p.height, found)
                             : table.IsHaveStaticObstacle(p.row, p.col, p.width, p.height, found);
        EXPECT_EQ(any, found != 0);
        return found;
    }

    LevelTableComponent table;
    ComponentMap<BrickComponent> brickMap;
    bool useBricks = false;
};

} // namespace

TEST_P(LineDownSolverTest, EveryCaseLandsWhereTheRulesSay) {
    for (const Case& c : Cases()) {
        Board board(c, GetParam());
        board.Solve();
        for (const Result& want : c.results) {
            Result got = board.Get(want.id);
            EXPECT_EQ(got.moves, want.moves) << c.name << ": obstacle " << want.id;
            EXPECT_EQ(got.nextRow, want.nextRow) << c.name << ": obstacle " << want.id;
        }
        for (const Probe& p : c.probes)
            EXPECT_EQ(board.Probe(p), p.found) << c.name << ": block at " << p.row << "," << p.col;
    }
}

INSTANTIATE_TEST_SUITE_P(StoreAndBrickMap, LineDownSolverTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BrickMap" : "Store"; });

TEST(LineDownSolverBrickTest, APushMovesAMovingBrickEvenWhenItIsNotActive) {
    // Inactive bricks are skipped by the walks but still pushed when their cells are in the way.
    Components::Init();
    LevelTableComponent table(ROWS, COLS);
    ComponentMap<BrickComponent> bricks;
    auto brick = [&](int id, int row, int col, int h, bool active, bool moving, int next) {
        auto b = std::make_shared<BrickComponent>();
        b->row = row;
        b->col = col;
        b->width = 1;
        b->height = h;
        b->isActive = active;
        b->isMoveDown = moving;
        b->nextRow = next;
        bricks.Add(id, b);
        // The push meets bricks through their cells, so the grid has to be filled as well as the
        // map.
        table.SetObjID(id, row, table.ConvertTrueColumn(col), 1, h);
    };
    brick(1, 2, 0, 1, false, true, 2);
    // The brick's own target is row 2; the push sends it one lower, to row 1.
    table.PushObjBelowDown(bricks, 9, 3, 2, table.ConvertTrueColumn(0), 1, 1);
    EXPECT_EQ(bricks.Get(1).nextRow, 1);
}
