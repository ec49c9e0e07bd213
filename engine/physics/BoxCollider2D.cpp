#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/Shape.h"
#include "engine/physics/WorldPose.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildWorldShape(const physics::WorldPose& pose, physics::WorldShape& out) const {
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    Vector2 o = offset();
    // Corners in the same order and by the same sums for every box, so boxes laid out by one
    // formula get bit-identical shared face lines.
    Vector2 corners[4] = {
        pose.Apply({o.x - hx, o.y - hy}),
        pose.Apply({o.x + hx, o.y - hy}),
        pose.Apply({o.x + hx, o.y + hy}),
        pose.Apply({o.x - hx, o.y + hy}),
    };
    physics::SetPolygon(out, corners, 4);
}

} // namespace engine
