/*
 * Plays a down, move and up sequence through the static Input queue, one event per frame, and
 * checks what InputAimPointer reports, first as mouse and then as touch.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "gameplay/aim/InputAimPointer.h"

using namespace Nalvo2;
using engine::Input;
using engine::PointerEvent;
using engine::PointerKind;

namespace {
PointerEvent Event(PointerKind kind, float x, float y, bool touch) {
    PointerEvent e;
    e.kind = kind;
    e.position = {x, y};
    e.touch = touch;
    return e;
}
} // namespace

TEST(InputAimPointerTest, MouseAndTouchBecomeHeldThenReleased) {
    struct Case { const char* name; bool touch; };
    for (Case c : {Case{"mouse", false}, Case{"touch", true}}) {
        // Input is shared by both cases, so each starts from a reset and a new pointer.
        Input::Reset();
        InputAimPointer pointer;
        Input::Queue(Event(PointerKind::Down, 100, 200, c.touch));
        // The order matters in each step: queue the event, begin the frame, then read the pointer.
        Input::BeginFrame();
        PointerFrame down = pointer.ReadPointer();
        EXPECT_TRUE(down.isHeld) << c.name;
        EXPECT_FALSE(down.isReleased) << c.name;
        EXPECT_EQ(down.position.xy(), (engine::Vector2{100, 200})) << c.name;
        Input::Queue(Event(PointerKind::Move, 150, 260, c.touch));
        Input::BeginFrame();
        EXPECT_EQ(pointer.ReadPointer().position.xy(), (engine::Vector2{150, 260})) << c.name;
        Input::Queue(Event(PointerKind::Up, 150, 260, c.touch));
        Input::BeginFrame();
        PointerFrame up = pointer.ReadPointer();
        EXPECT_FALSE(up.isHeld) << c.name;
        EXPECT_TRUE(up.isReleased) << c.name;
    }
    // Keeps the last case's input state from reaching later tests.
    Input::Reset();
}
