#pragma once
// Delivers the frame's pointer input to the interface: press, release, click, begin drag, drag
// and end drag, each to the first target on the topmost graphic under the pointer or up its
// parents. The object that took the press is remembered: it hears the release and, when the
// pointer is let go over the same click target, the click. A drag begins once the pointer has
// moved the drag threshold from where it went down; a drag that starts on another object than
// the press cancels the click. Touches are routed when there are any, else the primary mouse button.
#include "engine/object/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class PointerRouter {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f; // screen pixels
    static constexpr double DOUBLE_CLICK_SECONDS = 0.3;

    static float dragThreshold();
    static void SetDragThreshold(float pixels);

    // Reads the input state of this frame and delivers what changed.
    static void Process();
    // Adds a hook that runs Process every frame; install it after the input's hook.
    static int Install();
    // Forgets every pointer (no events are sent).
    static void Reset();

    // The object holding the press of this pointer (-1 the mouse, else a finger id), or null.
    static GameObject* pressedObject(int pointerId = -1);
    // The object being dragged by this pointer, or null.
    static GameObject* draggedObject(int pointerId = -1);
    // Whether the pointer is over an interface graphic that catches it.
    static bool IsPointerOverGameObject(Vector2 screen);
};

} // namespace engine
