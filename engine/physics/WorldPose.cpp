/*
 * Composes local positions, rotations and scales into one 2D affine map. WorldPoseOf and
 * ParentPoseOf call each other up the parent chain until a transform without a parent yields the
 * identity; Then applies each local pose on the way back down.
 */
#include "engine/physics/WorldPose.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine::physics {

// Reduces the angle to one turn first, so -90 becomes 270 and gives cosine 0 and sine -1.
void CosSinDegrees(float degrees, float& cosine, float& sine) {
    float turn = std::fmod(degrees, 360.0f);
    if (turn < 0.0f) turn += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, hence the second test.
    if (turn == 0.0f || turn == 360.0f) {
        cosine = 1.0f;
        sine = 0.0f;
    } else if (turn == 90.0f) {
        cosine = 0.0f;
        sine = 1.0f;
    } else if (turn == 180.0f) {
        cosine = -1.0f;
        sine = 0.0f;
    } else if (turn == 270.0f) {
        cosine = 0.0f;
        sine = -1.0f;
    } else {
        float radians = turn * Mathf::Deg2Rad;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
}

WorldPose WorldPose::Then(Vector2 position, float degrees, Vector2 scale) const {
    float cs, sn;
    CosSinDegrees(degrees, cs, sn);
    // The local matrix, rotation times scale: points are scaled before they are turned.
    float la = cs * scale.x, lb = -sn * scale.y, lc = sn * scale.x, ld = cs * scale.y;
    WorldPose r;
    r.a = a * la + b * lc;
    r.b = a * lb + b * ld;
    r.c = c * la + d * lc;
    r.d = c * lb + d * ld;
    // The position goes through this pose's matrix but not through the new rotation or scale.
    r.tx = a * position.x + b * position.y + tx;
    r.ty = c * position.x + d * position.y + ty;
    return r;
}

WorldPose WorldPoseOf(const Transform& transform) { return WorldPoseOf(transform, ParentPoseOf(transform)); }

WorldPose ParentPoseOf(const Transform& transform) {
    return transform.parent() ? WorldPoseOf(*transform.parent()) : WorldPose{};
}

WorldPose WorldPoseOf(const Transform& transform, const WorldPose& parent) {
    Vector3 p = transform.localPosition();
    Vector3 s = transform.localScale();
    return parent.Then({p.x, p.y}, transform.localEulerZ(), {s.x, s.y});
}

} // namespace engine::physics
