// The swept-circle test against single shapes, checked against a plain distance function over
// many random convex polygons, circles and casts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/Shape.h"

using namespace engine;
using namespace engine::physics;

namespace {

// Projects p onto the line through a and b and clamps to the ends. For p = (2, 1), a = (0, 0), b =
// (1, 0), t is 2, clamped to 1, and the distance is that to b, about 1.414. The ends must differ,
// since t divides by the squared length.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

// Distance from a point to the shape; 0 inside.
float DistanceTo(const WorldShape& s, Vector2 p) {
    // Inside the circle the difference is negative, and the clamp turns it into 0.
    if (s.kind == WorldShape::Kind::Circle) return std::max(0.0f, Vector2::Distance(p, s.centre) - s.radius);
    bool inside = true;
    float best = INFINITY;
    for (int i = 0; i < s.count; ++i) {
        Vector2 a = s.vertices[i], b = s.vertices[(i + 1) % s.count];
        // A negative cross product puts p to the right of the edge, which is outside when the
        // vertices run counter-clockwise. A point on the edge gives 0 and stays inside.
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) inside = false;
        best = std::min(best, SegmentDistance(p, a, b));
    }
    return inside ? 0.0f : best;
}

// The fixed seed lets a failing round be run again. All draws come from one sequence, so adding or
// removing a draw changes every shape and cast after it.
struct Random {
    std::mt19937 engine{20240611};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
};

// About one shape in five is a circle, the rest are polygons of 3 to 8 vertices. The result can be
// Empty, so the caller has to check the kind.
WorldShape RandomShape(Random& rnd) {
    WorldShape shape;
    Vector2 centre{rnd.Uniform(-1, 1), rnd.Uniform(-1, 1)};
    if (rnd.Uniform(0, 1) < 0.2f) {
        SetCircle(shape, centre, rnd.Uniform(0, 0.8f));
        return shape;
    }
    // Points on an ellipse at increasing angles are convex and counter-clockwise.
    int n = 3 + static_cast<int>(rnd.Uniform(0, 5.99f));
    std::vector<float> angles;
    for (int i = 0; i < n; ++i) angles.push_back(rnd.Uniform(0, 6.2831853f));
    // Sorting the angles is what makes the points run counter-clockwise round the ellipse.
    std::sort(angles.begin(), angles.end());
    float sx = rnd.Uniform(0.1f, 1), sy = rnd.Uniform(0.1f, 1), turn = rnd.Uniform(0, 6.2831853f);
    Vector2 points[MAX_POLYGON_VERTICES];
    for (int i = 0; i < n; ++i) {
        Vector2 e{sx * std::cos(angles[static_cast<size_t>(i)]), sy * std::sin(angles[static_cast<size_t>(i)])};
        // Turns the ellipse point and moves it to the centre; neither step changes convexity or
        // the vertex order.
        points[i] = centre + Vector2{e.x * std::cos(turn) - e.y * std::sin(turn), e.x * std::sin(turn) + e.y * std::cos(turn)};
    }
    SetPolygon(shape, points, n);
    return shape;
}

// The smallest distance to the shape of the circle centre moving over [from, to] of the sweep.
// The distance to a convex set is convex along a line, so a ternary search finds it.
float ClosestApproach(const WorldShape& s, const CircleSweep& sw, float from, float to) {
    auto at = [&](float t) { return DistanceTo(s, sw.origin + sw.direction * t); };
    float lo = from, hi = to;
    // Each round keeps two thirds of the range, so 80 rounds shrink it by a factor of about 1e-14,
    // well below float precision.
    for (int i = 0; i < 80; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        // When both are equal, a minimum lies between m1 and m2, so dropping the part before m1
        // loses nothing. This happens where the path runs inside the shape and the distance is
        // flat at 0.
        if (at(m1) < at(m2))
            hi = m2;
        else
            lo = m1;
    }
    // The ends are measured as well, because the search may only come near them.
    return std::min({at(from), at(to), at(lo)});
}

} // namespace

