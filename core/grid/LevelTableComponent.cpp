/*
 * Works out which obstacles move when the board steps down a row, and the row each one lands on.
 * The grid holds an obstacle's id in each cell it covers, 0 for an empty one, and rows count
 * upwards. One Solver template does the work for two boards, reading records through StoreAccess
 * or BrickAccess, and the table's methods just build it and forward. SetUpBeforeCalculate has to
 * run before CalculateTopDown, which relies on its flags and next rows, and SortByRow before both,
 * since the walk takes the last id as the topmost. Results go into the records; the grid keeps the
 * old positions.
 */
#include "core/grid/LevelTableComponent.h"

#include <algorithm>

#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"

namespace Nalvo2 {
namespace {

// The player's board: obstacles in the store maps.
struct StoreAccess {
    using Record = ObstacleComponent;

    ComponentMap<ObstacleComponent>::IdArray Ids() const { return Components::MapObstacle->GetArrayObjID(); }
    Record* Find(int id) const { return Components::MapObstacle->Find(id); }
    // An obstacle without a disable record has never been retired.
    bool Live(int id, const Record&) const {
        const IsDisableComponent* d = Components::MapIsDisable->Find(id);
        return !d || !d->Value;
    }
    // Being static is a matter of having a record in this map; its IsGoThrough flag only decides
    // whether blocks above are held up.
    bool IsStatic(int id, const Record&) const { return Components::MapStaticObs->IsContain(id); }
    bool IsGoThrough(int id, const Record&) const {
        const StaticObsComponent* s = Components::MapStaticObs->Find(id);
        return s && s->IsGoThrough;
    }
    static int Row(const Record& r) { return r.Row; }
    static int Col(const Record& r) { return r.Col; }
    static int Width(const Record& r) { return r.Width; }
    static int Height(const Record& r) { return r.Height; }
    // Returned by reference, like NextRow, because the solver writes its results through these
    // two.
    static bool& IsMoveDown(Record& r) { return r.IsMoveDown; }
    static int& NextRow(Record& r) { return r.NextRow; }
};

// A second board: one brick record per obstacle.
struct BrickAccess {
    using Record = BrickComponent;

    // Refers to the caller's map, so results land in that board and the map has to outlive the
    // solver.
    ComponentMap<BrickComponent>& bricks;

    ComponentMap<BrickComponent>::IdArray Ids() const { return bricks.GetArrayObjID(); }
    Record* Find(int id) const { return bricks.Find(id); }
    bool Live(int, const Record& r) const { return r.isActive; }
    bool IsStatic(int, const Record& r) const { return r.IsStatic(); }
    bool IsGoThrough(int, const Record& r) const { return r.staticObs && r.staticObs->IsGoThrough; }
    static int Row(const Record& r) { return r.row; }
    static int Col(const Record& r) { return r.col; }
    static int Width(const Record& r) { return r.width; }
    static int Height(const Record& r) { return r.height; }
    static bool& IsMoveDown(Record& r) { return r.isMoveDown; }
    static int& NextRow(Record& r) { return r.nextRow; }
};

template <class Access>
struct Solver {
    const LevelTableComponent& table; // the solver reads the grid and writes only the records
    Access a;

    void SetUpBeforeCalculate() {
        auto ids = a.Ids();
        // All flags are set before any is cleared. In a single pass, a block held by an early
        // static would be set moving again when its own turn came.
        for (int id : *ids) {
            auto* o = a.Find(id);
            if (!o || !a.Live(id, *o)) continue;
            Access::IsMoveDown(*o) = !a.IsStatic(id, *o);
            Access::NextRow(*o) = Access::Row(*o);
        }
        for (int id : *ids) {
            auto* o = a.Find(id);
            // A go-through static holds nothing up: blocks above it keep moving and
            // CalculateTopDown carries them past it.
            if (!o || !a.Live(id, *o) || !a.IsStatic(id, *o) || a.IsGoThrough(id, *o)) continue;
            SetObjAboveIsNotMove(Access::Row(*o), Access::Col(*o) + table.m_HalfCols, Access::Width(*o),
                                 Access::Height(*o));
        }
    }

