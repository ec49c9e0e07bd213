#pragma once
// A long vertical list that keeps only the cells in view as objects: a cell scrolled out is put
// aside and reused for the next one scrolling in, so a list of thousands holds about a screenful
// of cell objects. It sits beside the scroll view that moves its content; the content is sized
// to every row and anchored at the view's top. Rows hold `cellsPerRow` cells side by side,
// centred; each row may have its own height.
#include <functional>
#include <map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class VirtualList : public Component {
public:
    // Fills a cell object for its index (texts, pictures, listeners); called when a cell shows
    // an index it did not show before, and for every shown cell on RefreshCells.
    std::function<void(GameObject* cell, int index)> onFillCell;
    // Content units per row; every row is cellSize.y high without one.
    std::function<float(int row)> rowHeight;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    int cellsPerRow = 1;

    // Copied for each cell object; it stays as it is.
    GameObject* cellTemplate() const { return cellTemplate_.Get(); }
    void SetCellTemplate(GameObject* tmpl) { cellTemplate_ = Ref<GameObject>(tmpl); }
    ScrollRect* scroll() const;

    int totalCount() const { return totalCount_; }
    // Sizes the content for `count` cells (row heights read anew) and shows the cells in view.
    void SetTotalCount(int count);
    // Puts the row of `index` at the top of the view (as far as the content allows), stopping
    // any glide, and fills the cells in view.
    void ScrollToCell(int index);
    // Fills every shown cell again, in place.
    void RefreshCells();

    // First and last index in view, -1 with none.
    int firstVisibleIndex() const;
    int lastVisibleIndex() const;
    // The object showing `index`, or null when it is not in view.
    GameObject* CellAt(int index) const;
    // Cell objects made so far, shown or put aside.
    size_t cellObjectCount() const { return shown_.size() + spare_.size(); }
    // The content height every row needs.
    float ContentHeight() const;

    void LateUpdate() override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void RebuildRows();
    int RowAt(float fromTop) const;
    float RowTop(int row) const { return rowTops_[static_cast<size_t>(row)]; }
    float RowHeight(int row) const;
    int RowCount() const;
    // Shows exactly the cells of the rows in view.
    void Sync();
    void Place(GameObject* cell, int index) const;
    GameObject* TakeCell();

    Ref<GameObject> cellTemplate_;
    int totalCount_ = 0;
    std::vector<float> rowTops_; // from the content's top; one past the last row too
    std::map<int, Ref<GameObject>> shown_;
    std::vector<Ref<GameObject>> spare_;
};

} // namespace engine
