/*
 * A single routine slot runs the endless sprite swap; the button reference is resolved again at
 * each swap, so a button that is gone is skipped.
 */
#include "gameplay/balls/RecallButtonBlink.h"

namespace Nalvo2 {

void RecallButtonBlink::Start() {
    if (!m_Blink.IsRunning()) m_Blink.Start(IE_EffectBallback());
}

void RecallButtonBlink::Stop() {
    m_Blink.Stop();
    if (engine::Image* btn = m_Button.Get()) btn->SetSprite(m_Off);
}

engine::Routine RecallButtonBlink::IE_EffectBallback() {
    bool on = true;
    while (true) {
        if (engine::Image* btn = m_Button.Get()) btn->SetSprite(on ? m_On : m_Off);
        on = !on;
        co_await engine::WaitForSeconds(BLINK_SECONDS);
    }
}

} // namespace Nalvo2
