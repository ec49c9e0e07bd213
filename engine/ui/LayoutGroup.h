#pragma once
// Automatic placement of a rect's children: in a row, in a column, or in a grid of equal cells.
// Only active children take part (and not those whose layout element says to ignore them).
// Placed children are anchored at the group's top-left corner. Root canvases run every layout
// group under them, parents first, after the frame's late updates; SetLayout runs one at once.
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/RichText.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Per-child wishes for row and column groups; negative values mean "not set".
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }
};

class LayoutGroup : public Component {
public:
    ~LayoutGroup() override;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    void SetLayout();
    // The children that take part, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size the content asks for (padding included).
    virtual Vector2 PreferredSize() const = 0;

protected:
    // Every group is listed while it lives, so that a canvas lays out its groups without
    // walking its whole tree.
    LayoutGroup();
    LayoutGroup(const LayoutGroup& other);
    virtual void Arrange(const std::vector<RectTransform*>& children, Rect area) = 0;
    // Puts a child at (x, y) from the group's top-left corner (y grows downwards) with that size.
    static void Place(RectTransform* child, float x, float y, float w, float h);
    // 0, 0.5 or 1: how far along the spare room the content sits.
    float AlignX() const;
    float AlignY() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // With control a child's size is set (its preferred size, plus a share of the room when it
    // expands); without, the child keeps its size and expansion only spreads the slots.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    void Arrange(const std::vector<RectTransform*>& children, Rect area) override;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows the children fill.
    void CellCounts(int childCount, int& columns, int& rows) const;
    Vector2 PreferredSize() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

protected:
    void Arrange(const std::vector<RectTransform*>& children, Rect area) override;
};

class LayoutRebuilder {
public:
    // Every enabled layout group on active objects at or under `root`, parents before children
    // (the groups are listed, so a tree without any costs nothing to look through).
    static void RebuildUnder(Transform* root);
};

} // namespace engine
