/*
 * Arranges the children of layout groups in rows, columns or grids. RebuildUnder collects the
 * active groups below a root and runs SetLayout on them, parents first, because a parent's pass
 * can resize the rect that a nested group measures. SetLayout takes the padding off the rect and
 * passes the area and the children to Arrange, which sets each child through Place. Areas are
 * measured from the top left with y running down, and only Place converts that to anchored
 * positions. The groups share one list, which they join when constructed and leave when destroyed.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
namespace {

const LayoutElement* ElementOf(const RectTransform* child) {
    const LayoutElement* e = child->gameObject()->GetComponent<LayoutElement>();
    // A disabled element counts as none, so its ignoreLayout has no effect either.
    return e && e->enabled() ? e : nullptr;
}

struct AxisWish {
    float size;     // preferred, else the current size
    float flexible; // 0 when none
};

AxisWish WishOf(const RectTransform* child, bool vertical) {
    const LayoutElement* e = ElementOf(child);
    Vector2 current = child->size();
    float size = vertical ? current.y : current.x;
    float flexible = 0.0f;
    if (e) {
        float preferred = vertical ? e->preferredHeight : e->preferredWidth;
        float flex = vertical ? e->flexibleHeight : e->flexibleWidth;
        // A negative preferred size means none is set and the current size stands, while zero is a
        // real wish.
        if (preferred >= 0.0f) size = preferred;
        if (flex > 0.0f) flexible = flex;
    }
    return {size, flexible};
}

// Never destroyed: groups freed at program exit, after static destruction began, still reach it.
std::vector<LayoutGroup*>& LiveGroups() {
    static auto* groups = new std::vector<LayoutGroup*>();
    return *groups;
}

int DepthOf(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent()) ++depth;
    return depth;
}

} // namespace

LayoutGroup::LayoutGroup() { LiveGroups().push_back(this); }

// Written out because a copy must put its own address in the list. A field added to this class has
// to be copied here too.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), padding(other.padding), childAlignment(other.childAlignment) {
    LiveGroups().push_back(this);
}

LayoutGroup::~LayoutGroup() {
    auto& groups = LiveGroups();
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
}

void LayoutRebuilder::RebuildUnder(Transform* root) {
    if (!root || LiveGroups().empty()) return;
    // Parents first: by depth, and in the order they were made among groups of one depth.
    struct Due {
        int depth;
        // Held as a Ref and tested again before its turn, in case an earlier SetLayout destroys or
        // switches off a later group.
        Ref<LayoutGroup> group;
    };
    std::vector<Due> due;
    // The groups are gathered before any layout runs, so a group made or destroyed during
    // SetLayout can't upset this loop over the shared list.
    for (LayoutGroup* g : LiveGroups()) {
        Transform* t = g->transform();
        if (!t || !g->enabled() || !g->gameObject()->activeInHierarchy() || !t->IsChildOf(root)) continue;
        due.push_back({DepthOf(t), Ref<LayoutGroup>(g)});
    }
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.depth < b.depth; });
    for (Due& d : due)
        if (LayoutGroup* g = d.group.Get(); g && g->enabled() && g->gameObject()->activeInHierarchy()) g->SetLayout();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(i));
        // Only the child's own flag counts, so a group inside an inactive parent can still work
        // out its preferred size.
        if (!child || !child->gameObject()->activeSelf()) continue;
        const LayoutElement* e = ElementOf(child);
        if (e && e->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

void LayoutGroup::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Rect r = rt->rect();
    // The area starts at the top padding because y runs down: a 200 by 100 rect with 10 on every
    // side gives an area at (10, 10) of 180 by 80.
    Rect area{static_cast<float>(padding.left), static_cast<float>(padding.top),
              r.width - static_cast<float>(padding.horizontal()), r.height - static_cast<float>(padding.vertical())};
    Arrange(LayoutChildren(), area);
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float w, float h) {
    // With both anchors on the parent's top left corner, the size delta is the child's whole size
    // and the anchored position is the pivot's offset from that corner. Anchored y runs up, hence
    // the minus: x 10, y 20, size 100 by 40 and a centred pivot give (60, -40).
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    Vector2 pivot = child->pivot();
    child->SetAnchoredPosition({x + w * pivot.x, -(y + h * (1.0f - pivot.y))});
}

// The alignment value is read as row times 3 plus column, from the top left. A value of 5 gives
// column 2 and row 1, so factors 1.0 and 0.5: right edge, middle height.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& input, Rect area) {
    std::vector<RectTransform*> children = input;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const size_t n = children.size();
    if (n == 0) return;
    // Main is the axis the children follow and cross the other one, so the same steps serve rows
    // and columns.
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const float innerMain = vertical_ ? area.height : area.width;
    const float innerCross = vertical_ ? area.width : area.height;
    const float alignMain = vertical_ ? AlignY() : AlignX();
    const float alignCross = vertical_ ? AlignX() : AlignY();

    // `size` is what a child gets, `slot` the stretch of the main axis kept for it. They differ
    // when a child is given extra space but its size isn't controlled.
    std::vector<float> size(n), slot(n), weight(n);
    float total = spacing * static_cast<float>(n - 1);
    float weights = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        AxisWish wish = WishOf(children[i], vertical_);
        Vector2 current = children[i]->size();
        size[i] = controlMain ? wish.size : (vertical_ ? current.y : current.x);
        // A child's own flexible weight counts even without forced expansion; forcing gives weight
        // 1 to those that have none.
        weight[i] = wish.flexible > 0.0f ? wish.flexible : (expandMain ? 1.0f : 0.0f);
        weights += weight[i];
        total += size[i];
    }
    slot = size;
    float extra = innerMain - total;
    // Spare space is shared by weight: 60 over weights 1 and 2 gives 20 and 40. When the children
    // need more than there is, nothing is shared out and they aren't shrunk.
    if (extra > 0.0f && weights > 0.0f) {
        for (size_t i = 0; i < n; ++i) {
            float share = extra * weight[i] / weights;
            slot[i] += share;
            if (controlMain) size[i] += share;
        }
        extra = 0.0f;
    }
    // Space that wasn't shared out shifts the whole run. Centred, 40 left over starts it at 20,
    // and an overflow of 40 starts it at -20, so it sticks out equally at both ends.
    float cursor = extra * alignMain;
    for (size_t i = 0; i < n; ++i) {
        AxisWish cross = WishOf(children[i], !vertical_);
        Vector2 current = children[i]->size();
        float crossSize = vertical_ ? current.x : current.y;
        // Filling the cross axis needs control of that size; an uncontrolled child keeps its own
        // and is only aligned.
        if (controlCross) crossSize = expandCross || cross.flexible > 0.0f ? innerCross : cross.size;
        // A child smaller than its slot is aligned within it by the same factor as the whole run.
        const float along = cursor + (slot[i] - size[i]) * alignMain;
        const float across = (innerCross - crossSize) * alignCross;
        if (vertical_)
            Place(children[i], area.x + across, area.y + along, crossSize, size[i]);
        else
            Place(children[i], area.x + along, area.y + across, size[i], crossSize);
        cursor += slot[i] + spacing;
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> children = LayoutChildren();
    float main = children.empty() ? 0.0f : spacing * static_cast<float>(children.size() - 1);
    float cross = 0.0f;
    for (const RectTransform* c : children) {
        // Sizes add up along the main axis, and the largest one counts across it. A row of widths
        // 50 and 70 with spacing 10 and 20 of horizontal padding prefers 150.
        main += WishOf(c, vertical_).size;
        cross = std::max(cross, WishOf(c, !vertical_).size);
    }
    Vector2 pad{static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
    return vertical_ ? Vector2(cross + pad.x, main + pad.y) : Vector2(main + pad.x, cross + pad.y);
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    columns = rows = 0;
    if (n <= 0) return;
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    Vector2 size = rt ? rt->size() : Vector2{};
    auto fit = [](float inner, float cell, float gap) {
        float step = cell + gap;
        // A step of zero or less can't be divided by, so each line then takes one cell.
        if (step <= 0.0f) return 1;
        // A line of k cells has only k - 1 gaps, so one gap is added before dividing: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from
        // losing a cell that fits exactly.
        return std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / step)));
    };
    const int count = std::max(1, constraintCount);
    int perMain;
    if (startAxis == Axis::Horizontal) {
        if (constraint == Constraint::FixedColumnCount) perMain = count;
        else if (constraint == Constraint::FixedRowCount) perMain = (n + count - 1) / count;
        else perMain = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        // The block is no wider than the children need, so alignment works on cells in use: 2
        // children with 5 fixed columns give 2 columns and 1 row.
        columns = std::clamp(perMain, 1, n);
        rows = (n + perMain - 1) / perMain;
    } else {
        if (constraint == Constraint::FixedRowCount) perMain = count;
        else if (constraint == Constraint::FixedColumnCount) perMain = (n + count - 1) / count;
        else perMain = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
        rows = std::clamp(perMain, 1, n);
        columns = (n + perMain - 1) / perMain;
    }
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Rect area) {
    const int n = static_cast<int>(children.size());
    int columns, rows;
    CellCounts(n, columns, rows);
    if (n == 0) return;
    const Vector2 block{static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const float x0 = area.x + (area.width - block.x) * AlignX();
    const float y0 = area.y + (area.height - block.y) * AlignY();
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    // This is at least 1, because n is above zero here, so the divisions below are defined.
    const int perMain = startAxis == Axis::Horizontal ? columns : rows;
    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int row = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Starting from the right or the bottom mirrors the index: with 3 columns, the first child
        // lands in column 2. The gap of a part-filled last line moves to the opposite side with
        // it.
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        Place(children[static_cast<size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int columns, rows;
    // With no fixed count, the cells per line come from the rect's current size, so the preferred
    // size can change with it.
    CellCounts(static_cast<int>(LayoutChildren().size()), columns, rows);
    auto span = [](int k, float cell, float gap) {
        // Without this check, zero cells would give minus one gap; an empty grid prefers just its
        // padding.
        return k > 0 ? static_cast<float>(k) * cell + static_cast<float>(k - 1) * gap : 0.0f;
    };
    return {span(columns, cellSize.x, spacing.x) + static_cast<float>(padding.horizontal()),
            span(rows, cellSize.y, spacing.y) + static_cast<float>(padding.vertical())};
}

} // namespace engine
