// The menu's page strip under real pointer drags: the swipe threshold, the clamp at the last
// page, the glide, and the hand-off between the level list and the strip.
#include "tests/screens/shell/ShellFixture.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualList.h"
#include "screens/look/Layouts.h"

namespace {

using Nalvo2::GameEvent;
using glimmer_test::ShellTest;

// Over the page's title: the strip's own area (screen pixels from the bottom left).
constexpr engine::Vector2 ON_STRIP{540, 1620};
// Over the level list in the middle of the Levels page.
constexpr engine::Vector2 ON_LIST{540, 1000};

// The strip's x is 0 with page 2 in view and falls by one page width, 1080, for each page to the
// right.
float StripX(ShellTest&, const Nalvo2::ShellParts& shell) { return shell.swipe->m_ContentPanel->anchoredPosition().x; }

// The drag must exceed 100 pixels to turn the page. The cases build on each other: -100 stays on
// page 2, -110 goes to page 3, and 110 comes back to page 2.
TEST_F(ShellTest, ASwipeOfAHundredPixelsKeepsThePageAndOneOfAHundredAndTenTurnsIt) {
    Start();
    const struct {
        float by;
        int page;
        GameEvent raised;
    } cases[] = {{-100, 2, GameEvent::CLICK_TAB_LEVEL}, {-110, 3, GameEvent::CLICK_TAB_CHALLENGE},
                 {110, 2, GameEvent::CLICK_TAB_LEVEL}};
    for (const auto& c : cases) {
        events->Clear();
        Drag(ON_STRIP, {c.by, 0});
        EXPECT_EQ(shell.swipe->MinTabIndex, c.page) << c.by;
        EXPECT_EQ(screens().indexScreen, c.page);
        ASSERT_GE(events->Count(c.raised), 1u) << "a short swipe raises its tab again";
        // Two seconds for the glide to settle, so the next drag starts from a resting page.
        Frames(120);
    }
}

TEST_F(ShellTest, ALeftSwipeOnTheLastPageStaysThereAndRaisesItsTab) {
    Start();
    Raise(GameEvent::CLICK_TAB_LB);
    Frames(180);
    events->Clear();
    // Well over the threshold, but page 4 has no neighbour on the right: the index is held at 4
    // and the tab's event still comes exactly once.
    Drag(ON_STRIP, {-300, 0});
    EXPECT_EQ(shell.swipe->MinTabIndex, 4);
    EXPECT_EQ(events->Count(GameEvent::CLICK_TAB_LB), 1u);
}

// Each frame covers 8/60 of the distance that is left, so the steps shrink: the first goes to
// -288, the second covers 8/60 of the remaining 1872, about 250, and ends near -537.6.
TEST_F(ShellTest, TheStripGlidesAFractionOfTheWayEachFrame) {
    Start();
    Frames(240);
    ASSERT_NEAR(StripX(*this, shell), 0.0f, 0.5f) << "page 2 in view";
    Raise(GameEvent::CLICK_TAB_LB);
    Frame();
    // dt x 8 of the way from 0 to -2 page widths.
    EXPECT_NEAR(StripX(*this, shell), -2160.0f * 8.0f / 60.0f, 0.5f);
    Frame();
    const float second = -288.0f + (-2160.0f + 288.0f) * 8.0f / 60.0f;
    EXPECT_NEAR(StripX(*this, shell), second, 0.5f);
    Frames(240);
    EXPECT_NEAR(StripX(*this, shell), -2160.0f, 1.0f) << "page 4 in view";
    // Five pages with the middle one at 0 leave two page widths on either side, 2 x 1080 = 2160.
    EXPECT_NEAR(shell.swipe->MinPos().x, -2160.0f, 1e-3f);
    EXPECT_NEAR(shell.swipe->MaxPos().x, 2160.0f, 1e-3f);
}

TEST_F(ShellTest, ASidewaysDragOnTheLevelListTurnsThePage) {
    Start(100);
    // The drag starts on the list, which has 100 levels to scroll, yet a sideways movement is
    // passed on to the strip.
    Drag(ON_LIST, {-200, 0});
    EXPECT_EQ(shell.swipe->MinTabIndex, 3);
}

TEST_F(ShellTest, ADiagonalThenUpwardDragScrollsOnlyTheList) {
    Start(100);
    auto* list = Nalvo2::Layouts::FindComponent<engine::ScrollRect>(shell.menu->transform(),
                                                                   "Swipe/Strip/Levels/Frame/LevelList");
    ASSERT_NE(list, nullptr);
    const float listBefore = list->content()->anchoredPosition().y;
    const float stripBefore = StripX(*this, shell);
    Mouse(engine::PointerKind::Down, ON_LIST.x, ON_LIST.y);
    Mouse(engine::PointerKind::Move, ON_LIST.x + 30, ON_LIST.y + 30); // exactly diagonal: undecided
    // Now far more upward than sideways, 200 against 40, which settles the drag for the list.
    Mouse(engine::PointerKind::Move, ON_LIST.x + 40, ON_LIST.y + 200);
    Mouse(engine::PointerKind::Move, ON_LIST.x + 45, ON_LIST.y + 400);
    // Has to be checked before the release, which clears the flag.
    EXPECT_TRUE(shell.swipe->IsDragging) << "the strip heard the drag begin";
    Mouse(engine::PointerKind::Up, ON_LIST.x + 45, ON_LIST.y + 400);
    EXPECT_GT(list->content()->anchoredPosition().y, listBefore + 100.0f) << "the list scrolled up";
    EXPECT_NEAR(StripX(*this, shell), stripBefore, 0.5f) << "the strip stayed";
    EXPECT_EQ(shell.swipe->MinTabIndex, 2);
    EXPECT_FALSE(shell.swipe->IsDragging) << "the strip glides again once the drag ends";
}

TEST_F(ShellTest, TheLevelListKeepsAScreenfulOfCellObjects) {
    Start(100);
    auto* list = Nalvo2::Layouts::FindComponent<engine::VirtualList>(shell.menu->transform(),
                                                                    "Swipe/Strip/Levels/Frame/LevelList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->totalCount(), 100);
    const size_t cells = list->cellObjectCount();
    EXPECT_LT(cells, 40u);
    // Jumps near the end of the list. The cells already made must serve the new range, with at
    // most three more objects, instead of one for each of the 100 levels.
    list->ScrollToCell(90);
    Frames(2);
    EXPECT_LE(list->cellObjectCount(), cells + 3);
}

} // namespace
