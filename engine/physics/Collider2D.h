#pragma once
// Base of the 2D colliders. A collider takes part in the physics queries while it is enabled
// and its object is active in the hierarchy: it joins the physics world in OnEnable and leaves
// in OnDisable. Its world shape follows its transform as it stands at each query.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine::physics {
struct WorldPose;
struct WorldShape;
class PhysicsWorld;
} // namespace engine::physics

namespace engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Shift of the shape from the object's origin, in the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D() = default;
    // A template copy takes the settings, not the place in the physics world.
    Collider2D(const Collider2D& other) : Component(other), offset_(other.offset_) {}
    // Tells the physics world the local shape changed.
    void ShapeChanged();

private:
    friend class physics::PhysicsWorld;
    virtual void BuildWorldShape(const physics::WorldPose& pose, physics::WorldShape& out) const = 0;

    Vector2 offset_{};
    int physicsSlot_ = -1; // place in the physics world while registered
};

} // namespace engine
