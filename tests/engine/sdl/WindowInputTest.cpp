/*
 * Feeds hand-made SDL events to WindowInput and checks what the static Input reports for the next
 * frame. Handle takes events as they come, and Input::BeginFrame then makes them visible as downs,
 * ups, held buttons and touches, so the tests call it between sending and checking. WindowInput's
 * own held state, read through anyHeld and anyKeyHeld, changes without waiting for a frame. The
 * letterbox, the key mapping and the frame wait are plain functions tested on their own.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/WindowInput.h"

using namespace engine;

TEST(LetterboxTest, KeepsNineBySixteenCentred) {
    struct Case {
        int w, h;
        SDL_Rect expected;
    };
    // At 1000 x 960 the height decides: 960 * 9 / 16 = 540 wide, with (1000 - 540) / 2 = 230 left
    // on each side. At 540 x 1200 the width decides, leaving bars of 120 above and below. An empty
    // window still gives a rect of 1 x 1, not one of zero size.
    for (Case c : {Case{540, 960, {0, 0, 540, 960}}, Case{1000, 960, {230, 0, 540, 960}},
                   Case{540, 1200, {0, 120, 540, 960}}, Case{0, 100, {0, 0, 1, 1}}}) {
        const SDL_Rect r = Letterbox(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
}

namespace {

struct WindowInputTest : ::testing::Test {
    void SetUp() override {
        Input::Reset();
        // A 500 x 480 point window drawn at twice its points: the screen is 540 x 960 pixels at x 230.
        input.SetLayout(500, 480, 1000, 960, Letterbox(1000, 960));
    }
    // Input is static, so what one test left held would carry into the next.
    void TearDown() override { Input::Reset(); }
    // SDL_Event is a union, so each of these builders clears it, sets the type and fills only the
    // member that belongs to that type.
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y from the top,
    // unlike the window points of the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyPress(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
    static SDL_Event FocusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        return e;
    }
    WindowInput input;
};

} // namespace

TEST_F(WindowInputTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    // Points are doubled to pixels, the bar of 230 is taken off x, and y is flipped: x is 115 * 2
    // - 230 = 0 and y is 960 - 480 * 2 = 0.
    EXPECT_EQ(input.ToScreen(115, 480), Vector2(0, 0));
    EXPECT_EQ(input.ToScreen(385, 0), Vector2(540, 960));
    EXPECT_EQ(input.ToScreen(250, 240), Vector2(270, 480));
    EXPECT_EQ(input.ToScreen(0, 240), Vector2(-230, 480)); // in the bar: passed on as it is
}

TEST_F(WindowInputTest, MouseButtonsAndMovesReachTheInput) {
    EXPECT_TRUE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 250, 240)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(270, 480, 0));
    EXPECT_TRUE(input.anyHeld());
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 600; // outside the window, as a captured mouse reports it
    move.motion.y = 240;
    input.Handle(move);
    // The move and the release arrive within one frame; the release is still seen, at the last
    // position: 600 * 2 - 230 = 970.
    input.Handle(Button(SDL_MOUSEBUTTONUP, 600, 240));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(970, 480, 0));
    EXPECT_FALSE(input.anyHeld());

    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_BUTTON_RIGHT));
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_BUTTON_X1)); // not one the game reads
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // False tells the caller that the event was not used as input.
    EXPECT_FALSE(input.Handle(wheel));
}

TEST_F(WindowInputTest, FingersGetSmallNumbersAndLosingTheWindowLetsGo) {
    // SDL's finger ids can be any number, so each finger gets the lowest free one. The second
    // lands at x 0.25 * 1000 - 230 = 20.
    input.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    input.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 1.0f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 480));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(20, 0));
    input.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 250, 240));
    // This frame reports the lifted finger as ended, before a new finger takes over its number.
    Input::BeginFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)); // takes the free number 0
    Input::BeginFrame();
    // The new finger comes after the one still down, so a touch's place in the list is not its
    // finger number.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    // Held fingers end as canceled rather than lifted, while the mouse button gets an ordinary up.
    input.ReleaseAll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.anyHeld());
}

TEST(EngineKeyTest, SdlKeysMapToTheGamesKeysAndOthersToNone) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // The letters and digits include both ends of their ranges, and the two Enter keys map to one.
    for (Case c : {Case{SDLK_a, Key::A}, Case{SDLK_l, Key::L}, Case{SDLK_z, Key::Z}, Case{SDLK_0, Key::Digit0},
                   Case{SDLK_9, Key::Digit9}, Case{SDLK_SPACE, Key::Space}, Case{SDLK_RETURN, Key::Enter},
                   Case{SDLK_KP_ENTER, Key::Enter}, Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_UP, Key::Up},
                   Case{SDLK_DOWN, Key::Down}, Case{SDLK_LEFT, Key::Left}, Case{SDLK_RIGHT, Key::Right}})
        EXPECT_EQ(EngineKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    // A keypad digit is not taken for the digit key.
    for (SDL_Keycode other : {SDLK_F1, SDLK_LSHIFT, SDLK_KP_1, SDLK_TAB, SDLK_UNKNOWN})
        EXPECT_FALSE(EngineKey(other)) << other;
}

TEST_F(WindowInputTest, KeysGoDownAndUpAndRepeatsAreNoPresses) {
    EXPECT_TRUE(input.Handle(KeyPress(SDL_KEYDOWN, SDLK_l)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::L));
    EXPECT_TRUE(input.anyKeyHeld());
    EXPECT_FALSE(input.anyHeld()); // a key does not keep the mouse captured

    // Handle returns true for repeats and unread keys too: they count as handled even though
    // nothing is pressed.
    EXPECT_TRUE(input.Handle(KeyPress(SDL_KEYDOWN, SDLK_l, true)));
    EXPECT_TRUE(input.Handle(KeyPress(SDL_KEYDOWN, SDLK_F1))); // not one the game reads
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::L));
    EXPECT_TRUE(Input::GetKey(Key::L));

    input.Handle(KeyPress(SDL_KEYUP, SDLK_l));
    // A release without a press before it must not be reported as an up.
    input.Handle(KeyPress(SDL_KEYUP, SDLK_SPACE)); // went down before the window had the focus
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::L));
    EXPECT_FALSE(Input::GetKey(Key::L));
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(input.anyKeyHeld());
}

TEST_F(WindowInputTest, LosingTheFocusLetsGoOfKeysAndButtons) {
    input.Handle(KeyPress(SDL_KEYDOWN, SDLK_SPACE));
    input.Handle(KeyPress(SDL_KEYDOWN, SDLK_RIGHT));
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 250, 240));
    Input::BeginFrame();
    EXPECT_FALSE(input.Handle(FocusLost())); // the window has its own work on it too
    EXPECT_FALSE(input.anyKeyHeld());
    EXPECT_FALSE(input.anyHeld());
    // The release SDL sends as the focus goes is not a second one.
    input.Handle(KeyPress(SDL_KEYUP, SDLK_SPACE));
    Input::BeginFrame();
    // Right and the mouse button never got a release event here; losing the focus alone let go of
    // them.
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Right));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKey(Key::Space));

    // Back in focus, a key still held repeats without pressing; a new press is a press again.
    input.Handle(KeyPress(SDL_KEYDOWN, SDLK_RIGHT, true));
    input.Handle(KeyPress(SDL_KEYDOWN, SDLK_SPACE));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Right));
}

TEST(FrameLoopTest, WaitsOutTheRestOfTheTargetFrame) {
    // A frame at 50 per second lasts 0.02 s, so 0.004 s of work leaves 0.016 s. A target of -1
    // falls back to 60 per second, and a frame that took too long waits 0, never a negative time.
    EXPECT_DOUBLE_EQ(FrameLoop::WaitAfter(0.004, 50), 0.016);
    EXPECT_DOUBLE_EQ(FrameLoop::WaitAfter(0.0, -1), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FrameLoop::WaitAfter(0.5, 60), 0.0);
}
