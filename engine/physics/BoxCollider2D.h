#pragma once
// A rectangle of `size` centred on `offset` in the object's local space; it turns and scales
// with its transform.
#include <memory>

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }

private:
    void BuildWorldShape(const physics::WorldPose& pose, physics::WorldShape& out) const override;

    Vector2 size_{1.0f, 1.0f};
};

} // namespace engine
