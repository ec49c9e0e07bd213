#include "engine/physics/UniformGrid.h"

#include <cmath>

namespace engine::physics {

void UniformGrid::Layout(const Aabb& box, float cellSize, int maxCells) {
    GLIMMER_ASSERT(maxCells > 0);
    float width = std::max(box.max.x - box.min.x, 0.0f);
    float height = std::max(box.max.y - box.min.y, 0.0f);
    box_ = box;
    origin_[0] = box.min.x;
    origin_[1] = box.min.y;
    if (!std::isfinite(width * height)) { // one cell holds everything
        counts_[0] = counts_[1] = 1;
        cell_ = std::numeric_limits<float>::infinity();
        inverseCell_ = 0.0f;
    } else {
        float cell = std::max(cellSize, std::sqrt(width * height / static_cast<float>(maxCells)));
        if (!(cell > 0.0f)) cell = 1.0f;
        // Grow the cells until the grid fits in maxCells.
        while (std::ceil(width / cell) * std::ceil(height / cell) > static_cast<float>(maxCells)) cell *= 1.25f;
        counts_[0] = std::max(1, static_cast<int>(std::ceil(width / cell)));
        counts_[1] = std::max(1, static_cast<int>(std::ceil(height / cell)));
        cell_ = cell;
        inverseCell_ = 1.0f / cell;
    }
    starts_.assign(static_cast<size_t>(counts_[0] * counts_[1]) + 1, 0u);
    entries_.clear();
}

void UniformGrid::Clear() {
    counts_[0] = counts_[1] = 0;
    starts_.clear();
    entries_.clear();
}

bool UniformGrid::Holds(const Aabb& box) const {
    return box.min.x >= box_.min.x && box.min.y >= box_.min.y && box.max.x <= box_.max.x && box.max.y <= box_.max.y;
}

void UniformGrid::Update(uint32_t id, const Aabb& bounds, const CellRange& range) {
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            size_t cell = CellOf(x, y);
            for (uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i)
                if (entries_[i].id == id) entries_[i].bounds = bounds;
        }
    }
}

void UniformGrid::Fill(const std::vector<GridItem>& items) {
    // Counting sort: sizes, then starts, then the entries.
    std::fill(starts_.begin(), starts_.end(), 0u);
    size_t total = 0;
    for (const GridItem& item : items) {
        for (int y = item.cells.y0; y <= item.cells.y1; ++y)
            for (int x = item.cells.x0; x <= item.cells.x1; ++x) ++starts_[CellOf(x, y) + 1];
        total += static_cast<size_t>(item.cells.x1 - item.cells.x0 + 1) * static_cast<size_t>(item.cells.y1 - item.cells.y0 + 1);
    }
    for (size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
    entries_.resize(total);
    // Fill from each cell's end backwards, so that starts_ ends up right without a copy.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        for (int y = it->cells.y0; y <= it->cells.y1; ++y)
            for (int x = it->cells.x0; x <= it->cells.x1; ++x) entries_[--starts_[CellOf(x, y) + 1]] = it->entry;
    }
    // starts_[i + 1] now holds the start of cell i; shift back by one.
    for (size_t i = 0; i + 1 < starts_.size(); ++i) starts_[i] = starts_[i + 1];
    starts_.back() = static_cast<uint32_t>(total);
}

} // namespace engine::physics
