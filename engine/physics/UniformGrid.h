#pragma once
// The broad phase: a uniform grid of square cells over a box, each cell listing the bodies whose
// bounds reach into it, with those bounds, so that a query rejects most entries without touching
// the bodies. The lists sit in one array, rebuilt whole when bodies change. Bounds beyond the
// box are clamped to its border cells, so a query still finds every body whose bounds overlap
// its own; only the speed suffers.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/log/Check.h"
#include "engine/physics/Shape.h"

namespace engine::physics {

struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

struct GridEntry {
    Aabb bounds;
    uint32_t id;
};

struct GridItem {
    GridEntry entry;
    CellRange cells;
};

class UniformGrid {
public:
    // Empties the grid and lays it out over `box` in square cells of at least `cellSize`,
    // at most `maxCells` of them.
    void Layout(const Aabb& box, float cellSize, int maxCells);
    bool laidOut() const { return counts_[0] > 0; }
    void Clear();

    // Axis 0 is x (columns), 1 is y (rows). The cell index of a coordinate, clamped in floating
    // point first, so that far or infinite coordinates land on the border.
    int Index(int axis, float value) const {
        float f = (value - origin_[axis]) * inverseCell_;
        if (!(f > 0.0f)) return 0;
        return static_cast<int>(std::min(f, static_cast<float>(counts_[axis] - 1)));
    }
    float cellSize() const { return cell_; }
    // Where cell k starts and ends along an axis; the border cells reach to infinity.
    float Lo(int axis, int k) const {
        return k <= 0 ? -std::numeric_limits<float>::infinity() : origin_[axis] + static_cast<float>(k) * cell_;
    }
    float Hi(int axis, int k) const {
        return k >= counts_[axis] - 1 ? std::numeric_limits<float>::infinity()
                                      : origin_[axis] + static_cast<float>(k + 1) * cell_;
    }
    CellRange RangeOf(const Aabb& box) const {
        return {Index(0, box.min.x), Index(1, box.min.y), Index(0, box.max.x), Index(1, box.max.y)};
    }
    bool Holds(const Aabb& box) const;

    // Refills every cell from the items (each in the cells of its range), reusing the storage.
    void Fill(const std::vector<GridItem>& items);
    void Reserve(size_t entries) { entries_.reserve(entries); }
    // New bounds for a body that stays in the same cells.
    void Update(uint32_t id, const Aabb& bounds, const CellRange& range);

    const GridEntry* CellBegin(int x, int y) const { return entries_.data() + starts_[CellOf(x, y)]; }
    const GridEntry* CellEnd(int x, int y) const { return entries_.data() + starts_[CellOf(x, y) + 1]; }

private:
    size_t CellOf(int x, int y) const {
        GLIMMER_ASSERT(x >= 0 && x < counts_[0] && y >= 0 && y < counts_[1]);
        return static_cast<size_t>(y * counts_[0] + x);
    }

    Aabb box_{};
    float origin_[2] = {0.0f, 0.0f}; // box_.min by axis
    float cell_ = 1.0f;
    float inverseCell_ = 1.0f;
    int counts_[2] = {0, 0};
    std::vector<uint32_t> starts_; // cell i lists entries_[starts_[i], starts_[i + 1])
    std::vector<GridEntry> entries_;
};

} // namespace engine::physics
