#pragma once
// The broad phase: a uniform grid of square cells over a box, each cell listing the bodies whose
// bounds reach into it, with those bounds, so that a query rejects most entries without touching
// the bodies. The lists sit in one array, each cell with a little room to spare, so that a body
// moving into other cells leaves and enters only those; a cell without room has the whole array
// rebuilt. Within a cell the entries stay in the order of their ids, as a rebuild lays them out.
// Bounds beyond the box are clamped to its border cells, so a query still finds every body whose
// bounds overlap its own; only the speed suffers.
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
    // The bounds are wider than the shape's (a turned body whose shape is rebuilt on demand).
    bool loose = false;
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

    // Spare entries per cell after a fill.
    static constexpr uint32_t SPARE = 2;

    // Refills every cell from the items (each in the cells of its range), reusing the storage.
    void Fill(const std::vector<GridItem>& items);
    // Room for this many entries and the cells' spare room, so that later fills need no allocation.
    void Reserve(size_t entries) { entries_.reserve(entries + cellCount() * SPARE); }
    // A new entry (bounds, looseness) for a body that stays in the same cells.
    void Update(const GridEntry& entry, const CellRange& range);
    // A body that moved from the cells of `from` to those of `to`: out of the cells it left, into
    // those it entered, its entry updated in the others. False, with the grid left to be
    // refilled, when a cell it entered had no room.
    bool Move(const GridEntry& entry, const CellRange& from, const CellRange& to);

    const GridEntry* CellBegin(int x, int y) const { return entries_.data() + starts_[CellOf(x, y)]; }
    const GridEntry* CellEnd(int x, int y) const {
        size_t cell = CellOf(x, y);
        return entries_.data() + starts_[cell] + used_[cell];
    }

private:
    size_t CellOf(int x, int y) const {
        GLIMMER_ASSERT(x >= 0 && x < counts_[0] && y >= 0 && y < counts_[1]);
        return static_cast<size_t>(y * counts_[0] + x);
    }
    size_t cellCount() const { return static_cast<size_t>(counts_[0]) * static_cast<size_t>(counts_[1]); }
    static bool In(const CellRange& r, int x, int y) { return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1; }
    void Erase(size_t cell, uint32_t id);
    bool Insert(size_t cell, const GridEntry& entry);

    Aabb box_{};
    float origin_[2] = {0.0f, 0.0f}; // box_.min by axis
    float cell_ = 1.0f;
    float inverseCell_ = 1.0f;
    int counts_[2] = {0, 0};
    std::vector<uint32_t> starts_; // cell i owns entries_[starts_[i], starts_[i + 1])
    std::vector<uint32_t> used_;   // and lists the first used_[i] of them
    std::vector<GridEntry> entries_;
};

} // namespace engine::physics
