#pragma once
// A convex polygon (the triangle bricks) given by points in the object's local space, moved by
// `offset`. The shape is the convex hull of the points, with at most 8 corners.
#include <memory>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    static constexpr int MAX_POINTS = 8;

    const std::vector<Vector2>& points() const { return points_; }
    // False, with a log line and no shape, when the hull is flat, has more than MAX_POINTS
    // corners or a point is not finite.
    bool SetPoints(std::vector<Vector2> points);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PolygonCollider2D>(*this); }

private:
    void BuildWorldShape(const physics::WorldPose& pose, physics::WorldShape& out) const override;

    std::vector<Vector2> points_;
    std::vector<Vector2> hull_; // counter-clockwise; empty when the points make no shape
};

} // namespace engine
