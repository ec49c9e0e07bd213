/*
 * Turns an obstacle's place into a walk over grid cells and hands each covered cell's groups and
 * id to the callback. The three walks share HitCell and read the live grid, so whatever a callback
 * changes is seen by the cells that follow.
 */
#include "core/groups/GridPaths.h"

#include <algorithm>

#include "core/components/Components.h"
#include "core/grid/LevelTableComponent.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/obstacles/ObstacleComponents.h"

namespace Nalvo2 {
namespace {

// The highest row a path may reach: the view's top, or the grid's when the grid is shorter.
int TopRow(const LevelTableComponent& table) { return std::min(table.MaxRowView, table.Rows - 1); }

// An empty cell or one outside the grid is passed over. The id is copied before the call, since
// the callback may clear the cell.
void HitCell(const LevelTableComponent& table, int row, int col, const CellHit& hit) {
    if (!table.IsInside(row, col) || !table.IsHasObj(row, col)) return;
    const int id = table.GetObjID(row, col);
    if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id)) hit(*groups, id);
}

} // namespace

void HitColumn(const ObstacleComponent& from, const CellHit& hit) {
    const LevelTableComponent* table = Components::LevelTable.get();
    if (!table) return;
    const int col = table->ConvertTrueColumn(from.Col);
    if (col < 0 || col >= table->Cols) return;
    // With MaxRowView 9 and 8 rows in the grid, the walk ends at row 7.
    for (int row = 0; row <= TopRow(*table); ++row)
        if (row != from.Row) HitCell(*table, row, col, hit);
}

void HitRow(const ObstacleComponent& from, const CellHit& hit) {
    const LevelTableComponent* table = Components::LevelTable.get();
    // The row is checked against the grid, not the view, so an obstacle above MaxRowView still
    // reaches its row.
    if (!table || from.Row < 0 || from.Row >= table->Rows) return;
    const int own = table->ConvertTrueColumn(from.Col);
    for (int col = 0; col < table->Cols; ++col)
        if (col != own) HitCell(*table, from.Row, col, hit);
}

void HitAround(const ObstacleComponent& from, const CellHit& hit) {
    const LevelTableComponent* table = Components::LevelTable.get();
    if (!table) return;
    const int col = table->ConvertTrueColumn(from.Col);
    // At row 0, stored column 0, only (0,1), (1,0) and (1,1) remain of the eight cells.
    for (int row = from.Row - 1; row <= from.Row + 1; ++row) {
        if (row < 0 || row > TopRow(*table)) continue;
        for (int c = col - 1; c <= col + 1; ++c)
            if ((row != from.Row || c != col) && c >= 0 && c < table->Cols) HitCell(*table, row, c, hit);
    }
}

} // namespace Nalvo2
