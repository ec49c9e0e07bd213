#pragma once
// The drag of the match's live view: a press that starts on the opponent's window moves the
// window with the pointer until release, and that press aims nothing.
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/aim/AimPointer.h"

namespace Nalvo2 {

class LiveViewDrag {
public:
    enum class DragState : int { NONE = 0, DRAGGING_BALL = 1, DRAGGING_LIVE_STREAM = 2 };

    // `window` is the aim controller's scene reference, read at each call.
    explicit LiveViewDrag(const engine::Ref<engine::RectTransform>& window) : m_Window(window) {}

    // Once per frame, before the aim.
    void Update(const PointerFrame& pointer);
    DragState State() const { return m_dragState; }

private:
    const engine::Ref<engine::RectTransform>& m_Window;
    DragState m_dragState = DragState::NONE;
    engine::Vector3 liveStreamStartPosition;
    engine::Vector3 liveStreamMouseStartPosition;
};

} // namespace Nalvo2
