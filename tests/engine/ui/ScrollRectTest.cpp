/*
 * Drives scroll views through glides, drags, springs and clamping, and checks where the content
 * ends up after a given number of frames. Motion comes either from a velocity set directly or from
 * mouse events sent through the pointer router. A second fixture nests a vertical list in a
 * sideways strip and records, in order, the calls the list makes when it hands a drag on. The
 * expected numbers follow from steps of 1/60 second and a view 600 high.
 */
#include <cmath>

#include "ScrollFixture.h"

using namespace engine;

namespace {

// Records what a view hands on.
class Receiver : public Component, public IDragHandOff {
public:
    void StartDrag(PointerEventData&) override { events.push_back("start"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void StopDrag(PointerEventData&) override { events.push_back("stop"); }
    void ChildDragEnded() override { events.push_back("child ended"); }
    std::vector<std::string> events;
};

float ContentY(const ScrollRect* s) { return s->content()->anchoredPosition().y; }

} // namespace

TEST_F(ScrollTest, ReleasedContentGlidesOnWithItsSpeedFallingByTheDecelerationRatePerSecond) {
    // At 20000 high the content has 19400 to travel, so the glide does not meet the end, where
    // other rules would apply.
    ScrollRect* list = MakeList(20000);
    list->SetVelocity({0, 1000});
    Frames(60);
    // v(t) = 1000 * 0.135^t, so after a second 135 units/s, and the distance is
    // 1000 * (1 - 0.135) / ln(1 / 0.135) = 432 units, less up to a frame's worth of steps.
    EXPECT_NEAR(list->velocity().y, 135.0f, 2.0f);
    EXPECT_NEAR(ContentY(list), 432.0f, 10.0f);
    Frames(240);
    // After five seconds the formula alone would still give 1000 * 0.135^5 = 0.045 units/s, so an
    // exact zero means small speeds are cut off.
    EXPECT_EQ(list->velocity().y, 0.0f) << "a slow glide stops";
    const float rest = ContentY(list);
    Frames(10);
    EXPECT_EQ(ContentY(list), rest);
}

TEST_F(ScrollTest, AFlickKeepsTheListMovingAfterTheRelease) {
    ScrollRect* list = MakeList();
    Mouse(PointerKind::Down, 300, 200);
    // 25 units a frame is 1500 units/s. The bound of 500 further down leaves room for a speed that
    // is smoothed or has decayed a little by the release.
    for (int i = 1; i <= 8; ++i) Mouse(PointerKind::Move, 300, 200 + 25.0f * i);
    EXPECT_NEAR(ContentY(list), 200.0f, 1.0f) << "the content follows the finger";
    Mouse(PointerKind::Up, 300, 400);
    const float atRelease = ContentY(list);
    EXPECT_GT(list->velocity().y, 500.0f);
    Frames(30);
    EXPECT_GT(ContentY(list), atRelease + 50.0f);
}

TEST_F(ScrollTest, WithoutInertiaTheContentStopsWhereItIsLetGo) {
    ScrollRect* list = MakeList();
    list->inertia = false;
    Mouse(PointerKind::Down, 300, 200);
    for (int i = 1; i <= 8; ++i) Mouse(PointerKind::Move, 300, 200 + 25.0f * i);
    Mouse(PointerKind::Up, 300, 400);
    Frames(30);
    EXPECT_NEAR(ContentY(list), 200.0f, 1.0f);
}

TEST_F(ScrollTest, AnElasticListPulledPastItsTopSpringsBackWithoutOvershooting) {
    ScrollRect* list = MakeList();
    // A negative y leaves a gap of 150 above the first row, which the spring has to close.
    list->content()->SetAnchoredPosition({0, -150});
    float highest = -150.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        highest = std::max(highest, ContentY(list));
    }
    EXPECT_NEAR(ContentY(list), 0.0f, 0.5f);
    // Anything above 0 would mean the spring had shot past the edge into the content.
    EXPECT_LE(highest, 0.0f);
}

TEST_F(ScrollTest, ADragPastTheEndStretchesLessThanTheFingerMoves) {
    ScrollRect* list = MakeList();
    Mouse(PointerKind::Down, 300, 500);
    Mouse(PointerKind::Move, 300, 300); // 200 down: past the top edge
    // The rubber band shows (1 - 1 / (200 * 0.55 / 600 + 1)) * 600 = 93 of the 200.
    EXPECT_NEAR(ContentY(list), -93.0f, 1.0f);
    Mouse(PointerKind::Up, 300, 300);
}

TEST_F(ScrollTest, AClampedListStopsAtItsEnd) {
    ScrollRect* list = MakeList();
    list->movementType = ScrollRect::MovementType::Clamped;
    // The first frame alone would cover 833 units and the second pass the end at 1400, so the
    // exact match shows the position is cut to the limit.
    list->SetVelocity({0, 50000});
    Frames(60);
    EXPECT_FLOAT_EQ(ContentY(list), 2000.0f - VIEW_H);
}

TEST_F(ScrollTest, RubberDeltaGrowsEverSlowerWithTheOverstretch) {
    struct Case {
        // The curve is (1 - 1 / (over * 0.55 / 600 + 1)) * 600. For 600 that is (1 - 1 / 1.55) *
        // 600 = 212.90. It mirrors for negative input and stays below the view size however large
        // the pull: 6000 gives 507.69.
        float over, expected;
    } cases[] = {{0, 0}, {60, 31.28f}, {600, 212.90f}, {-600, -212.90f}, {6000, 507.69f}};
    for (const Case& c : cases) EXPECT_NEAR(ScrollRect::RubberDelta(c.over, 600), c.expected, 0.05f) << c.over;
}

TEST_F(ScrollTest, NormalizedPositionRunsFromTheBottomToTheTop) {
    ScrollRect* list = MakeList();
    Frame();
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f, 1e-4f);
    list->content()->SetAnchoredPosition({0, 1400});
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.0f, 1e-4f);
    // 1 is the top and 0 the bottom, so y = (1 - 0.5) * 1400 = 700.
    list->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(list), 700.0f, 0.01f);
    list->SetVelocity({0, 300});
    list->StopMovement();
    EXPECT_EQ(list->velocity(), Vector2{});
}