    // Holds every block resting on the given area, then the blocks resting on those. Here col is a
    // grid column, while records count from the middle, hence the added m_HalfCols.
    void SetObjAboveIsNotMove(int row, int col, int width, int height) {
        // Only the row touching the top counts: over a block at row 2 with height 1, one at row 3
        // is held, but one at row 4 above a gap is not.
        const int r = row + height;
        if (r >= table.Rows || width <= 0) return;
        for (int c = col; c < col + width; ++c) {
            if (!table.IsHasObj(r, c)) continue;
            const int id = table.GetObjID(r, c);
            auto* o = a.Find(id);
            if (!o || !a.Live(id, *o) || !Access::IsMoveDown(*o)) continue;
            // Cleared before the recursion, so a wide block met again in its next column is
            // skipped.
            Access::IsMoveDown(*o) = false;
            SetObjAboveIsNotMove(Access::Row(*o), Access::Col(*o) + table.m_HalfCols, Access::Width(*o),
                                 Access::Height(*o));
        }
    }

    void CalculateTopDown() {
        auto ids = a.Ids();
        // From last to first, which is top to bottom once SortByRow has put the rows in rising
        // order. A block above can then push those below before their own turn.
        for (size_t i = ids->size(); i-- > 0;) {
            const int id = (*ids)[i];
            auto* o = a.Find(id);
            if (!o || !a.Live(id, *o) || !Access::IsMoveDown(*o)) continue;
            int& next = Access::NextRow(*o);
            if (next == Access::Row(*o)) next = Access::Row(*o) - 1; // a row already lowered by a push stays
            const int t = next;
            const int c = Access::Col(*o) + table.m_HalfCols;
            int staticID = 0;
            // With height 1, a block at row 5 over a go-through static at row 4 tries 4, then
            // lands on 4 - 1 = 3. A moving block at row 3 is pushed to 2 and keeps that row on its
            // turn.
            if (IsHaveStaticObstacle(t, c, Access::Width(*o), Access::Height(*o), staticID)) {
                // The record exists, because IsHaveStaticObstacle reports only ids it has found.
                next = Access::Row(*a.Find(staticID)) - Access::Height(*o);
                PushObjBelowDown(id, t, next, c, Access::Width(*o), Access::Height(*o));
            }
        }
    }

    bool IsHaveStaticObstacle(int row, int col, int width, int height, int& objID) const {
        objID = 0;
        int bestHeight = 0;
        for (int c = col; c < col + width; ++c) {
            for (int r = row; r < row + height; ++r) {
                if (!table.IsHasObj(r, c)) continue;
                const int id = table.GetObjID(r, c);
                const auto* o = a.Find(id);
                if (!o || !a.IsStatic(id, *o)) continue;
                // The tallest static wins; among equals the first found stays, going column by
                // column and upwards in each.
                if (objID == 0 || Access::Height(*o) > bestHeight) {
                    objID = id;
                    bestHeight = Access::Height(*o);
                }
            }
        }
        return objID != 0;
    }

    // The look spans row1 down to row2; the pushing block's own height does not enter it.
    void PushObjBelowDown(int upObjID, int row1, int row2, int col, int width, [[maybe_unused]] int height) {
        for (int c = col; c < col + width; ++c) {
            // Each column stops at the first other block, moving or not; that block's own push
            // takes care of what lies further down.
            for (int r = row1; r >= row2; --r) {
                // A target row can fall below the grid, where there are no cells to read.
                if (r < 0) continue;
                if (!table.IsHasObj(r, c) || table.GetObjID(r, c) == upObjID) continue;
                const int id = table.GetObjID(r, c);
                if (auto* o = a.Find(id); o && Access::IsMoveDown(*o)) {
                    const int old = Access::NextRow(*o);
                    // The minimum means a push only ever lowers a block: with row2 at 3, one of
                    // height 2 goes to row 1 at most, filling rows 1 and 2.
                    Access::NextRow(*o) = std::min(old, row2 - Access::Height(*o));
                    PushObjBelowDown(id, old, Access::NextRow(*o), Access::Col(*o) + table.m_HalfCols,
                                     Access::Width(*o), Access::Height(*o));
                }
                break;
            }
        }
    }

