// One cast against one collider per row: distance, centre at contact and outward normal.
#include <cmath>
#include <functional>

#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_test;

namespace {

constexpr float R2 = 0.70710678f; // 1/sqrt(2)

// One scene with one cast. The expected distance is not stored, as the test derives it from the
// origin and the expected centre.
struct Row {
    const char* name;
    std::function<void()> build;
    Vector2 origin;
    float radius;
    // May have any length; the test normalises it before using it as a unit vector.
    Vector2 direction;
    float distance;
    // Where the circle's centre stands at first contact, not the point that is touched.
    Vector2 centre;
    Vector2 normal;
};

// The result lies t away from the start only if the second argument has length one.
Vector2 Along(Vector2 from, Vector2 unit, float t) { return {from.x + unit.x * t, from.y + unit.y * t}; }

// The centres follow from the geometry. In the first row the box's top is at 0.5 and the radius
// 0.25, so the centre stops at y = 0.75. At the bottom-left corner the centre is 0.3 to the left,
// so it stops sqrt(0.25 - 0.09) = 0.4 below the corner, and the normal is (-0.3, -0.4) / 0.5 =
// (-0.6, -0.8). The plain circle row does the same with the sum of the radii: sqrt(0.5625 - 0.09)
// = 0.687.
const Row ROWS[] = {
    {"box face, straight", [] { AddBox("b", {}, {2, 1}); }, {0, 3}, 0.25f, {0, -1}, 10, {0, 0.75f}, {0, 1}},
    {"box face, oblique", [] { AddBox("b", {}, {2, 1}); }, {-2, 2}, 0.25f, {1, -1}, 10,
     {-0.75f, 0.75f}, {0, 1}},
    {"box side, unnormalised direction", [] { AddBox("b", {}, {2, 1}); }, {-4, 0.2f}, 0.5f, {7, 0}, 10,
     {-1.5f, 0.2f}, {-1, 0}},
    {"box corner", [] { AddBox("b", {}, {2, 1}); }, {3, 2.5f}, 0.5f, {-1, -1}, 10,
     {1 + 0.5f * R2, 0.5f + 0.5f * R2}, {R2, R2}},
    {"box bottom-left corner", [] { AddBox("b", {}, {2, 1}); }, {-1.3f, -3}, 0.5f, {0, 1}, 10,
     {-1.3f, -0.5f - std::sqrt(0.25f - 0.09f)}, {-0.6f, -0.8f}},
    {"45 degree box", [] { AddBox("b", {{}, 45}, {1, 1}); }, {2, 2}, 0.25f, {-1, -1}, 10,
     {0.53033009f, 0.53033009f}, {R2, R2}},
    {"90 degree box", [] { AddBox("b", {{}, 90}, {2, 1}); }, {3, 0.9f}, 0.25f, {-1, 0}, 10, {0.75f, 0.9f}, {1, 0}},
    {"triangle hypotenuse", [] { AddTriangle("t", {}); }, {1, 1}, 0.2f, {-1, -1}, 10,
     {0.14142136f, 0.14142136f}, {R2, R2}},
    {"triangle leg", [] { AddTriangle("t", {}); }, {0.1f, -2}, 0.2f, {0, 1}, 10, {0.1f, -0.7f}, {0, -1}},
    {"mirrored triangle hypotenuse", [] { AddTriangle("t", {{}, 0, {-1, 1}}); }, {-1, 1}, 0.2f, {1, -1}, 10,
     {-0.14142136f, 0.14142136f}, {-R2, R2}},
    {"triangle turned 180 degrees", [] { AddTriangle("t", {{}, 180}); }, {-1, -1}, 0.2f, {1, 1}, 10,
     {-0.14142136f, -0.14142136f}, {-R2, -R2}},
    {"circle", [] { AddCircle("c", {}, 0.5f); }, {-3, 0.3f}, 0.25f, {1, 0}, 10,
     {-0.68738633f, 0.3f}, {-0.91651514f, 0.4f}},
    {"circle scaled by its larger factor", [] { AddCircle("c", {{}, 0, {1, 3}}, 0.5f); }, {0, 5}, 0.5f, {0, -1}, 10,
     {0, 2}, {0, 1}},
    {"box under a moved, scaled parent, with offset",
     [] {
         // The parent's scale doubles both the size and the offset: the box is 2 wide and centred
         // at x = 10 + 0.5 * 2 = 11. Its top is at 1, so a circle of radius 0.5 stops at 1.5.
         GameObject* parent = Place("p", {{10, 0}, 0, {2, 2}});
         AddBox("b", {}, {1, 1}, 0, parent->transform())->SetOffset({0.5f, 0});
     },
     {11, 5}, 0.5f, {0, -1}, 10, {11, 1.5f}, {0, 1}},
    {"box under a turned parent", [] {
         // The quarter turn carries the local position (2, 0) to (0, 2). The box's underside is
         // then at 1.5, and the circle stops 0.25 below it.
         GameObject* parent = Place("p", {{0, 0}, 90});
         AddBox("b", {{2, 0}}, {1, 1}, 0, parent->transform());
     },
     {0, -3}, 0.25f, {0, 1}, 10, {0, 1.25f}, {0, -1}},
};

} // namespace

