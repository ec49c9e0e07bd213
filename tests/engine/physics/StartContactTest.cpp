// A circle that already touches or overlaps a collider where the cast starts.
#include <cmath>
#include <functional>

#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_test;

namespace {
// Half the square root of 2, each component of a unit normal at 45 degrees.
constexpr float R2 = 0.70710678f;
}

// Every case must report the start itself as the centroid, distance 0, and the outward normal and
// nearest point of the surface, whichever way the cast moves.
TEST_F(PhysicsTest, StartContactsReportDistanceZeroWithTheirNormal) {
    struct Case {
        const char* name;
        // A function rather than a collider, because the scene has to be built after the reset in
        // the loop.
        std::function<void()> build;
        Vector2 origin;
        float radius;
        Vector2 direction;
        Vector2 normal;
        Vector2 point;
    };
    // Spans x from -1 to 1 and y from -0.5 to 0.5, so a circle of radius 0.25 rests on top with
    // its centre at y = 0.75.
    auto box = [] { AddBox("b", {}, {2, 1}); };
    // In the corner case the centre is (0.3, 0.4) from the corner, exactly the radius 0.5 away,
    // which gives the normal (0.6, 0.8). In the triangle the centre is about 0.14 from the slanted
    // side and 0.4 from the legs, so the slanted side wins. The concentric case has no nearest
    // point, and its normal is the reversed direction at unit length, although the direction given
    // is (0, 2).
    const Case cases[] = {
        {"resting on a face, moving away", box, {0.3f, 0.75f}, 0.25f, {1, 1}, {0, 1}, {0.3f, 0.5f}},
        {"resting on a face, moving into it", box, {0.3f, 0.75f}, 0.25f, {0, -1}, {0, 1}, {0.3f, 0.5f}},
        {"resting on a face, moving along it", box, {0.3f, 0.75f}, 0.25f, {1, 0}, {0, 1}, {0.3f, 0.5f}},
        {"touching a corner", box, {1 + 0.3f, 0.5f + 0.4f}, 0.5f, {1, 0}, {0.6f, 0.8f}, {1, 0.5f}},
        {"overlapping a face", box, {0.3f, 0.6f}, 0.25f, {0, 1}, {0, 1}, {0.3f, 0.5f}},
        {"overlapping a corner", box, {1.1f, 0.6f}, 0.25f, {0, 1}, {R2, R2}, {1, 0.5f}},
        {"centre inside, nearest face right", box, {0.8f, 0.1f}, 0.1f, {0, 1}, {1, 0}, {1, 0.1f}},
        {"centre inside, nearest face bottom", box, {-0.2f, -0.4f}, 0.1f, {1, 0}, {0, -1}, {-0.2f, -0.5f}},
        {"centre inside a triangle", [] { AddTriangle("t", {}); }, {-0.1f, -0.1f}, 0.05f, {1, 0}, {R2, R2},
         {0, 0}},
        {"overlapping a circle", [] { AddCircle("c", {}, 1); }, {0, 1.1f}, 0.5f, {1, 0}, {0, 1}, {0, 1}},
        {"inside a circle", [] { AddCircle("c", {}, 1); }, {-0.3f, 0}, 0.1f, {0, 1}, {-1, 0}, {-1, 0}},
        {"concentric with a circle: against the motion", [] { AddCircle("c", {}, 1); }, {0, 0}, 0.1f, {0, 2},
         {0, -1}, {0, -1}},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        c.build();
        auto hits = Cast(c.origin, c.radius, c.direction, 5);
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_EQ(hits[0].distance, 0.0f) << c.name;
        EXPECT_EQ(hits[0].centroid, c.origin) << c.name;
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-5f) << c.name;
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-5f) << c.name;
        EXPECT_NEAR(hits[0].point.x, c.point.x, 1e-5f) << c.name;
        EXPECT_NEAR(hits[0].point.y, c.point.y, 1e-5f) << c.name;
    }
}

TEST_F(PhysicsTest, TouchingAllowsForRoundingOnly) {
    AddBox("b", {}, {2, 1});
    struct Case {
        float gap; // between the circle and the top face
        bool atStart;
    };
    // The first three gaps count as touching, a rounding gap of 5e-6 included. At 1e-4 the circle
    // must still hit, but only after moving, so the distance is no longer 0.
    for (Case c : {Case{0, true}, Case{-1e-3f, true}, Case{5e-6f, true}, Case{1e-4f, false}}) {
        auto hits = Cast({0, 0.5f + 0.25f + c.gap}, 0.25f, {0, -1}, 1);
        ASSERT_EQ(hits.size(), 1u) << c.gap;
        EXPECT_EQ(hits[0].distance == 0.0f, c.atStart) << c.gap;
        EXPECT_EQ(hits[0].normal, Vector2(0, 1)) << c.gap;
    }
}

TEST_F(PhysicsTest, AfterABounceTheNextCastSeesTheSurfaceBehindIt) {
    // The ball code casts again from the contact centre; the face it left shows at distance 0
    // with a normal within 90 degrees of the new direction, which the ball ignores.
    AddBox("b", {}, {2, 1});
    // The centre falls 1.75 to y = 0.75 and moves as far sideways, to x = 0.25, which is over the
    // top face.
    Vector2 dir = Vector2(1, -1).normalized();
    auto first = Cast({-1.5f, 2.5f}, 0.25f, dir, 10);
    ASSERT_EQ(first.size(), 1u);
    Vector2 bounced = Vector2::Reflect(dir, first[0].normal);
    // Starts where the first cast ended, resting on the face, now moving up and to the right.
    auto second = Cast(first[0].centroid, 0.25f, bounced, 10);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].distance, 0.0f);
    EXPECT_GT(Vector2::Dot(second[0].normal, bounced), 0.0f);
}

TEST_F(PhysicsTest, StartContactsComeBeforeHitsAhead) {
    AddBox("under", {}, {2, 1});
    AddBox("ahead", {{0, 3}}, {2, 1});
    // The circle rests on the lower box, whose top is at 0.5. The upper box begins at 2.5, so the
    // way there is 2.5 - 0.25 - 0.75 = 1.5.
    auto hits = Cast({0, 0.75f}, 0.25f, {0, 1}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "under");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "ahead");
    EXPECT_NEAR(hits[1].distance, 1.5f, 1e-6f);
}
