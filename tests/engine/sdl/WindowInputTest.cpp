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
    void TearDown() override { Input::Reset(); }
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    WindowInput input;
};

} // namespace

TEST_F(WindowInputTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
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
    input.Handle(Button(SDL_MOUSEBUTTONUP, 600, 240));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(970, 480, 0));
    EXPECT_FALSE(input.anyHeld());

    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_BUTTON_RIGHT));
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_BUTTON_X1)); // not one the game reads
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(input.Handle(key));
}

TEST_F(WindowInputTest, FingersGetSmallNumbersAndLosingTheWindowLetsGo) {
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
    Input::BeginFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)); // takes the free number 0
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    input.ReleaseAll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.anyHeld());
}

TEST(FrameLoopTest, WaitsOutTheRestOfTheTargetFrame) {
    EXPECT_DOUBLE_EQ(FrameLoop::WaitAfter(0.004, 50), 0.016);
    EXPECT_DOUBLE_EQ(FrameLoop::WaitAfter(0.0, -1), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FrameLoop::WaitAfter(0.5, 60), 0.0);
}
