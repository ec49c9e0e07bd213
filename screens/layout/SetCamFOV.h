#pragma once
// Turns a wanted horizontal field of view into the camera's vertical one at creation, so the
// same width shows on every screen shape.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace Nalvo2 {

class SetCamFOV : public engine::Component {
public:
    float targetFOV = 57.5f;
    engine::Ref<engine::Camera> cam;

    // 2 atan(tan(horizontal / 2) / aspect), in degrees.
    static float VerticalFov(float horizontalDegrees, float aspect);

    void Awake() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SetCamFOV>(*this); }
};

} // namespace Nalvo2
