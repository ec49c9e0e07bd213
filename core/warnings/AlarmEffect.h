#pragma once
// The strip that flashes across the bottom of the board while bricks are one row from it: the
// main sprite pulses between two colours and the child sprites blink in a running wave.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace Nalvo2 {

class AlarmEffect final : public engine::Component {
public:
    // The first play fits the strip's width to the camera (later plays keep that scale).
    void Play();
    // Nothing for an alarm that never played.
    void Stop();
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AlarmEffect>(*this); }

    engine::Color m_AlertColor = engine::Color::red();
    engine::Color m_AlertColorFade = engine::Color::red().WithAlpha(0.3f);
    float m_AlertTime = 0.5f;
    engine::Ease m_AlertEase = engine::Ease::Linear;
    engine::Color m_SubAlertColor = engine::Color::white();
    engine::Color m_SubAlertColorFade = engine::Color::white().WithAlpha(0.0f);
    float m_SubAlertTime = 0.4f;
    engine::Ease m_SubAlertEase = engine::Ease::Linear;
    engine::Ref<engine::SpriteRenderer> m_Render;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_SubRenders;

private:
    engine::Routine BlinkChildren();
};

} // namespace Nalvo2
