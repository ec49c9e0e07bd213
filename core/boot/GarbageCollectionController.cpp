/*
 * Adds one to a running count for each of the eight events listed and ignores the others; neither
 * sender nor parameters are read, and nothing here resets the count.
 */
#include "core/boot/GarbageCollectionController.h"

namespace Nalvo2 {

void GarbageCollectionController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
    case GameEvent::TEST_NEXT_TURN:
    case GameEvent::SKILL_UNDO_SHOT:
    case GameEvent::CLICK_MENU:
    case GameEvent::CLICK_CLOSE_PAUSE:
    case GameEvent::CLOSE_POPUP_SHOP:
    case GameEvent::CONTINUE_AFTER_LOSE:
    case GameEvent::CLOSE_GDPR: ++collectionRequests; break;
    default: break;
    }
}

} // namespace Nalvo2
