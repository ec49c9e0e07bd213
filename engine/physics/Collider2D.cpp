#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    // Only when the object goes without its hooks (the end of the program): the transform may
    // already be gone, so it is not touched.
    if (physicsSlot_ >= 0) physics::PhysicsWorld::Current().Remove(this, false);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::OnEnable() {
    if (physicsSlot_ < 0) physics::PhysicsWorld::Current().Add(this);
}

void Collider2D::OnDisable() {
    if (physicsSlot_ >= 0) physics::PhysicsWorld::Current().Remove(this, true);
}

void Collider2D::ShapeChanged() {
    if (physicsSlot_ >= 0) physics::PhysicsWorld::Current().MarkChanged(this);
}

} // namespace engine
