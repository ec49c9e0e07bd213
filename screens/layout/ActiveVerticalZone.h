#pragma once
// Runs the particle effect on its object only while the object's world y lies within a band.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Nalvo2 {

class ActiveVerticalZone : public engine::Component {
public:
    engine::Vector2 zoneY{-2.7f, 1.8f}; // lowest and highest world y
    float y = 0.0f;

    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ActiveVerticalZone>(*this); }

private:
    engine::Ref<engine::ParticleSystem> m_Particle;
};

} // namespace Nalvo2
