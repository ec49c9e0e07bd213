/*
 * Turns touch or mouse input into one pointer frame, with touch taking precedence.
 */
#include "gameplay/aim/InputAimPointer.h"

#include "engine/input/Input.h"

namespace Nalvo2 {

PointerFrame InputAimPointer::ReadPointer() {
    PointerFrame frame;
    if (engine::Input::touchCount() > 0) {
        engine::Touch touch = engine::Input::GetTouch(0);
        // A cancelled touch counts as a release too, so held and released are exact opposites
        // while a touch exists; with an idle mouse both are false.
        bool over = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        frame.isHeld = !over;
        frame.isReleased = over;
        frame.position = touch.position;
        return frame;
    }
    frame.isHeld = engine::Input::GetMouseButton(0);
    frame.isReleased = engine::Input::GetMouseButtonUp(0);
    frame.position = engine::Input::mousePosition();
    return frame;
}

} // namespace Nalvo2
