/*
 * Decides on the first held frame whether a press drags the window or belongs to the ball, and
 * keeps that choice until the pointer is no longer held.
 */
#include "gameplay/aim/LiveViewDrag.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectGeometry.h"

namespace Nalvo2 {

void LiveViewDrag::Update(const PointerFrame& pointer) {
    if (!pointer.isHeld) {
        m_dragState = DragState::NONE;
        return;
    }
    engine::Camera* main = engine::Camera::main();
    engine::RectTransform* window = m_Window.Get();
    // Tested only at the start of a press: one that began elsewhere and slides onto the window
    // stays DRAGGING_BALL.
    if (m_dragState == DragState::NONE) {
        bool onWindow = window && main && window->gameObject()->activeInHierarchy() &&
                        engine::RectGeometry::ContainsScreenPoint(window, pointer.position.xy(), main);
        if (onWindow) {
            m_dragState = DragState::DRAGGING_LIVE_STREAM;
            liveStreamStartPosition = window->position();
            liveStreamMouseStartPosition = main->ScreenToWorldPoint(pointer.position);
        } else {
            m_dragState = DragState::DRAGGING_BALL;
        }
    }
    // The offset is taken from the press, not the last frame, so no error builds up: window at x =
    // 1, pressed at 3, pointer now at 3.5, window at 1.5.
    if (m_dragState == DragState::DRAGGING_LIVE_STREAM && window && main)
        window->SetPosition(liveStreamStartPosition +
                            (main->ScreenToWorldPoint(pointer.position) - liveStreamMouseStartPosition));
}

} // namespace Nalvo2
