#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

void UniformGrid::Layout(const Aabb& box, float cellSize, int maxCells) {
    float width = std::max(box.max.x - box.min.x, 0.0f);
    float height = std::max(box.max.y - box.min.y, 0.0f);
    box_ = box;
    if (!std::isfinite(width * height)) { // one cell holds everything
        columns_ = rows_ = 1;
        inverseCell_ = 0.0f;
    } else {
        float cell = std::max(cellSize, std::sqrt(width * height / static_cast<float>(maxCells)));
        if (!(cell > 0.0f)) cell = 1.0f;
        // Grow the cells until the grid fits in maxCells.
        while (std::ceil(width / cell) * std::ceil(height / cell) > static_cast<float>(maxCells)) cell *= 1.25f;
        columns_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
        rows_ = std::max(1, static_cast<int>(std::ceil(height / cell)));
        inverseCell_ = 1.0f / cell;
    }
    for (auto& c : cells_) c.clear();
    cells_.resize(static_cast<size_t>(columns_ * rows_));
}

void UniformGrid::Clear() {
    for (auto& c : cells_) c.clear();
    columns_ = rows_ = 0;
}

namespace {
// Clamped in floating point first, so that far or infinite coordinates land on the border.
int CellIndex(float f, int count) {
    if (!(f > 0.0f)) return 0;
    return static_cast<int>(std::min(f, static_cast<float>(count - 1)));
}
} // namespace

int UniformGrid::Column(float x) const { return CellIndex((x - box_.min.x) * inverseCell_, columns_); }

int UniformGrid::Row(float y) const { return CellIndex((y - box_.min.y) * inverseCell_, rows_); }

CellRange UniformGrid::RangeOf(const Aabb& box) const {
    if (!laidOut()) return {};
    return {Column(box.min.x), Row(box.min.y), Column(box.max.x), Row(box.max.y)};
}

bool UniformGrid::Holds(const Aabb& box) const {
    return box.min.x >= box_.min.x && box.min.y >= box_.min.y && box.max.x <= box_.max.x && box.max.y <= box_.max.y;
}

void UniformGrid::Insert(uint32_t id, const CellRange& range) {
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x) cells_[static_cast<size_t>(y * columns_ + x)].push_back(id);
}

void UniformGrid::ReserveSlack(size_t extra) {
    for (auto& cell : cells_) cell.reserve(cell.size() + extra);
}

void UniformGrid::Remove(uint32_t id, const CellRange& range) {
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            auto& cell = cells_[static_cast<size_t>(y * columns_ + x)];
            auto it = std::find(cell.begin(), cell.end(), id);
            if (it == cell.end()) continue;
            *it = cell.back();
            cell.pop_back();
        }
    }
}

} // namespace engine::physics