TEST_F(PhysicsTest, CastTable) {
    for (const Row& row : ROWS) {
        // Clears the previous row's collider; otherwise the scenes would pile up and the count of
        // exactly one hit would fail.
        Runtime::Reset();
        row.build();
        auto hits = Cast(row.origin, row.radius, row.direction, row.distance);
        // Stops the test when the count is wrong, since the next line reads the first hit.
        ASSERT_EQ(hits.size(), 1u) << row.name;
        const RaycastHit2D& hit = hits[0];
        Vector2 unit = row.direction.normalized();
        // The centre travels in a straight line, so its distance is the gap between start and
        // contact: 3 - 0.75 = 2.25 in the first row.
        float expectedDistance = Vector2::Distance(row.origin, row.centre);
        EXPECT_NEAR(hit.distance, expectedDistance, 2e-5f) << row.name;
        EXPECT_NEAR(hit.centroid.x, row.centre.x, 2e-5f) << row.name;
        EXPECT_NEAR(hit.centroid.y, row.centre.y, 2e-5f) << row.name;
        EXPECT_NEAR(hit.normal.x, row.normal.x, 2e-5f) << row.name;
        EXPECT_NEAR(hit.normal.y, row.normal.y, 2e-5f) << row.name;
        // The length is held to a tighter bound than the components, whose expected values are
        // themselves rounded.
        EXPECT_NEAR(hit.normal.magnitude(), 1.0f, 1e-6f) << row.name;
        // The centre lies on the cast's line, and the contact point a radius behind it.
        Vector2 onLine = Along(row.origin, unit, hit.distance);
        EXPECT_NEAR(onLine.x, hit.centroid.x, 1e-5f) << row.name;
        EXPECT_NEAR(onLine.y, hit.centroid.y, 1e-5f) << row.name;
        // Stepping back from the centre against the normal reaches the surface: in the first row
        // (0, 0.75) less 0.25 upwards gives (0, 0.5), on the box's top.
        Vector2 point = hit.centroid - hit.normal * row.radius;
        EXPECT_NEAR(hit.point.x, point.x, 2e-5f) << row.name;
        EXPECT_NEAR(hit.point.y, point.y, 2e-5f) << row.name;
        ASSERT_NE(hit.collider, nullptr) << row.name;
    }
}

// Casts at all four faces of a box for each turn. -90 and 450 degrees repeat 270 and 90 from
// outside the usual range.
TEST_F(PhysicsTest, QuarterTurnsKeepFacesExactlyAxisAligned) {
    for (float degrees : {90.0f, 180.0f, 270.0f, -90.0f, 450.0f}) {
        Runtime::Reset();
        AddBox("b", {{0.3f, 0.2f}, degrees}, {1, 2});
        for (Vector2 dir : {Vector2{0, -1}, Vector2{0, 1}, Vector2{1, 0}, Vector2{-1, 0}}) {
            // Starts 5 units before the box's centre and goes 10, so the cast meets the near face
            // for every direction, whichever way the 1 by 2 box lies.
            auto hits = Cast(Vector2{0.3f, 0.2f} - dir * 5.0f, 0.1f, dir, 10);
            ASSERT_EQ(hits.size(), 1u) << degrees;
            // The comparison is exact on purpose: a sine or cosine off by rounding would tilt the
            // normal slightly and fail here. A negative zero still equals zero.
            EXPECT_EQ(hits[0].normal.x, -dir.x) << degrees;
            EXPECT_EQ(hits[0].normal.y, -dir.y) << degrees;
        }
    }
}

TEST_F(PhysicsTest, MissesAndFarHits) {
    AddBox("b", {}, {2, 1});
    struct Case {
        Vector2 origin;
        float radius;
        Vector2 direction;
        float distance;
        size_t hits;
    };
    // The box's top is at 0.5, so from y = 3 a circle of radius 0.25 touches after 2.25, and 2.2
    // falls short. Its right side is at x = 1, so circles centred up to 1.25 can touch it: 1.2
    // does and 1.3 does not.
    const Case cases[] = {
        {{0, 3}, 0.25f, {0, -1}, 2.2f, 0},          // stops short
        {{0, 3}, 0.25f, {0, -1}, 2.25f + 1e-4f, 1}, // just reaches
        {{0, 3}, 0.25f, {0, 1}, 10, 0},             // moves away
        {{1.3f, 3}, 0.25f, {0, -1}, 10, 0},         // passes beside
        {{1.2f, 3}, 0.25f, {0, -1}, 10, 1},         // clips the corner
        {{0, 3e4f}, 0.25f, {0, -1}, INFINITY, 1},   // unbounded
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cast(c.origin, c.radius, c.direction, c.distance).size(), c.hits) << c.origin.x << "," << c.distance;
}
