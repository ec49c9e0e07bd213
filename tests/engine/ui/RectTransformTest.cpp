/*
 * Checks the arithmetic that ties anchors, pivot, anchored position and size to local and world
 * positions. A parent of known size gets a child, one property is changed through a setter, and
 * the derived values are read back at once, without a frame. Rects from MakeRect have their pivot
 * at the centre, so a root parent spans equal distances either side of the origin unless its pivot
 * is moved.
 */
#include "UiFixture.h"

using namespace engine;

TEST_F(UiTest, AnchoredPositionIsMeasuredFromTheAnchorReference) {
    RectTransform* parent = MakeRect("P", nullptr, {400, 200});
    parent->SetPivot({0, 0}); // parent rect spans (0, 0) to (400, 200) in its space
    RectTransform* child = MakeRect("C", parent, {50, 20});
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored;
        Vector3 local;
        Vector2 size;
    };
    // The reference is the point between the two anchors picked by the child's pivot. In the last
    // row the anchors span the right edge and the pivot is (1, 0.5), so it is (400, 100), and -7
    // gives 393. On a stretched axis the size is the anchor span plus the size delta: 200 + 20 =
    // 220.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {210, 105, 0}, {50, 20}},
        {{0, 1}, {0, 1}, {0, 1}, {10, -5}, {10, 195, 0}, {50, 20}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {200, 100, 0}, {450, 220}},  // stretched: size adds
        {{0, 0}, {1, 0}, {0, 0}, {3, 4}, {3, 4, 0}, {450, 20}},
        {{1, 0}, {1, 1}, {1, 0.5f}, {-7, 0}, {393, 100, 0}, {50, 220}},
    };
    for (const Case& c : cases) {
        // The child is shared by the cases and keeps its size delta of (50, 20), so anchors, pivot
        // and position are all set anew each time.
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchored);
        ExpectNear(child->localPosition(), c.local);
        ExpectNear(child->size(), c.size);
        child->SetLocalPosition(c.local); // and back
        ExpectNear(child->anchoredPosition(), c.anchored);
    }
}

TEST_F(UiTest, OffsetsMoveTheEdgesAndKeepTheOthers) {
    RectTransform* parent = MakeRect("P", nullptr, {400, 200});
    RectTransform* child = MakeRect("C", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The edges move in by 10 and 30 across, 20 and 40 up: 400 - 40 = 360 and 200 - 60 = 140. The
    // centre shifts by half the sum of the offsets, (10 - 30) / 2 = -10 and (20 - 40) / 2 = -10.
    ExpectNear(child->size(), {360, 140});
    ExpectNear(child->offsetMin(), {10, 20});
    ExpectNear(child->offsetMax(), {-30, -40});
    ExpectNear(child->anchoredPosition(), {-10, -10});
    child->SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    ExpectNear(child->size(), {360, 50});
}

TEST_F(UiTest, AParentResizeMovesAnchoredChildren) {
    RectTransform* parent = MakeRect("P", nullptr, {400, 200});
    RectTransform* corner = MakeRect("TopRight", parent, {20, 20});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-10, -10});
    // The parent's top-right corner is at (200, 100) from its centre; after the resize it is at
    // (400, 200), and the child keeps its 10 units of distance.
    ExpectNear(corner->position(), {190, 90, 0});
    parent->SetSizeDelta({800, 400});
    ExpectNear(corner->position(), {390, 190, 0});
    ExpectNear(corner->anchoredPosition(), {-10, -10});
}

TEST_F(UiTest, WorldCornersFollowScaleAndRotation) {
    RectTransform* r = MakeRect("R", nullptr, {2, 4});
    r->SetPosition({10, 0, 0});
    r->SetLocalScale({2, 2, 1});
    r->SetLocalEulerZ(90);
    Vector3 c[4];
    r->GetWorldCorners(c);
    ExpectNear(c[0], {14, -2, 0}); // bottom left (-1, -2) turned and doubled
    ExpectNear(c[2], {6, 2, 0});
}

TEST_F(UiTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredValues) {
    RectTransform* a = MakeRect("A", nullptr, {200, 200});
    RectTransform* b = MakeRect("B", nullptr, {100, 100});
    b->SetPosition({500, 0, 0});
    RectTransform* child = MakeRect("C", a);
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-5, -5});
    Vector3 world = child->position();
    // Keeping the world place (95, 95) rewrites the anchored position against B's corner at (550,
    // 50), to (-455, 45). That value would be carried on by the next SetParent, so (-5, -5) is set
    // again before the second move.
    child->SetParent(b, true);
    ExpectNear(child->position(), world);
    child->SetParent(a, false);
    child->SetAnchoredPosition({-5, -5});
    child->SetParent(b, false);
    ExpectNear(child->anchoredPosition(), {-5, -5});
    ExpectNear(child->position(), {545, 45, 0});
}
