#pragma once
// A disc of `radius` centred on `offset`; the radius scales with the larger of the object's
// two world scale factors, so the disc stays round.
#include <memory>

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    // A negative radius counts as 0 (a point).
    void SetRadius(float radius);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }

private:
    void BuildWorldShape(const physics::WorldPose& pose, physics::WorldShape& out) const override;

    float radius_ = 0.5f;
};

} // namespace engine
