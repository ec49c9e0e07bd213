#pragma once
// The board as a grid of cells, row 0 at the bottom and columns centred (level column c is kept
// at column c + m_HalfCols), each cell holding the id of the obstacle covering it; the hit
// points left on the board; and the line-down solver that decides, before the board moves down
// a row, which obstacles move and to which row. Static obstacles never move; holding ones
// (not go-through) also hold up every stack resting on them; an obstacle that would move into a
// static one jumps to just below it and pushes down what is in its way.
//
// Cells outside the grid read as empty and writes to them are skipped: an obstacle the solver
// sends below row 0 has no cell to take when the board is rebuilt.
#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "core/components/ComponentMap.h"

namespace Nalvo2 {

struct BrickComponent;

class LevelTableComponent {
public:
    LevelTableComponent(int rows, int cols);

    void SetEmptyAll();
    bool IsInside(int row, int col) const { return row >= 0 && row < Rows && col >= 0 && col < Cols; }
    // `col` is a stored column.
    bool IsHasObj(int row, int col) const { return GetObjID(row, col) != 0; }
    int GetObjID(int row, int col) const { return IsInside(row, col) ? ObjIDs[Index(row, col)] : 0; }
    // The block from (row, col), width columns to the right and height rows up.
    void SetObjID(int objID, int row, int col, int width, int height);
    void SetNoObj(int row, int col, int width, int height);
    // Saturated, so a column far off the board stays off it instead of overflowing.
    int ConvertTrueColumn(int col) const {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(col) + m_HalfCols, INT_MIN, INT_MAX));
    }
    int ConvertNormalColumn(int trueCol) const { return trueCol - m_HalfCols; }

    // Runs onClearHP on every call that leaves the total at 0 or below.
    void ReduceTotalHP(int hpReduce);

    // The obstacle map's id array reordered by Row with an exchange sort, so every later walk
    // over the map goes from the bottom row up until the map changes.
    void SortByRow();
    void SortByRow(ComponentMap<BrickComponent>& bricks);

    // The line-down solver: SetUpBeforeCalculate, then CalculateTopDown; every live obstacle
    // then has IsMoveDown and NextRow. The brick-map forms do the same on a second board.
    void SetUpBeforeCalculate();
    void SetUpBeforeCalculate(ComponentMap<BrickComponent>& bricks);
    void CalculateTopDown();
    void CalculateTopDown(ComponentMap<BrickComponent>& bricks);
    // Holds whatever moving obstacle rests on the block, and what rests on that, and so on.
    void SetObjAboveIsNotMove(int row, int col, int width, int height);
    void SetObjAboveIsNotMove(ComponentMap<BrickComponent>& bricks, int row, int col, int width, int height);
    // The tallest static obstacle in the block (the first found on equal heights, visiting
    // column by column from the left, each from the bottom up); false with objID 0 when none.
    bool IsHaveStaticObstacle(int row, int col, int width, int height, int& objID) const;
    bool IsHaveStaticObstacle(ComponentMap<BrickComponent>& bricks, int row, int col, int width, int height,
                              int& objID) const;
    // Looks down each column of the block from row1 to row2 and pushes the first other moving
    // obstacle it meets below row2, and so on down.
    void PushObjBelowDown(int upObjID, int row1, int row2, int col, int width, int height);
    void PushObjBelowDown(ComponentMap<BrickComponent>& bricks, int upObjID, int row1, int row2, int col, int width,
                          int height);

    std::vector<int> ObjIDs; // Rows x Cols, row by row from row 0; 0 is an empty cell (no object has id 0)
    int Rows = 0;
    int Cols = 0;
    int m_HalfCols = 0;
    int MaxRowView = 0; // highest row shown
    int totalHP = 0;
    std::function<void()> onClearHP;

private:
    size_t Index(int row, int col) const { return static_cast<size_t>(row) * static_cast<size_t>(Cols) + col; }
};

} // namespace Nalvo2