// Sorts each round into a miss, a contact at the start or a hit on the way, and holds each to its
// own conditions. The distance function shares no code with the sweep's own contact calculation
// here, so the two check each other.
TEST(ShapeSweepTest, HitsAgreeWithADistanceFunction) {
    Random rnd;
    int hits = 0, starts = 0, misses = 0;
    for (int round = 0; round < 3000; ++round) {
        WorldShape shape = RandomShape(rnd);
        if (shape.kind == WorldShape::Kind::Empty) continue;
        float angle = rnd.Uniform(0, 6.2831853f);
        CircleSweep sweep{{rnd.Uniform(-3, 3), rnd.Uniform(-3, 3)}, {std::cos(angle), std::sin(angle)},
                          rnd.Uniform(0, 0.4f), rnd.Uniform(0, 4)};
        // Aim half of the casts at the shape, so that many hit.
        if (round % 2 == 0) {
            // The middle of the bounding box.
            Vector2 to = shape.bounds.min + (shape.bounds.max - shape.bounds.min) * 0.5f - sweep.origin;
            sweep.direction = to.normalized();
        }
        ShapeHit hit;
        bool found = SweepCircle(shape, sweep, hit);
        float startDistance = DistanceTo(shape, sweep.origin);
        const float r = sweep.radius;
        if (startDistance <= r) {
            ASSERT_TRUE(found) << round;
        }
        if (!found) {
            ++misses;
            // A miss is right only if the centre stays at least the radius away over the whole
            // sweep; 1e-4 allows for float error.
            ASSERT_GT(ClosestApproach(shape, sweep, 0, sweep.distance), r - 1e-4f) << round;
            continue;
        }
        EXPECT_NEAR(hit.normal.magnitude(), 1.0f, 1e-5f) << round;
        // An exact 0 marks a contact at the start. Such a circle may stand clear of the shape by
        // up to the contact tolerance, and 1% more is allowed for rounding.
        if (hit.distance == 0.0f) {
            ++starts;
            ASSERT_LE(startDistance, r + CONTACT_TOLERANCE * 1.01f) << round;
            EXPECT_EQ(hit.centroid, sweep.origin) << round;
            continue;
        }
        ++hits;
        ASSERT_GT(startDistance, r) << round;
        ASSERT_LE(hit.distance, sweep.distance) << round;
        EXPECT_NEAR(DistanceTo(shape, hit.centroid), r, 1e-4f) << round;
        EXPECT_NEAR(DistanceTo(shape, hit.point), 0.0f, 1e-4f) << round;
        EXPECT_LT(Vector2::Distance(hit.centroid - hit.normal * r, hit.point), 1e-4f) << round;
        EXPECT_LE(Vector2::Dot(hit.normal, sweep.direction), 1e-5f) << round; // met head-on or grazing
        // Shows that this is the first contact: up to 1e-3 before the hit the circle has not
        // reached the shape. The clamp keeps the range valid for hits nearer than that.
        EXPECT_GT(ClosestApproach(shape, sweep, 0, std::max(0.0f, hit.distance - 1e-3f)), r - 1e-4f) << round;
    }
    // The random mix covers all three outcomes well.
    EXPECT_GT(hits, 600);
    EXPECT_GT(starts, 100);
    EXPECT_GT(misses, 600);
}

TEST(ShapeSweepTest, FlatOrBrokenOutlinesGiveEmptyShapes) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        bool polygon;
    };
    // Winding and repeated points must not matter as long as three distinct corners remain, as in
    // the third case.
    const Case cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"clockwise triangle", {{0, 0}, {0, 1}, {1, 0}}, true},
        {"repeated points", {{0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 0}}, true},
        {"two points", {{0, 0}, {1, 0}}, false},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}}, false},
        {"all equal", {{1, 1}, {1, 1}, {1, 1}}, false},
        {"not finite", {{0, 0}, {1, 0}, {0, INFINITY}}, false},
        {"too many", std::vector<Vector2>(9, Vector2{}), false},
    };
    for (const Case& c : cases) {
        WorldShape shape;
        SetPolygon(shape, c.points.data(), static_cast<int>(c.points.size()));
        EXPECT_EQ(shape.kind == WorldShape::Kind::Polygon, c.polygon) << c.name;
    }
    WorldShape circle;
    SetCircle(circle, {0, 0}, -1);
    EXPECT_EQ(circle.kind, WorldShape::Kind::Empty);
    SetCircle(circle, {NAN, 0}, 1);
    EXPECT_EQ(circle.kind, WorldShape::Kind::Empty);
}
