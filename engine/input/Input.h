#pragma once
// The pointer and keyboard input as the game reads it: touches with their phases, the mouse
// position and its buttons, and the keys. Raw events (from the window backend or a scripted input) queue up between frames and
// are folded into the state once per frame, at its start, so every reader in a frame sees the
// same state. Positions are screen pixels from the bottom-left corner.
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerKind { Down = 0, Move = 1, Up = 2, Cancel = 3 };

// One raw event. The mouse moves without buttons too; `button` is 0 primary, 1 secondary, 2 middle.
struct PointerEvent {
    PointerKind kind = PointerKind::Move;
    Vector2 position;
    bool touch = false; // a finger (`fingerId`) rather than the mouse (`button`)
    int fingerId = 0;
    int button = 0;
};

// A key went down or came up. Key repeats are not events: a key is held until it comes up.
struct KeyEvent {
    Key key = Key::A;
    bool down = true;
};

class Input {
public:
    static constexpr int MOUSE_BUTTONS = 3;

    // Touches of this frame, in the order they went down; ended and cancelled ones show for the
    // frame they ended in.
    static int touchCount();
    // The touch at `index`, or a default touch (logged) when there is none.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vector3 mousePosition();
    // Held this frame / went down this frame / went up this frame. Unknown buttons read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Held this frame / went down this frame / went up this frame, as for the mouse buttons.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Whether any touch was ever seen (the desktop has a mouse and maybe a touch screen).
    static bool touchSupported();

    // Feeding: queued for the next frame.
    static void Queue(const PointerEvent& event);
    // Keys queue apart from the pointer, so a key held back to the next frame never delays a click.
    static void Queue(const KeyEvent& event);
    // Applies the queued events: a press and release within one frame still read as down, then
    // up in the next frame, so no press is lost between frames (for buttons, fingers and keys).
    static void BeginFrame();
    // Adds a hook that calls BeginFrame at the start of every frame (after a Runtime::Reset).
    static int Install();
    static void Reset();
};

} // namespace engine
