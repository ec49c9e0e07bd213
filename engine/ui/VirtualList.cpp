/*
 * Maps a scroll position to a range of cell indices and keeps objects for just that range.
 * SetTotalCount stores the top of every row and sizes the content; Sync then compares the content
 * with the view, moves cells that left it from shown_ to spare_ and takes cells for the indices
 * that came in. Row tops are stored, not worked out on each use, so a change to heights, spacing,
 * padding or cellsPerRow needs SetTotalCount again before the next Sync.
 */
#include "engine/ui/VirtualList.h"

#include <algorithm>

#include "engine/object/Instantiate.h"

namespace engine {

ScrollRect* VirtualList::scroll() const { return gameObject() ? gameObject()->GetComponent<ScrollRect>() : nullptr; }

// A copy shows nothing yet: its cells are made when it lays itself out.
std::unique_ptr<Component> VirtualList::Clone() const {
    // Copied field by field to leave out shown_ and spare_; otherwise two lists would move and
    // fill the same cell objects.
    auto copy = std::make_unique<VirtualList>();
    copy->onFillCell = onFillCell;
    copy->rowHeight = rowHeight;
    copy->cellSize = cellSize;
    copy->spacing = spacing;
    copy->paddingTop = paddingTop;
    copy->paddingBottom = paddingBottom;
    copy->cellsPerRow = cellsPerRow;
    copy->cellTemplate_ = cellTemplate_;
    copy->totalCount_ = totalCount_;
    copy->rowTops_ = rowTops_;
    return copy;
}

void VirtualList::RemapReferences(const CloneMap& map) { map.Remap(cellTemplate_); }

int VirtualList::RowCount() const {
    const int perRow = std::max(cellsPerRow, 1);
    // Rounds up so that a part-filled last row counts: 7 cells at 3 per row make 3 rows.
    return (totalCount_ + perRow - 1) / perRow;
}

float VirtualList::RowHeight(int row) const {
    const float h = rowHeight ? rowHeight(row) : cellSize.y;
    return h > 0.0f ? h : 0.0f;
}

void VirtualList::RebuildRows() {
    const int rows = RowCount();
    // Three rows of 50 with spacing 10 and top padding 5 give 5, 65, 125 and 175. The extra last
    // entry is the end of the rows, with no spacing after it.
    rowTops_.assign(static_cast<size_t>(rows) + 1, 0.0f);
    float y = paddingTop;
    for (int r = 0; r < rows; ++r) {
        rowTops_[static_cast<size_t>(r)] = y;
        y += RowHeight(r) + (r + 1 < rows ? spacing.y : 0.0f);
    }
    rowTops_[static_cast<size_t>(rows)] = y;
}

float VirtualList::ContentHeight() const { return (rowTops_.empty() ? paddingTop : rowTops_.back()) + paddingBottom; }

// The row whose span holds `fromTop` (clamped to the rows there are).
int VirtualList::RowAt(float fromTop) const {
    const int rows = RowCount();
    if (rows == 0) return -1;
    // Finds the first top beyond the offset and steps back one row. With tops 5, 65 and 125, an
    // offset of 70 gives row 1; an offset of 0 lies above them all and is clamped to row 0. The
    // spacing below a row counts as part of it.
    auto it = std::upper_bound(rowTops_.begin(), rowTops_.begin() + rows, fromTop);
    return std::clamp(static_cast<int>(it - rowTops_.begin()) - 1, 0, rows - 1);
}

void VirtualList::SetTotalCount(int count) {
    totalCount_ = std::max(count, 0);
    RebuildRows();
    if (ScrollRect* s = scroll(); s && s->content()) {
        RectTransform* content = s->content();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, ContentHeight()});
    }
    // Cells past the end go aside; the others show their index again.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->first >= totalCount_) {
            if (GameObject* cell = it->second.Get()) {
                cell->SetActive(false);
                spare_.push_back(it->second);
            }
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    // Row heights may have changed, and Sync does not move cells that are already shown.
    for (auto& [index, ref] : shown_)
        if (GameObject* cell = ref.Get()) Place(cell, index);
    // A cell that comes into view here is filled by Sync and again by RefreshCells, so onFillCell
    // must replace what it set before, not add to it.
    Sync();
    RefreshCells();
}

