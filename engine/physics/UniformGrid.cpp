#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {
namespace {
constexpr float INF = std::numeric_limits<float>::infinity();
} // namespace

void UniformGrid::Layout(const Aabb& box, float cellSize, int maxCells) {
    float width = std::max(box.max.x - box.min.x, 0.0f);
    float height = std::max(box.max.y - box.min.y, 0.0f);
    box_ = box;
    origin_[0] = box.min.x;
    origin_[1] = box.min.y;
    if (!std::isfinite(width * height)) { // one cell holds everything
        counts_[0] = counts_[1] = 1;
        cell_ = INF;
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
    for (auto& c : cells_) c.clear();
    cells_.resize(static_cast<size_t>(counts_[0] * counts_[1]));
}

void UniformGrid::Clear() {
    for (auto& c : cells_) c.clear();
    counts_[0] = counts_[1] = 0;
}

CellRange UniformGrid::RangeOf(const Aabb& box) const {
    if (!laidOut()) return {};
    return {Index(0, box.min.x), Index(1, box.min.y), Index(0, box.max.x), Index(1, box.max.y)};
}

bool UniformGrid::Holds(const Aabb& box) const {
    return box.min.x >= box_.min.x && box.min.y >= box_.min.y && box.max.x <= box_.max.x && box.max.y <= box_.max.y;
}

void UniformGrid::Insert(uint32_t id, const Aabb& bounds, const CellRange& range) {
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x)
            cells_[static_cast<size_t>(y * counts_[0] + x)].push_back({bounds, id});
}

void UniformGrid::ReserveSlack(size_t extra) {
    for (auto& cell : cells_) cell.reserve(cell.size() + extra);
}

void UniformGrid::Remove(uint32_t id, const CellRange& range) {
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            auto& cell = cells_[static_cast<size_t>(y * counts_[0] + x)];
            auto it = std::find_if(cell.begin(), cell.end(), [id](const GridEntry& e) { return e.id == id; });
            if (it == cell.end()) continue;
            *it = cell.back();
            cell.pop_back();
        }
    }
}

} // namespace engine::physics
