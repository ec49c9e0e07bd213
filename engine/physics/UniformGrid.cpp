/*
 * Keeps, for each cell of a uniform grid, a list of entries sorted by id inside one shared array.
 * Layout sizes the cells and must run before Fill, which counts the items per cell, assigns each
 * cell its slice with spare slots, and writes the entries. Move then shifts one body between cells
 * within those slices, through Erase, Insert and Update. When a slice is full, Move returns false
 * and the grid needs another Fill.
 */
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
    // Catches infinite sides as well as a product that overflows. With an inverse cell size of 0,
    // Index gives 0 for any coordinate.
    if (!std::isfinite(width * height)) { // one cell holds everything
        counts_[0] = counts_[1] = 1;
        cell_ = std::numeric_limits<float>::infinity();
        inverseCell_ = 0.0f;
    } else {
        // The square root is the smallest cell whose area allows for maxCells of them: a 100 by
        // 100 box with maxCells 25 needs cells of at least 20.
        float cell = std::max(cellSize, std::sqrt(width * height / static_cast<float>(maxCells)));
        // A box without area combined with a cellSize of zero would otherwise divide by zero
        // below.
        if (!(cell > 0.0f)) cell = 1.0f;
        // Grow the cells until the grid fits in maxCells.
        while (std::ceil(width / cell) * std::ceil(height / cell) > static_cast<float>(maxCells)) cell *= 1.25f;
        // A flat box has a width or height of 0, which rounds up to 0 cells; at least one is
        // needed.
        counts_[0] = std::max(1, static_cast<int>(std::ceil(width / cell)));
        counts_[1] = std::max(1, static_cast<int>(std::ceil(height / cell)));
        cell_ = cell;
        inverseCell_ = 1.0f / cell;
    }
    // One start more than there are cells, so that the last cell also finds its end at
    // starts_[cell + 1].
    starts_.assign(cellCount() + 1, 0u);
    used_.assign(cellCount(), 0u);
    entries_.clear();
}

void UniformGrid::Clear() {
    counts_[0] = counts_[1] = 0;
    starts_.clear();
    used_.clear();
    entries_.clear();
}

bool UniformGrid::Holds(const Aabb& box) const {
    return box.min.x >= box_.min.x && box.min.y >= box_.min.y && box.max.x <= box_.max.x && box.max.y <= box_.max.y;
}

// Overwrites in place; the id is unchanged, so the order within the cell holds.
void UniformGrid::Update(const GridEntry& entry, const CellRange& range) {
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            size_t cell = CellOf(x, y);
            for (uint32_t i = starts_[cell], end = starts_[cell] + used_[cell]; i < end; ++i)
                if (entries_[i].id == entry.id) entries_[i] = entry;
        }
    }
}

// Closes the gap by shifting the later entries down, which keeps them sorted and frees a slot for
// a later Insert. An id that isn't listed changes nothing.
void UniformGrid::Erase(size_t cell, uint32_t id) {
    GridEntry* first = entries_.data() + starts_[cell];
    GridEntry* last = first + used_[cell];
    GridEntry* at = std::find_if(first, last, [id](const GridEntry& e) { return e.id == id; });
    if (at == last) return;
    std::copy(at + 1, last, at);
    --used_[cell];
}

bool UniformGrid::Insert(size_t cell, const GridEntry& entry) {
    if (starts_[cell] + used_[cell] >= starts_[cell + 1]) return false;
    GridEntry* first = entries_.data() + starts_[cell];
    GridEntry* last = first + used_[cell];
    // The first larger id marks the insertion point. The tail is then copied from the back, since
    // source and destination overlap.
    GridEntry* at = std::find_if(first, last, [&entry](const GridEntry& e) { return e.id > entry.id; });
    std::copy_backward(at, last, last + 1);
    *at = entry;
    ++used_[cell];
    return true;
}

// Cells in both ranges keep their slot and only get the new entry. A failed Insert returns at
// once, when the body has already left its old cells and may be in some of the new ones.
bool UniformGrid::Move(const GridEntry& entry, const CellRange& from, const CellRange& to) {
    for (int y = from.y0; y <= from.y1; ++y)
        for (int x = from.x0; x <= from.x1; ++x)
            if (!In(to, x, y)) Erase(CellOf(x, y), entry.id);
    for (int y = to.y0; y <= to.y1; ++y) {
        for (int x = to.x0; x <= to.x1; ++x) {
            if (In(from, x, y)) continue;
            if (!Insert(CellOf(x, y), entry)) return false;
        }
    }
    Update(entry, to);
    return true;
}

void UniformGrid::Fill(const std::vector<GridItem>& items) {
    // Counting sort: sizes, then starts (each cell with its spare room), then the entries.
    std::fill(used_.begin(), used_.end(), 0u);
    for (const GridItem& item : items)
        for (int y = item.cells.y0; y <= item.cells.y1; ++y)
            for (int x = item.cells.x0; x <= item.cells.x1; ++x) ++used_[CellOf(x, y)];
    // With 2, 0 and 1 entries and SPARE at 2, the starts are 0, 4 and 6 and the total is 9.
    uint32_t total = 0;
    for (size_t i = 0; i < used_.size(); ++i) {
        starts_[i] = total;
        total += used_[i] + SPARE;
    }
    starts_.back() = total;
    entries_.resize(total);
    // In the order of the items, which is the order of their ids.
    std::fill(used_.begin(), used_.end(), 0u);
    // used_ now serves as the write position of each cell and ends up holding its count again.
    for (const GridItem& item : items) {
        for (int y = item.cells.y0; y <= item.cells.y1; ++y) {
            for (int x = item.cells.x0; x <= item.cells.x1; ++x) {
                size_t cell = CellOf(x, y);
                entries_[starts_[cell] + used_[cell]++] = item.entry;
            }
        }
    }
}

} // namespace engine::physics
