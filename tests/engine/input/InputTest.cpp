/*
 * Checks how queued mouse, touch and key events become the state that is read during a frame.
 * Events are queued first and take effect at BeginFrame, after which the down, held and up
 * readings stay fixed until the next one. A press and its release never land in the same frame:
 * the release waits, and so does what was queued behind it. Pointers and keys wait separately. All
 * of this state is static, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"

using namespace engine;

namespace {

// The helpers only queue an event; a test has to call BeginFrame to see its effect.
struct InputTest : ::testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    static void Mouse(PointerKind kind, float x, float y, int button = 0) {
        Input::Queue(PointerEvent{kind, {x, y}, false, 0, button});
    }
    static void Finger(PointerKind kind, int id, float x, float y) { Input::Queue(PointerEvent{kind, {x, y}, true, id, 0}); }
};

} // namespace

TEST_F(InputTest, MouseButtonReadsDownHeldAndUpInTheirFrames) {
    Mouse(PointerKind::Move, 10, 20);
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Mouse(PointerKind::Down, 30, 40);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // Down is true just for the frame of the press, while held stays true through later frames
    // until the release.
    Mouse(PointerKind::Move, 50, 60);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));

    Mouse(PointerKind::Up, 70, 80);
    Input::BeginFrame();
    // In the release frame the button already reads as not held, and the position is where it was
    // let go.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(70, 80, 0));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Mouse events do not count as touches, and touch reads as unsupported until a finger has been
    // seen.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::touchSupported());
}

TEST_F(InputTest, AClickWithinOneFrameIsSeenDownThenUp) {
    // The first frame takes only the first press. The second takes its release and the press of
    // button 1, which had to wait to keep the order of events.
    Mouse(PointerKind::Down, 5, 5);
    Mouse(PointerKind::Up, 6, 6);
    Mouse(PointerKind::Down, 7, 7, 1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1)); // held back behind the release
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

// A release without a press leaves no trace, and button numbers outside the known range are
// ignored when queued and read false when asked for.
TEST_F(InputTest, UnknownButtonsAndStrayReleasesReadFalse) {
    Mouse(PointerKind::Up, 1, 1);
    Mouse(PointerKind::Down, 1, 1, 7);
    Input::BeginFrame();
    for (int b : {-1, 0, 3, 7}) {
        EXPECT_FALSE(Input::GetMouseButton(b)) << b;
        EXPECT_FALSE(Input::GetMouseButtonUp(b)) << b;
    }
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    Finger(PointerKind::Down, 3, 100, 200);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a position in the list, not a finger id: finger 3 is found at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::touchSupported());

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Both moves fall in one frame and merge. The position is the last one, and the delta runs
    // from the previous frame: (120, 210) - (100, 200) = (20, 10).
    Finger(PointerKind::Move, 3, 110, 200);
    Finger(PointerKind::Move, 3, 120, 210);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 210));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 10));

    Finger(PointerKind::Up, 3, 125, 215);
    Input::BeginFrame();
    // A lifted finger stays listed for one more frame, so its end and last position can be read.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(125, 215));

    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameBeginsThenEndsAndFingersKeepTheirOrder) {
    Finger(PointerKind::Down, 1, 10, 10);
    Finger(PointerKind::Down, 2, 20, 20);
    // Finger 1 also began in this frame, so its release waits for the next one, where it meets the
    // cancel of finger 2. Both stay listed in the order they went down.
    Finger(PointerKind::Up, 1, 10, 10);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Finger(PointerKind::Cancel, 2, 20, 20);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AMissingTouchIsLoggedAndDefault) {
    LogCapture log;
    // An index with no touch gives a default touch and a log line instead of failing.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.Contains("no touch at index 0"));
}

TEST_F(InputTest, KeyReadsDownHeldAndUpInTheirFrames) {
    Input::Queue(KeyEvent{Key::L, true});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::L));
    EXPECT_TRUE(Input::GetKey(Key::L));
    EXPECT_FALSE(Input::GetKeyUp(Key::L));
    EXPECT_FALSE(Input::GetKey(Key::K));

    Input::Queue(KeyEvent{Key::L, true}); // a second press of a held key changes nothing
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::L));
    EXPECT_TRUE(Input::GetKey(Key::L));

    Input::Queue(KeyEvent{Key::L, false});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::L));
    EXPECT_FALSE(Input::GetKey(Key::L));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::L));
}

TEST_F(InputTest, AKeyTapWithinOneFrameIsSeenDownThenUpWithoutDelayingTheMouse) {
    // Enter waits behind the release of Space although it is another key, but the mouse press
    // queued after them all still arrives in the first frame.
    Input::Queue(KeyEvent{Key::Space, true});
    Input::Queue(KeyEvent{Key::Space, false});
    Input::Queue(KeyEvent{Key::Enter, true});
    Input::Queue(KeyEvent{Key::Digit7, false}); // never went down: ignored
    Mouse(PointerKind::Down, 1, 1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Enter)); // held back behind the release
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetKeyDown(Key::Enter));
    EXPECT_FALSE(Input::GetKeyUp(Key::Digit7));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Enter));
}

TEST_F(InputTest, ResetLetsGoOfKeysAndDropsQueuedOnes) {
    Input::Queue(KeyEvent{Key::Escape, true});
    Input::BeginFrame();
    // Still queued when Reset is called, so this press must never show up.
    Input::Queue(KeyEvent{Key::Up, true});
    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    // Reset simply forgets a held key; it does not report a release.
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Up));
}

TEST(KeyNameTest, NamesGoBothWaysAndOthersAreNone) {
    // Relies on the key values running without gaps from 0 to KEY_COUNT - 1.
    for (int k = 0; k < KEY_COUNT; ++k) {
        const Key key = static_cast<Key>(k);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    struct Case {
        const char* name;
        Key key;
    };
    for (Case c : {Case{"A", Key::A}, Case{"Z", Key::Z}, Case{"0", Key::Digit0}, Case{"9", Key::Digit9},
                   Case{"Space", Key::Space}, Case{"Enter", Key::Enter}, Case{"Right", Key::Right}})
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    // Names must match exactly, including case. The characters @ and [ stand just before A and
    // just after Z in ASCII, so they catch a range check that is off by one.
    for (const char* name : {"", "l", "AB", "space", "F1", "Return", "@", "["})
        EXPECT_FALSE(KeyFromName(name)) << name;
}