void VirtualList::ScrollToCell(int index) {
    ScrollRect* s = scroll();
    if (!s || !s->content() || totalCount_ == 0) return;
    const int row = std::clamp(index, 0, totalCount_ - 1) / std::max(cellsPerRow, 1);
    const float view = s->viewRect() ? s->viewRect()->rect().height : 0.0f;
    // The last rows cannot reach the view's top: with content 1000 high and a view of 300, a row
    // at 900 still scrolls only to 700.
    const float top = std::clamp(RowTop(row), 0.0f, std::max(ContentHeight() - view, 0.0f));
    s->StopMovement();
    RectTransform* content = s->content();
    content->SetAnchoredPosition({content->anchoredPosition().x, top});
    Sync();
}

void VirtualList::RefreshCells() {
    if (!onFillCell) return;
    // The map is being walked during the callback, so onFillCell must not call SetTotalCount or
    // ScrollToCell, which may erase entries.
    for (auto& [index, ref] : shown_)
        if (GameObject* cell = ref.Get()) onFillCell(cell, index);
}

int VirtualList::firstVisibleIndex() const { return shown_.empty() ? -1 : shown_.begin()->first; }
int VirtualList::lastVisibleIndex() const { return shown_.empty() ? -1 : shown_.rbegin()->first; }

GameObject* VirtualList::CellAt(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

GameObject* VirtualList::TakeCell() {
    // References whose object is gone are dropped on the way to a usable one.
    while (!spare_.empty()) {
        Ref<GameObject> ref = spare_.back();
        spare_.pop_back();
        if (GameObject* cell = ref.Get()) {
            cell->SetActive(true);
            return cell;
        }
    }
    ScrollRect* s = scroll();
    GameObject* tmpl = cellTemplate_.Get();
    if (!tmpl || !s || !s->content()) return nullptr;
    GameObject* cell = Instantiate(tmpl, s->content());
    cell->SetActive(true);
    return cell;
}

void VirtualList::Place(GameObject* cell, int index) const {
    auto* rect = dynamic_cast<RectTransform*>(cell->transform());
    ScrollRect* s = scroll();
    if (!rect || !s || !s->content()) return;
    const int perRow = std::max(cellsPerRow, 1);
    const int row = index / perRow, column = index % perRow;
    // Centres the row: in a width of 400, three cells of 100 with spacing 10 take 320, so the
    // columns start at 40, 150 and 260.
    const float width = s->content()->rect().width;
    const float rowWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
    const float x = (width - rowWidth) * 0.5f + column * (cellSize.x + spacing.x);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({cellSize.x, RowHeight(row)});
    // Row tops count downwards while y grows upwards, hence the minus.
    rect->SetAnchoredPosition({x, -RowTop(row)});
}

void VirtualList::Sync() {
    ScrollRect* s = scroll();
    if (!s || !s->content() || !s->viewRect()) return;
    const Rect view = s->viewRect()->rect();
    const Rect bounds = s->ContentBounds();
    // How far the content's top has gone up past the view's top.
    const float scrolled = bounds.yMax() - view.yMax();
    // Stays at -1 when there are no rows or the view has no height; every shown cell then goes
    // aside and none is taken.
    int first = -1, last = -1;
    if (RowCount() > 0 && view.height > 0.0f) {
        const int perRow = std::max(cellsPerRow, 1);
        // Whole rows are shown: with rows of 50, no spacing or padding, two cells each, scrolled
        // 120 in a view of 100, rows 2 to 4 give indices 4 to 9.
        first = RowAt(std::max(scrolled, 0.0f)) * perRow;
        last = std::min((RowAt(scrolled + view.height) + 1) * perRow, totalCount_) - 1;
    }
    // Cells leaving the view go aside before new ones are taken, so the same pass can reuse them
    // instead of making more.
    for (auto it = shown_.begin(); it != shown_.end();) {
        GameObject* cell = it->second.Get();
        if (cell && it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        if (cell) {
            cell->SetActive(false);
            spare_.push_back(it->second);
        }
        it = shown_.erase(it);
    }
    for (int index = first; index >= 0 && index <= last; ++index) {
        if (shown_.count(index)) continue;
        GameObject* cell = TakeCell();
        // No cell can be had without a template; the next Sync tries again.
        if (!cell) return;
        Place(cell, index);
        // Recorded before the fill, so CellAt already finds the cell from within onFillCell.
        shown_[index] = Ref<GameObject>(cell);
        if (onFillCell) onFillCell(cell, index);
    }
}

void VirtualList::LateUpdate() { Sync(); }

} // namespace engine
