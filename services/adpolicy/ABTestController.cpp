/*
 * Compares the screen's height with its width at start and, on a tall screen, raises the play area
 * and sends SET_AB_BANNER.
 */
#include "services/adpolicy/ABTestController.h"

#include "engine/render/Screen.h"

namespace Nalvo2 {

void ABTestController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    // Cast before dividing, as integers would give 1 for 1920 by 1080 instead of about 1.78.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (ratio < TALL_RATIO) return;
    if (m_PlayArea) m_PlayArea->SetPosition(m_PlayArea->position() + TALL_PLAY_AREA_RAISE);
    if (m_EventController) m_EventController->RaiseEvent(GameEvent::SET_AB_BANNER, Box(this), {1});
}

} // namespace Nalvo2
