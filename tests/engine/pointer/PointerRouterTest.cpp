/*
 * Drives pointer routing through the engine's frame loop. A test lays out rectangles on a canvas,
 * adds listening components, queues mouse or finger events and runs a frame to have them
 * delivered. The listeners append what they hear to one shared list, which is compared whole, so a
 * missing, extra or misplaced event fails the test. The fixture resets the runtime, input and
 * router around each test and empties the list beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/pointer/PointerRouter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// One list for all objects, so that the order of events between different objects can be checked
// as well.
std::vector<std::string> g_events;

// Targets that write "<event> <object>" into the shared list.
class PressTarget : public Component, public IPointerDownTarget, public IPointerUpTarget, public IPointerClickTarget {
public:
    void OnPointerDown(PointerEventData&) override { g_events.push_back("down " + gameObject()->name()); }
    void OnPointerUp(PointerEventData&) override { g_events.push_back("up " + gameObject()->name()); }
    // The click count goes into the text, so a second quick click reads "click Button 2".
    void OnPointerClick(PointerEventData& d) override {
        g_events.push_back("click " + gameObject()->name() + " " + std::to_string(d.clickCount));
    }
};

// Begin and drag record the pointer position, which shows where the router considers the drag to
// start and which moves it reports.
class DragTarget : public Component, public IBeginDragTarget, public IDragTarget, public IEndDragTarget {
public:
    void OnBeginDrag(PointerEventData& d) override {
        g_events.push_back("begin " + gameObject()->name() + " " + ToString(d.position));
    }
    void OnDrag(PointerEventData& d) override { g_events.push_back("drag " + gameObject()->name() + " " + ToString(d.position)); }
    void OnEndDrag(PointerEventData&) override { g_events.push_back("end " + gameObject()->name()); }
};

// Kept apart from DragTarget so that the plain drag tests do not get a "potential" entry in their
// lists.
class PotentialDragTarget : public DragTarget, public IInitializePotentialDragTarget {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { g_events.push_back("potential " + gameObject()->name()); }
};

struct PointerRouterTest : ::testing::Test {
    void SetUp() override {
        Runtime::Reset();
        Screen::Reset();
        Input::Reset();
        PointerRouter::Reset();
        g_events.clear();
        Input::Install();
        PointerRouter::Install();
        // Made after the resets, since it has to live in the fresh runtime.
        canvas = MakeRect("Canvas", nullptr, {0, 0}, {1080, 1920});
        // Updated by hand because MakeRect reads the corners of the canvas to place children
        // before any frame has run.
        canvas->gameObject()->AddComponent<Canvas>()->UpdateRect();
    }
    void TearDown() override {
        Runtime::Reset();
        Input::Reset();
        PointerRouter::Reset();
    }
    // An image at `at` (bottom-left corner, screen pixels) of `size`, under `parent`.
    RectTransform* MakeRect(const char* name, Transform* parent, Vector2 at, Vector2 size) {
        // The cast holds because the object is created with a RectTransform as its transform.
        auto* rt = static_cast<RectTransform*>(
            GameObject::Create(name, std::make_unique<RectTransform>(), parent)->transform());
        rt->SetSizeDelta(size);
        // Without a parent the position is not used and no Image is added; the canvas is made this
        // way.
        if (parent) {
            rt->SetAnchors({0, 0}, {0, 0});
            rt->SetPivot({0, 0});
            Vector3 parentCorner[4];
            static_cast<RectTransform*>(parent)->GetWorldCorners(parentCorner);
            // With anchors and pivot at the bottom left, the anchored position is the offset from
            // the parent's corner. An icon at (120, 120) in a button at (100, 100) gets (20, 20).
            rt->SetAnchoredPosition(at - parentCorner[0].xy());
            rt->gameObject()->AddComponent<Image>();
        }
        return rt;
    }
    static void Mouse(PointerKind kind, float x, float y) { Input::Queue(PointerEvent{kind, {x, y}, false, 0, 0}); }
    // Differs from Mouse in the touch flag alone.
    static void Finger(PointerKind kind, float x, float y) { Input::Queue(PointerEvent{kind, {x, y}, true, 0, 0}); }
    static void Frame() { Runtime::Step(1.0 / 60.0); }

    RectTransform* canvas = nullptr;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(PointerRouterTest, APressAndReleaseOnAChildClicksTheTargetAbove) {
    RectTransform* button = MakeRect("Button", canvas, {100, 100}, {300, 100});
    button->gameObject()->AddComponent<PressTarget>();
    // The icon has no listener, so a press on it has to travel up to the button.
    MakeRect("Icon", button, {120, 120}, {40, 40});

    Mouse(PointerKind::Down, 130, 130);
    Frame();
    EXPECT_EQ(PointerRouter::pressedObject(), button->gameObject());
    // Leaves the icon, which ends at x = 160, but stays on the button. The click depends on the
    // target found above the pointer, not on the very object that was pressed.
    Mouse(PointerKind::Move, 300, 150);
    Mouse(PointerKind::Up, 300, 150);
    Frame();
    EXPECT_EQ(g_events, (Events{"down Button", "up Button", "click Button 1"}));
    EXPECT_EQ(PointerRouter::pressedObject(), nullptr);
}

TEST_F(PointerRouterTest, AReleaseElsewhereTellsThePressedObjectButDoesNotClick) {
    MakeRect("Button", canvas, {100, 100}, {300, 100})->gameObject()->AddComponent<PressTarget>();
    MakeRect("Other", canvas, {100, 600}, {300, 100})->gameObject()->AddComponent<PressTarget>();
    Mouse(PointerKind::Down, 150, 150);
    Frame();
    // Lands on the other button, which hears neither an up nor a click because the press did not
    // begin there.
    Mouse(PointerKind::Up, 150, 650);
    Frame();
    EXPECT_EQ(g_events, (Events{"down Button", "up Button"}));
}

TEST_F(PointerRouterTest, ADragPastTheThresholdGoesToTheDragTargetAndCancelsTheClick) {
    RectTransform* board = MakeRect("Board", canvas, {0, 0}, {1080, 1500});
    board->gameObject()->AddComponent<DragTarget>();
    MakeRect("Cell", board, {100, 100}, {100, 100})->gameObject()->AddComponent<PressTarget>();

    Mouse(PointerKind::Down, 150, 150);
    Frame();
    Mouse(PointerKind::Move, 155, 150); // under the threshold
    Frame();
    // Now 20 pixels from the press, where the earlier move was 5, so the default threshold lies
    // between the two.
    Mouse(PointerKind::Move, 150, 170);
    Frame();
    EXPECT_EQ(PointerRouter::draggedObject(), board->gameObject());
    Mouse(PointerKind::Move, 150, 900);
    Frame();
    Frame(); // no movement, no drag event
    Mouse(PointerKind::Up, 150, 160); // back over the cell: still no click
    Frame();
    // The cell gets its up when the drag begins, between the begin and the first drag event, and
    // not at the release. The release itself has moved the pointer from y = 900 to 160, so one
    // last drag comes before the end.
    EXPECT_EQ(g_events, (Events{"down Cell", "begin Board (150.00, 170.00)", "up Cell", "drag Board (150.00, 170.00)",
                                "drag Board (150.00, 900.00)", "drag Board (150.00, 160.00)", "end Board"}));
}

TEST_F(PointerRouterTest, SmallMovesKeepTheClickAndTheDragThresholdIsASetting) {
    RectTransform* button = MakeRect("Button", canvas, {100, 100}, {300, 300});
    button->gameObject()->AddComponent<PressTarget>();
    button->gameObject()->AddComponent<DragTarget>();
    PointerRouter::SetDragThreshold(50);
    Mouse(PointerKind::Down, 150, 150);
    Frame();
    // Moves 30 pixels on both axes, about 42 in all: under the 50 set here, but far enough to
    // start a drag at the default threshold.
    Mouse(PointerKind::Move, 180, 180);
    Frame();
    Mouse(PointerKind::Up, 180, 180);
    Frame();
    EXPECT_EQ(g_events, (Events{"down Button", "up Button", "click Button 1"}));
    EXPECT_EQ(PointerRouter::dragThreshold(), 50.0f);
}

TEST_F(PointerRouterTest, QuickPressesCountClicksAndTouchesRouteLikeTheMouse) {
    MakeRect("Button", canvas, {100, 100}, {300, 300})->gameObject()->AddComponent<PressTarget>();
    // The two taps are a few frames apart, close enough to count as 1 and 2.
    for (int i = 0; i < 2; ++i) {
        Finger(PointerKind::Down, 150, 150);
        Frame();
        Finger(PointerKind::Up, 150, 150);
        Frame();
    }
    EXPECT_EQ(g_events,
              (Events{"down Button", "up Button", "click Button 1", "down Button", "up Button", "click Button 2"}));
    // A second of pause separates the cancelled press from the two taps, and the cleared list lets
    // it be checked alone.
    Runtime::Step(1.0);
    g_events.clear();
    Finger(PointerKind::Down, 150, 150);
    Frame();
    Finger(PointerKind::Cancel, 150, 150);
    Frame();
    EXPECT_EQ(g_events, (Events{"down Button", "up Button"})); // a cancelled touch never clicks
}

TEST_F(PointerRouterTest, ATargetDestroyedDuringThePressHearsNothingMore) {
    RectTransform* button = MakeRect("Button", canvas, {100, 100}, {300, 300});
    button->gameObject()->AddComponent<PressTarget>();
    Mouse(PointerKind::Down, 150, 150);
    Frame();
    Destroy(button->gameObject());
    // Runs a frame before the release, so that the up arrives when the button is already gone.
    Frame();
    Mouse(PointerKind::Up, 150, 150);
    Frame();
    EXPECT_EQ(g_events, (Events{"down Button"}));
    // Just the canvas is left at this point, and it does not count as an object under the pointer.
    EXPECT_FALSE(PointerRouter::IsPointerOverGameObject({150, 150}));
}

TEST_F(PointerRouterTest, EveryTargetOnTheChosenObjectHearsTheEvent) {
    RectTransform* slider = MakeRect("Slider", canvas, {100, 100}, {300, 100});
    slider->gameObject()->AddComponent<PressTarget>();
    slider->gameObject()->AddComponent<PressTarget>(); // a second listener on the same object
    Mouse(PointerKind::Down, 150, 150);
    Frame();
    Mouse(PointerKind::Up, 150, 150);
    Frame();
    // Both listeners hear one event before either hears the next.
    EXPECT_EQ(g_events, (Events{"down Slider", "down Slider", "up Slider", "up Slider", "click Slider 1",
                                "click Slider 1"}));
}

TEST_F(PointerRouterTest, APressTellsTheDragTargetUnderItThatADragMayFollow) {
    RectTransform* list = MakeRect("List", canvas, {100, 100}, {400, 600});
    list->gameObject()->AddComponent<PotentialDragTarget>();
    // Covers the bottom of the list, so the press finds a press target on the cell and a drag
    // target on its parent.
    RectTransform* cell = MakeRect("Cell", list, {100, 100}, {400, 100});
    cell->gameObject()->AddComponent<PressTarget>();
    Mouse(PointerKind::Down, 200, 150);
    Frame();
    Mouse(PointerKind::Up, 200, 150);
    Frame();
    // The notice follows the down at once, before it is known whether the pointer will move. It
    // does not take the press from the cell, which still gets its click.
    EXPECT_EQ(g_events, (Events{"down Cell", "potential List", "up Cell", "click Cell 1"}));
}
