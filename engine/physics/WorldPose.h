#pragma once
// The world placement of a transform as a 2D affine map, composed from the local poses up the
// chain. Rotations by whole quarter turns use exact cosines and sines, so a brick turned by 90
// or 180 degrees keeps exactly axis-aligned faces.
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace engine::physics {

// x' = a·x + b·y + tx ; y' = c·x + d·y + ty
struct WorldPose {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // this, then a local translation, rotation (degrees) and scale
    WorldPose Then(Vector2 position, float degrees, Vector2 scale) const;
};

void CosSinDegrees(float degrees, float& cosine, float& sine);
WorldPose WorldPoseOf(const Transform& transform);
// The pose of the transform's parent (identity for a root), and the transform's own under it.
WorldPose ParentPoseOf(const Transform& transform);
WorldPose WorldPoseOf(const Transform& transform, const WorldPose& parent);

} // namespace engine::physics
