#pragma once
// The recall button's hint on a long shot: its image alternates the on and off sprites every
// BLINK_SECONDS of game time until stopped; stopping shows the off sprite.
#include "engine/object/Ref.h"
#include "engine/object/RoutineSlot.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Nalvo2 {

class RecallButtonBlink {
public:
    static constexpr float BLINK_SECONDS = 0.5f;

    // Runs on `owner`; the image and sprites are the owner's scene references.
    RecallButtonBlink(engine::Component& owner, const engine::Ref<engine::Image>& button, const engine::SpritePtr& on,
                      const engine::SpritePtr& off)
        : m_Button(button), m_On(on), m_Off(off), m_Blink(owner) {}

    // Starts blinking; nothing when it already blinks.
    void Start();
    void Stop();

private:
    engine::Routine IE_EffectBallback();

    const engine::Ref<engine::Image>& m_Button;
    const engine::SpritePtr& m_On;
    const engine::SpritePtr& m_Off;
    engine::RoutineSlot m_Blink;
};

} // namespace Nalvo2
