/*
 * Places images on canvases in screen pixels and asks which graphic lies topmost under a point,
 * and which object up the hierarchy takes the click. The hit search is called directly, with no
 * input events and no frames, so a change to a flag, sorting order or mask has to show in the very
 * next query.
 */
#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHit.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

using namespace engine;

namespace {
struct PointerHitTest : UiTest {
    // An overlay canvas in screen pixels with a full-screen image at the back.
    Canvas* MakeCanvas(const char* name, int order) {
        RectTransform* root = MakeRect(name);
        auto* c = root->gameObject()->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        // No frame is stepped in these tests, so the rect is brought up to date by hand before
        // children are anchored to its corner.
        c->UpdateRect();
        return c;
    }
    Image* MakeImage(const char* name, Transform* parent, Vector2 at, Vector2 size) {
        RectTransform* rt = MakeRect(name, parent, size);
        // Both anchors at the parent's bottom-left corner make `at` the image's centre measured
        // from there. An image at (540, 300) sized 400 x 100 spans x 340 to 740 and y 250 to 350.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetAnchoredPosition(at);
        return rt->gameObject()->AddComponent<Image>();
    }
};
} // namespace

TEST_F(PointerHitTest, TheLaterSiblingIsOnTopAndClicksBubbleToTheButton) {
    Canvas* canvas = MakeCanvas("Menu", 0);
    Image* back = MakeImage("Background", canvas->transform(), {540, 960}, {1080, 1920});
    Image* frame = MakeImage("PlayButton", canvas->transform(), {540, 300}, {400, 100});
    auto* button = frame->gameObject()->AddComponent<Button>();
    Image* icon = MakeImage("Icon", frame->transform(), {50, 50}, {40, 40});

    EXPECT_EQ(FindTopmostGraphic({540, 1500}), back);
    EXPECT_EQ(FindTopmostGraphic({540, 300}), frame);
    // The icon's centre is (340 + 50, 250 + 50) = (390, 300), so this point is exactly its
    // bottom-left corner, and the edge counts as a hit.
    Graphic* hit = FindTopmostGraphic({370, 280}); // on the icon, inside the button
    EXPECT_EQ(hit, icon);
    EXPECT_EQ(FindPointerTarget<IPointerClickTarget>(hit->gameObject()), button);
    EXPECT_EQ(FindPointerTarget<IPointerClickTarget>(back->gameObject()), nullptr);

    icon->SetRaycastTarget(false);
    EXPECT_EQ(FindTopmostGraphic({370, 280}), frame);
    // The group sits on the button's object and takes its image out of the search, so the same
    // point now reaches the background.
    frame->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(FindTopmostGraphic({540, 300}), back);
    button->SetEnabled(false);
    EXPECT_EQ(FindPointerTarget<IPointerClickTarget>(frame->gameObject()), nullptr);
}

TEST_F(PointerHitTest, HigherSortingOrderAndOverlayWin) {
    Canvas* low = MakeCanvas("Game", 0);
    Canvas* popup = MakeCanvas("Popup", 5);
    Image* a = MakeImage("A", low->transform(), {100, 100}, {100, 100});
    Image* b = MakeImage("B", popup->transform(), {100, 100}, {100, 100});
    EXPECT_EQ(FindTopmostGraphic({100, 100}), b);
    // Now below the other canvas's 0, so the order is read at query time and creation order does
    // not decide.
    popup->SetSortingOrder(-1);
    EXPECT_EQ(FindTopmostGraphic({100, 100}), a);
    popup->gameObject()->SetActive(false);
    EXPECT_EQ(FindTopmostGraphic({100, 100}), a);
    EXPECT_EQ(FindTopmostGraphic({500, 500}), nullptr);
}

TEST_F(PointerHitTest, WhatAMaskCutsOffCatchesNoPointer) {
    Canvas* canvas = MakeCanvas("Menu", 0);
    Image* back = MakeImage("Background", canvas->transform(), {540, 960}, {1080, 1920});
    Image* view = MakeImage("Viewport", canvas->transform(), {540, 500}, {400, 200});
    view->gameObject()->AddComponent<RectMask2D>();
    // A cell scrolled half out of the view, through its top edge.
    Image* cell = MakeImage("Cell", view->transform(), {200, 200}, {300, 100});
    EXPECT_EQ(FindTopmostGraphic({540, 580}), cell);
    EXPECT_EQ(FindTopmostGraphic({540, 640}), back) << "above the view: cut off";
    view->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(FindTopmostGraphic({540, 640}), cell);
}
