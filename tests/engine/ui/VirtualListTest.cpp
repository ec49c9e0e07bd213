/*
 * Scrolls lists whose cells are a small set of reused objects and checks which indices show, where
 * they sit and how often they are filled. A list needs a scroll view, an inactive cell template
 * and its measures before SetTotalCount; after that a frame or a jump brings the cells up to date.
 * Cell texts carry the index, so a reused object that was not refilled is caught by its text.
 */
#include <set>

#include "ScrollFixture.h"
#include "engine/object/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualList.h"

using namespace engine;

namespace {

// Each cell's text names the index it shows.
struct ListTest : ScrollTest {
    VirtualList* MakeVirtualList(int count, float cellHeight = 100) {
        scroll = MakeList();
        // The template stays outside the content and inactive, so it is not drawn and does not
        // enter the count of cell objects.
        cell = Rect("Cell", nullptr);
        cell->gameObject()->AddComponent<Text>();
        cell->gameObject()->SetActive(false);
        list = scroll->gameObject()->AddComponent<VirtualList>();
        list->cellSize = {VIEW_W, cellHeight};
        list->SetCellTemplate(cell->gameObject());
        // Set before the count, so that cells have a callback to fill them when they first appear.
        // It captures the fixture, which outlives the list because TearDown resets the world
        // first.
        list->onFillCell = [this](GameObject* c, int index) {
            c->GetComponent<Text>()->SetText(std::to_string(index));
            ++fills;
        };
        list->SetTotalCount(count);
        return list;
    }
    static std::string Shows(const GameObject* c) { return c ? c->GetComponent<Text>()->text() : "none"; }
    // Cell objects under the content, shown or put aside.
    size_t CellObjects() const { return static_cast<size_t>(scroll->content()->childCount()); }

    ScrollRect* scroll = nullptr;
    RectTransform* cell = nullptr;
    VirtualList* list = nullptr;
    int fills = 0;
};

} // namespace

TEST_F(ListTest, AThousandCellsKeepAScreenfulOfObjectsWhileScrolledThroughEnd_to_end) {
    MakeVirtualList(1000);
    Frame();
    const size_t start = CellObjects();
    EXPECT_LE(start, 8u) << "600 high view, 100 high cells";
    EXPECT_FLOAT_EQ(list->ContentHeight(), 100000.0f);
    std::set<int> seen;
    size_t most = start;
    // Steps of 37 are shorter than a cell, so no index can be jumped over. The last stop is y =
    // 99382, where the view reaches down to 99982 and so into cell 999.
    for (float y = 0; y <= 100000.0f - VIEW_H; y += 37.0f) {
        scroll->content()->SetAnchoredPosition({0, y});
        Frame();
        most = std::max(most, CellObjects());
        for (int i = list->firstVisibleIndex(); i <= list->lastVisibleIndex(); ++i) {
            ASSERT_EQ(Shows(list->CellAt(i)), std::to_string(i));
            seen.insert(i);
        }
    }
    // A view between two rows touches seven cells, not six. Equality means the first screenful
    // already had enough objects and none were added on the way.
    EXPECT_EQ(most, start);
    EXPECT_EQ(seen.size(), 1000u) << "every cell was shown on the way";
}

TEST_F(ListTest, CellsSitUnderEachOtherFromTheTopWithTheirOwnRowHeights) {
    scroll = MakeList();
    cell = Rect("Cell", nullptr);
    cell->gameObject()->AddComponent<Text>();
    cell->gameObject()->SetActive(false);
    list = scroll->gameObject()->AddComponent<VirtualList>();
    list->SetCellTemplate(cell->gameObject());
    list->rowHeight = [](int row) { return row % 2 == 0 ? 100.0f : 50.0f; };
    list->spacing = {0, 10};
    list->paddingTop = 20;
    list->SetTotalCount(10);
    Frame();
    // Rows start at 20, 130, 190, 300, 360, ...
    const float tops[] = {20, 130, 190, 300, 360};
    for (int i = 0; i < 5; ++i) {
        // Content y grows upwards from its top edge, so a cell's distance from the top is its
        // negated y.
        auto* r = static_cast<RectTransform*>(list->CellAt(i)->transform());
        EXPECT_FLOAT_EQ(-r->anchoredPosition().y, tops[i]) << i;
        EXPECT_FLOAT_EQ(r->rect().height, i % 2 == 0 ? 100.0f : 50.0f) << i;
    }
    // Ten rows have nine gaps between them: 20 + 500 + 250 + 90 = 860.
    EXPECT_FLOAT_EQ(list->ContentHeight(), 20 + 5 * 100 + 5 * 50 + 9 * 10);
}

TEST_F(ListTest, JumpingToACellPutsItsRowAtTheTopAsFarAsTheContentAllows) {
    MakeVirtualList(100);
    scroll->SetVelocity({0, 500});
    list->ScrollToCell(40);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 4000.0f);
    EXPECT_EQ(list->firstVisibleIndex(), 40);
    // Left running, the old speed would carry the content away from the row just jumped to.
    EXPECT_EQ(scroll->velocity(), Vector2{});
    list->ScrollToCell(99);
    // Row 99 starts at 9900, but the content can go no further than 9400, so the cell shows at the
    // bottom of the view.
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 10000.0f - VIEW_H);
    EXPECT_EQ(Shows(list->CellAt(99)), "99");
}

TEST_F(ListTest, RowsOfSeveralCellsAreCentredAndTheLastRowMayBeShort) {
    scroll = MakeList();
    cell = Rect("Cell", nullptr);
    cell->gameObject()->AddComponent<Text>();
    cell->gameObject()->SetActive(false);
    list = scroll->gameObject()->AddComponent<VirtualList>();
    list->SetCellTemplate(cell->gameObject());
    list->cellsPerRow = 3;
    list->cellSize = {100, 100};
    list->spacing = {20, 0};
    list->SetTotalCount(7);
    Frame();
    EXPECT_EQ(list->lastVisibleIndex(), 6);
    // 3 * 100 + 2 * 20 = 340 of 400: the row starts 30 in.
    auto x = [this](int i) { return static_cast<RectTransform*>(list->CellAt(i)->transform())->anchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(0), 30.0f);
    EXPECT_FLOAT_EQ(x(2), 270.0f);
    // The short row starts where a full one does; centred by itself, its one cell would be at (400
    // - 100) / 2 = 150.
    EXPECT_FLOAT_EQ(x(6), 30.0f);
}

TEST_F(ListTest, AShorterListPutsAsideTheCellsPastItsEndAndRefreshesTheRest) {
    MakeVirtualList(100);
    Frame();
    // Zeroed after the first screenful, so the count below covers just the refresh of the three
    // cells that remain.
    fills = 0;
    list->SetTotalCount(3);
    Frame();
    EXPECT_EQ(list->lastVisibleIndex(), 2);
    EXPECT_EQ(list->CellAt(3), nullptr);
    EXPECT_EQ(fills, 3);
    int active = 0;
    // Objects put aside may still be children of the content, so active ones are counted and not
    // children.
    for (int i = 0; i < scroll->content()->childCount(); ++i)
        if (scroll->content()->GetChild(i)->gameObject()->activeSelf()) ++active;
    EXPECT_EQ(active, 3);
}
