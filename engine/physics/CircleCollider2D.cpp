/*
 * Stores the radius as given and clamps it only when the world circle is built.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Shape.h"
#include "engine/physics/WorldPose.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildWorldShape(const physics::WorldPose& pose, physics::WorldShape& out) const {
    // Column lengths give the scale without the turn: a = 0, c = 2 yields scaleX 2.
    float scaleX = std::sqrt(pose.a * pose.a + pose.c * pose.c);
    float scaleY = std::sqrt(pose.b * pose.b + pose.d * pose.d);
    physics::SetCircle(out, pose.Apply(offset()), std::max(radius_, 0.0f) * std::max(scaleX, scaleY));
}

} // namespace engine
