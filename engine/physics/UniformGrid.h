#pragma once
// The broad phase: a uniform grid of cells over a box, each cell listing the bodies whose bounds
// reach into it. Bounds beyond the box are clamped to its border cells, so a query still finds
// every body whose bounds overlap its own; only the speed suffers.
#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine::physics {

struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

class UniformGrid {
public:
    // Empties the grid and lays it out over `box` (not empty) in square cells of `cellSize`.
    void Layout(const Aabb& box, float cellSize, int maxCells);
    bool laidOut() const { return columns_ > 0; }
    void Clear();

    CellRange RangeOf(const Aabb& box) const;
    bool Holds(const Aabb& box) const;
    void Insert(uint32_t id, const CellRange& range);
    void Remove(uint32_t id, const CellRange& range);
    // Room in every cell for a few more entries, so that bodies moving about need no allocation.
    void ReserveSlack(size_t extra);

    const std::vector<uint32_t>& Cell(int x, int y) const { return cells_[static_cast<size_t>(y * columns_ + x)]; }

private:
    int Column(float x) const;
    int Row(float y) const;

    Aabb box_{};
    float inverseCell_ = 1.0f;
    int columns_ = 0, rows_ = 0;
    std::vector<std::vector<uint32_t>> cells_;
};

} // namespace engine::physics
