#pragma once
// Spins its object while enabled: every 0.02 s of real time it turns by Speed x 0.02 degrees
// about Direction, which each start sets to (0, 0, -1) (clockwise on screen).
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace Nalvo2 {

class AutoRotate : public engine::Component {
public:
    static constexpr float STEP = 0.02f;

    engine::Vector3 Direction{0, 0, 1};
    float Speed = 100.0f;

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AutoRotate>(*this); }

private:
    engine::Routine Spin();
    int m_RotateCorou = 0;
};

} // namespace Nalvo2