// A page strip three screens wide holding a vertical list that hands sideways drags to it.
struct HandOffTest : ScrollTest {
    void SetUp() override {
        // Comes first because it creates the canvas the strip is put on.
        ScrollTest::SetUp();
        strip = MakeView("Strip", canvas, {0, 0}, {1080, 1920}, {3240, 1920}, false);
        // Without a glide the strip rests where the drag leaves it, so its position can be
        // compared with the finger's travel.
        strip->inertia = false;
        stripReceiver = strip->gameObject()->AddComponent<Receiver>();
        list = MakeView("List", strip->content(), {100, 100}, {VIEW_W, VIEW_H}, {VIEW_W, 2000}, true);
        // Two separate links: the parent scroll is the view that moves on a sideways drag, the
        // hand-off is the object told about it.
        list->SetParentScroll(strip);
        list->SetHandOff(stripReceiver);
        Frame();
    }
    ScrollRect* strip = nullptr;
    ScrollRect* list = nullptr;
    Receiver* stripReceiver = nullptr;
};

TEST_F(HandOffTest, ADiagonalThenUpwardDragScrollsOnlyTheList) {
    Mouse(PointerKind::Down, 300, 300);
    Mouse(PointerKind::Move, 330, 330); // exactly diagonal: nothing decided, nothing moves
    EXPECT_FALSE(list->isSetDirection());
    EXPECT_EQ(strip->content()->anchoredPosition().x, 0.0f);
    EXPECT_EQ(ContentY(list), 0.0f);
    Mouse(PointerKind::Move, 340, 450);
    EXPECT_TRUE(list->isDragVertical());
    Mouse(PointerKind::Move, 360, 500);
    // The full 200 from the press count, including the 30 travelled while the direction was still
    // open.
    EXPECT_NEAR(ContentY(list), 200.0f, 1.0f);
    Mouse(PointerKind::Up, 360, 500);
    EXPECT_EQ(strip->content()->anchoredPosition().x, 0.0f);
    // The start is reported before a direction is known, so the receiver hears it even for a drag
    // the list keeps. No drag or stop follows then, just the end.
    EXPECT_EQ(stripReceiver->events, (std::vector<std::string>{"start", "child ended"}));
    EXPECT_FALSE(list->isSetDirection()) << "the next drag decides afresh";
}

TEST_F(HandOffTest, ASidewaysDragOnTheListMovesTheStripAndTellsTheReceiver) {
    Mouse(PointerKind::Down, 300, 300);
    Mouse(PointerKind::Move, 250, 305);
    Mouse(PointerKind::Move, 100, 320); // still sideways once decided
    Mouse(PointerKind::Up, 100, 320);
    EXPECT_EQ(ContentY(list), 0.0f);
    EXPECT_NEAR(strip->content()->anchoredPosition().x, -200.0f, 1.0f);
    // Two moves give two drags, and the child's end is reported before the stop.
    EXPECT_EQ(stripReceiver->events, (std::vector<std::string>{"start", "drag", "drag", "child ended", "stop"}));
}

TEST_F(HandOffTest, APressStopsTheGlideOfTheListAndOfItsParent) {
    list->SetVelocity({0, 800});
    strip->SetVelocity({400, 0});
    Mouse(PointerKind::Down, 300, 300);
    EXPECT_EQ(list->velocity(), Vector2{});
    EXPECT_EQ(strip->velocity(), Vector2{});
    Mouse(PointerKind::Up, 300, 300);
}
