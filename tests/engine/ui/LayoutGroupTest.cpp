/*
 * Builds small trees of rects, runs layout groups over them and compares where the children land
 * with positions worked out by hand. The groups are set up and given children, then an explicit
 * SetLayout call places them before anything is measured; the canvas case steps a frame instead.
 * TopLeft turns pivot-based, upward-growing coordinates into the offsets the expectations are
 * written in.
 */
#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

namespace {
// Top-left corner of a child in its parent's rect, y growing downwards, as a layout places it.
Vector2 TopLeft(const RectTransform* child) {
    // localPosition is where the child's pivot sits and rect() is measured from that pivot, so the
    // two are added to reach an edge. Subtracting the upper edge from the parent's yMax flips the
    // direction: 0 means flush with the top.
    Rect parent = child->parentRect();
    Vector3 local = child->localPosition();
    Rect own = child->rect();
    return {local.x + own.x - parent.x, parent.yMax() - (local.y + own.yMax())};
}
} // namespace

TEST_F(UiTest, VerticalLayoutStacksActiveChildrenOnly) {
    RectTransform* list = MakeRect("List", nullptr, {300, 500});
    auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {10, 10, 20, 0};
    layout->spacing = 5;
    layout->childForceExpandHeight = false;
    layout->childControlWidth = true;
    RectTransform* a = MakeRect("A", list, {50, 40});
    // Counted, this child would push B down from 65 to 20 + 40 + 5 + 1000 + 5 = 1070.
    RectTransform* hidden = MakeRect("Hidden", list, {50, 1000});
    RectTransform* b = MakeRect("B", list, {50, 60});
    RectTransform* ignored = MakeRect("Ignored", list, {50, 50});
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    ignored->SetAnchoredPosition({7, 7});
    hidden->gameObject()->SetActive(false);
    layout->SetLayout();

    ExpectNear(TopLeft(a), {10, 20});
    ExpectNear(TopLeft(b), {10, 65});
    ExpectNear(a->size(), {280, 40}); // width controlled and expanded
    ExpectNear(ignored->anchoredPosition(), {7, 7});
    // The width rests on the 280 the children have after SetLayout, not on the 50 they were made
    // with.
    ExpectNear(layout->PreferredSize(), {20 + 280, 20 + 40 + 5 + 60});
}

TEST_F(UiTest, HorizontalLayoutSharesTheRoomByFlexibleWeights) {
    RectTransform* bar = MakeRect("Bar", nullptr, {300, 50});
    auto* layout = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childForceExpandWidth = false;
    layout->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* icon = MakeRect("Icon", bar, {40, 20});
    RectTransform* label = MakeRect("Label", bar, {60, 20});
    auto* e = label->gameObject()->AddComponent<LayoutElement>();
    // The children leave 200 of the 300 free, and the label has the sole flexible weight: 60 + 200
    // = 260.
    e->flexibleWidth = 1;
    layout->SetLayout();
    ExpectNear(icon->size(), {40, 20});
    ExpectNear(label->size(), {260, 20});
    ExpectNear(TopLeft(icon), {0, 15});
    ExpectNear(TopLeft(label), {40, 15});

    e->flexibleWidth = -1; // nothing expands: the pair is centred
    // The first pass left the label 260 wide, so its width is put back before the pair is laid out
    // again. The two take 100 of 300, so they start at (300 - 100) / 2 = 100.
    label->SetSizeDelta({60, 20});
    layout->SetLayout();
    ExpectNear(TopLeft(icon), {100, 15});
    ExpectNear(TopLeft(label), {140, 15});

    layout->reverseArrangement = true;
    layout->SetLayout();
    ExpectNear(TopLeft(label), {100, 15});
}

TEST_F(UiTest, GridLayoutTable) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        int columns, rows;
        Vector2 third; // top-left of the third child
    };
    using G = GridLayoutGroup;
    // A cell and its gap take 110, so 430 holds (430 + 10) / 110 = 4 Flexible columns. UpperRight
    // mirrors within the two-column block, not the whole rect, hence x = 110. LowerLeft mirrors
    // the rows, but the third cell is in the middle one of three and stays at 110.
    const Case cases[] = {
        {G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, 0, 4, 2, {220, 0}},
        {G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2, 2, 3, {0, 110}},
        {G::Corner::UpperRight, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2, 2, 3, {110, 110}},
        {G::Corner::LowerLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2, 2, 3, {0, 110}},
        {G::Corner::UpperLeft, G::Axis::Vertical, G::Constraint::FixedRowCount, 2, 3, 2, {110, 0}},
        {G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::FixedRowCount, 2, 3, 2, {220, 0}},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole table, so the previous case's objects are dropped here.
        Runtime::Reset();
        RectTransform* grid = MakeRect("Levels", nullptr, {430, 600});
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->cellSize = {100, 100};
        layout->spacing = {10, 10};
        layout->startCorner = c.corner;
        layout->startAxis = c.axis;
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 6; ++i) cells.push_back(MakeRect("Cell", grid, {10, 10}));
        // Counted, this seventh child would give the LowerLeft case four rows and move its third
        // cell from 110 to 220.
        MakeRect("Off", grid)->gameObject()->SetActive(false);
        layout->SetLayout();
        int columns, rows;
        layout->CellCounts(6, columns, rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        ExpectNear(TopLeft(cells[2]), c.third);
        ExpectNear(cells[2]->size(), {100, 100});
    }
}

TEST_F(UiTest, CanvasRunsItsLayoutsAtTheEndOfTheFrameParentsFirst) {
    RectTransform* root = MakeRect("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* column = MakeRect("Column", root, {200, 400});
    auto* outer = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    outer->childControlWidth = true;
    outer->childForceExpandHeight = false;
    RectTransform* row = MakeRect("Row", column, {10, 100});
    auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    inner->childControlWidth = true;
    RectTransform* cellA = MakeRect("A", row, {10, 10});
    MakeRect("B", row, {10, 10});
    // The step itself has to run both groups. With the row laid out first, its cells would share
    // its initial width of 10, not 200.
    Runtime::Step(0.016);
    // The row got the column's width before it split it between its two cells.
    ExpectNear(row->size(), {200, 100});
    ExpectNear(cellA->size(), {100, 10});
}
