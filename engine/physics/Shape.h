#pragma once
// World-space collision shapes and the swept-circle test against one of them. The test is
// analytic: face lines pushed out by the radius, and circles around vertices and centres.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine::physics {

constexpr int MAX_POLYGON_VERTICES = 8;

// How far apart a circle and a surface may be and still touch, and how far past the end of a
// face a contact still counts as on that face. It absorbs rounding, so that a circle resting on
// a surface and a contact on the seam of two flush faces behave as they would exactly.
constexpr float CONTACT_TOLERANCE = 1e-5f;

struct Aabb {
    Vector2 min, max;
};

inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

struct WorldShape {
    enum class Kind : uint8_t { Empty, Polygon, Circle };

    // One face of a polygon: its line normal · x = offset, and its extent [lo, hi] along the
    // tangent (-normal.y, normal.x). A sweep against a face reads only its line, never its box.
    struct Face {
        Vector2 normal;
        float offset = 0.0f;
        float lo = 0.0f, hi = 0.0f;
    };

    Kind kind = Kind::Empty;
    // Polygon: convex, counter-clockwise; face i runs from vertex i to vertex i + 1.
    int count = 0;
    Face faces[MAX_POLYGON_VERTICES];
    Vector2 vertices[MAX_POLYGON_VERTICES];
    // Circle.
    Vector2 centre;
    float radius = 0.0f;

    Aabb bounds;
};

// A convex outline in either winding; a flat, non-finite or too small outline gives an empty shape.
void SetPolygon(WorldShape& shape, const Vector2* points, int count);
// A negative or non-finite radius or centre gives an empty shape.
void SetCircle(WorldShape& shape, Vector2 centre, float radius);

struct CircleSweep {
    Vector2 origin;
    Vector2 direction; // unit length, or zero for a circle that stays where it is
    float radius = 0.0f;
    float distance = 0.0f; // >= 0; may be infinite
};

struct ShapeHit {
    float distance = 0.0f;
    Vector2 centroid; // the circle's centre at contact
    Vector2 normal;   // outward unit normal of the surface there
    Vector2 point;    // the contact point on the surface
};

// The first contact of the circle moving along the sweep, if any lies within its distance.
// A circle touching the shape at the start gives distance 0, its centre, and the normal from
// the closest feature towards the centre (from inside: the nearest face's outward normal).
bool SweepCircle(const WorldShape& shape, const CircleSweep& sweep, ShapeHit& hit);

} // namespace engine::physics