    void SortByRow(ComponentMap<typename Access::Record>& map) {
        // Sorts a copy, so the map keeps its order until the finished list is handed over.
        std::vector<int> ids = *map.GetArrayObjID();
        auto row = [&](int id) {
            const auto* o = a.Find(id);
            return o ? Access::Row(*o) : 0;
        };
        // Blocks in the same row may change places: rows 2a, 2b, 1 become 1, 2b, 2a. Another sort
        // could hand the solver another order.
        for (size_t i = 0; i < ids.size(); ++i)
            for (size_t j = i + 1; j < ids.size(); ++j)
                if (row(ids[j]) < row(ids[i])) std::swap(ids[i], ids[j]);
        map.SetArrayOrder(std::move(ids));
    }
};

// The solver only refers to the table, so each caller uses it up within one statement.
template <class Access>
Solver<Access> Solve(const LevelTableComponent& table, Access access) {
    return Solver<Access>{table, access};
}

} // namespace

// Negative sizes count as 0. The half is rounded down: with 7 columns it is 3, so a record's Col
// of -3 to 3 maps to grid columns 0 to 6.
LevelTableComponent::LevelTableComponent(int rows, int cols)
    : Rows(std::max(rows, 0)), Cols(std::max(cols, 0)), m_HalfCols(std::max(cols, 0) / 2) {
    ObjIDs.assign(static_cast<size_t>(Rows) * static_cast<size_t>(Cols), 0);
}

void LevelTableComponent::SetEmptyAll() { std::fill(ObjIDs.begin(), ObjIDs.end(), 0); }

// Cells outside the grid are skipped, so a block partly over the edge is entered in part. Ids
// already in the area are overwritten.
void LevelTableComponent::SetObjID(int objID, int row, int col, int width, int height) {
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c)
            if (IsInside(r, c)) ObjIDs[Index(r, c)] = objID;
}

// Clears by area, whatever id is there: a block entered in these cells beforehand is wiped too, so
// clear old places before writing new ones.
void LevelTableComponent::SetNoObj(int row, int col, int width, int height) { SetObjID(0, row, col, width, height); }

// Calls back on every reduction that leaves the total at 0 or less, not just the first: 5 less 5
// fires, and so does the next call while onClearHP is still set.
void LevelTableComponent::ReduceTotalHP(int hpReduce) {
    totalHP -= hpReduce;
    if (totalHP <= 0 && onClearHP) {
        // A copy runs, so the callback may remove itself (the auto recall does, once per level).
        std::function<void()> callback = onClearHP;
        callback();
    }
}

void LevelTableComponent::SortByRow() { Solve(*this, StoreAccess{}).SortByRow(*Components::MapObstacle); }
void LevelTableComponent::SortByRow(ComponentMap<BrickComponent>& bricks) {
    Solve(*this, BrickAccess{bricks}).SortByRow(bricks);
}

// Run again before each calculation: a NextRow left from the previous one would be taken for a
// push.
void LevelTableComponent::SetUpBeforeCalculate() { Solve(*this, StoreAccess{}).SetUpBeforeCalculate(); }
void LevelTableComponent::SetUpBeforeCalculate(ComponentMap<BrickComponent>& bricks) {
    Solve(*this, BrickAccess{bricks}).SetUpBeforeCalculate();
}

void LevelTableComponent::CalculateTopDown() { Solve(*this, StoreAccess{}).CalculateTopDown(); }
void LevelTableComponent::CalculateTopDown(ComponentMap<BrickComponent>& bricks) {
    Solve(*this, BrickAccess{bricks}).CalculateTopDown();
}

// Takes a grid column from 0, not a record's Col, as do the static search and the push below.
void LevelTableComponent::SetObjAboveIsNotMove(int row, int col, int width, int height) {
    Solve(*this, StoreAccess{}).SetObjAboveIsNotMove(row, col, width, height);
}
void LevelTableComponent::SetObjAboveIsNotMove(ComponentMap<BrickComponent>& bricks, int row, int col, int width,
                                               int height) {
    Solve(*this, BrickAccess{bricks}).SetObjAboveIsNotMove(row, col, width, height);
}

// objID is reset to 0 when nothing static is found, so an earlier value does not survive.
bool LevelTableComponent::IsHaveStaticObstacle(int row, int col, int width, int height, int& objID) const {
    return Solve(*this, StoreAccess{}).IsHaveStaticObstacle(row, col, width, height, objID);
}
bool LevelTableComponent::IsHaveStaticObstacle(ComponentMap<BrickComponent>& bricks, int row, int col, int width,
                                               int height, int& objID) const {
    return Solve(*this, BrickAccess{bricks}).IsHaveStaticObstacle(row, col, width, height, objID);
}

// Expects row1 at or above row2, as the scan runs downwards; the other way round nothing is
// pushed.
void LevelTableComponent::PushObjBelowDown(int upObjID, int row1, int row2, int col, int width, int height) {
    Solve(*this, StoreAccess{}).PushObjBelowDown(upObjID, row1, row2, col, width, height);
}
void LevelTableComponent::PushObjBelowDown(ComponentMap<BrickComponent>& bricks, int upObjID, int row1, int row2,
                                           int col, int width, int height) {
    Solve(*this, BrickAccess{bricks}).PushObjBelowDown(upObjID, row1, row2, col, width, height);
}

} // namespace Nalvo2
