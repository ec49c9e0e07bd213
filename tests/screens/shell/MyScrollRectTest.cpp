/*
 * Lets a list glide by its own velocity, stops it and puts it back, to check that ResetPostion
 * returns the content to the place held in m_StartPos.
 */
#include "screens/shell/MyScrollRect.h"
#include "tests/engine/ui/ScrollFixture.h"

using Nalvo2::MyScrollRect;

namespace {

// A 400 x 600 view on the fixture's screen whose 2000 tall content starts at its top.
MyScrollRect* MakeMyList(engine::RectTransform* canvas) {
    engine::RectTransform* view = ScrollTest::Rect("List", canvas);
    view->SetSizeDelta({ScrollTest::VIEW_W, ScrollTest::VIEW_H});
    engine::RectTransform* content = ScrollTest::Rect("Content", view);
    // Anchored and pivoted at the top left, so the content's y grows as the list scrolls down.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({ScrollTest::VIEW_W, 2000});
    auto* list = view->gameObject()->AddComponent<MyScrollRect>();
    list->SetContent(content);
    list->horizontal = false;
    return list;
}

} // namespace

TEST_F(ScrollTest, AListScrolledAwayIsPutBackWhereItsContentStarted) {
    MyScrollRect* list = MakeMyList(canvas);
    Frame();
    const engine::Vector3 start = list->content()->localPosition();
    EXPECT_EQ(list->m_StartPos.y, start.y);
    list->SetVelocity({0, 1000});
    Frames(30);
    ASSERT_GT(list->content()->localPosition().y, start.y + 100) << "the list glided";
    // The order matters: speed left over from the glide could carry the content off again during
    // the ten frames after the reset.
    list->StopMovement();
    list->ResetPostion();
    EXPECT_EQ(list->content()->localPosition().y, start.y);
    Frames(10);
    EXPECT_EQ(list->content()->localPosition().y, start.y) << "stopped, it stays at its start";
}
