#pragma once
// A beam's firing pulse: the beam shrinks across its width from its full start scale. The beam's
// own playback may call OnFire; a pulse still running is cut short by the next one.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace Nalvo2 {

class LaserH : public engine::Component {
public:
    void OnFire();

    std::unique_ptr<engine::Component> Clone() const override;

    engine::Tween m_Tween;
    engine::Vector3 m_StartScale{10, 1, 0};
    engine::Vector3 m_DesScale{10, 0, 0};
    float m_Time = 0.5f;
};

} // namespace Nalvo2
