#pragma once
// The cells a laser or a blast reaches on the current board's grid, visited in order. Each
// covered cell's obstacle hears the call through its group component (a cell whose obstacle has
// none is skipped), and each call runs to completion before the next cell is read, so chains go
// depth first and an obstacle destroyed on the way is not met again in its freed cells.
// Every walk keeps to the rows and columns the grid has: a short level has fewer rows than the
// view, and a walk never reads past its grid.
#include <functional>

namespace Nalvo2 {

struct ObstacleGroupComponent;
struct ObstacleComponent;

using CellHit = std::function<void(ObstacleGroupComponent& groups, int obsObjID)>;

// Rows 0 to MaxRowView upward in the obstacle's stored column, except its own row.
void HitColumn(const ObstacleComponent& from, const CellHit& hit);
// Stored columns 0 to Cols - 1 left to right in the obstacle's row, except its own column.
void HitRow(const ObstacleComponent& from, const CellHit& hit);
// The eight cells around the obstacle, row by row upward, left to right within a row, none above
// MaxRowView.
void HitAround(const ObstacleComponent& from, const CellHit& hit);

} // namespace Nalvo2
