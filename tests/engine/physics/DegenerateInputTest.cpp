// Casts and colliders with inputs that make no proper sweep: a defined result, never a crash.
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_test;

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
} // namespace

// The first box's top is at 0.5, so a circle at y = 0.7 with radius 0.25 already overlaps it by
// 0.05. The second box begins at 2.5 and can be reached only by moving up.
TEST_F(PhysicsTest, DegenerateCastsGiveNoHitsOrTheStartContacts) {
    AddBox("touched", {}, {2, 1});   // the circle at (0, 0.7) overlaps it
    AddBox("ahead", {{0, 3}}, {2, 1}); // reached by a proper cast upwards
    struct Case {
        const char* name;
        Vector2 origin;
        float radius;
        Vector2 direction;
        float distance;
        // 2 means that the sweep ran, 1 that only the contact at the start was reported, and 0
        // that the input was turned down.
        int hits;
    };
    // A zero direction, or a distance of zero or less, leaves just the start contact, while NaN,
    // an infinite origin or a negative radius gives nothing. Squared as floats, 3e38 overflows to
    // infinity and 1e-40 vanishes to zero, yet both directions must still work as plain upward
    // casts.
    const Case cases[] = {
        {"proper cast", {0, 0.7f}, 0.25f, {0, 1}, 10, 2},
        {"zero direction", {0, 0.7f}, 0.25f, {0, 0}, 10, 1},
        {"zero distance", {0, 0.7f}, 0.25f, {0, 1}, 0, 1},
        {"negative distance", {0, 0.7f}, 0.25f, {0, 1}, -3, 1},
        {"infinite distance", {0, 0.7f}, 0.25f, {0, 1}, INF, 2},
        {"huge direction", {0, 0.7f}, 0.25f, {0, 3e38f}, 10, 2},
        {"tiny direction", {0, 0.7f}, 0.25f, {0, 1e-40f}, 10, 2},
        {"zero radius, on the face", {0, 0.5f}, 0, {0, 1}, 10, 2},
        {"negative radius", {0, 0.7f}, -0.25f, {0, 1}, 10, 0},
        {"NaN origin", {NaN, 0.7f}, 0.25f, {0, 1}, 10, 0},
        {"infinite origin", {0, INF}, 0.25f, {0, 1}, 10, 0},
        {"NaN direction", {0, 0.7f}, 0.25f, {NaN, 1}, 10, 0},
        {"NaN distance", {0, 0.7f}, 0.25f, {0, 1}, NaN, 0},
        {"NaN radius", {0, 0.7f}, NaN, {0, 1}, 10, 0},
    };
    for (const Case& c : cases) {
        auto hits = Cast(c.origin, c.radius, c.direction, c.distance);
        ASSERT_EQ(static_cast<int>(hits.size()), c.hits) << c.name;
        if (!hits.empty()) {
            // A circle that already touches is reported at distance 0, with the normal of the face
            // it touches, whatever the direction of the cast.
            EXPECT_EQ(hits[0].distance, 0.0f) << c.name;
            EXPECT_EQ(hits[0].normal, Vector2(0, 1)) << c.name;
        }
        if (hits.size() == 2) {
            // The gap to the upper box: 3 - 0.5 - 0.25 - 0.7 = 1.55 for the common start, and 2
            // for the zero radius case.
            EXPECT_NEAR(hits[1].distance, 3 - 0.5f - c.radius - c.origin.y, 1e-5f) << c.name;
        }
    }
}

// A missing buffer or a capacity of zero or less gives a count of 0. The last call is the same
// cast with room for one hit, which proves that there was something to find.
TEST_F(PhysicsTest, NoBufferNoHits) {
    AddBox("b", {}, {2, 1});
    RaycastHit2D hit;
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.1f, {0, 1}, 1, Physics2D::AllLayers, nullptr, 4), 0);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.1f, {0, 1}, 1, Physics2D::AllLayers, &hit, 0), 0);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.1f, {0, 1}, 1, Physics2D::AllLayers, &hit, -1), 0);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.1f, {0, 1}, 1, Physics2D::AllLayers, &hit, 1), 1);
}

TEST_F(PhysicsTest, CastsIntoAnEmptyWorldFindNothing) {
    EXPECT_TRUE(Cast({0, 0}, 0.5f, {1, 0}, 100).empty());
    // A box shrunk to nothing after it was added must leave the world as good as empty.
    AddBox("b", {}, {1, 1})->SetSize({0, 0});
    EXPECT_TRUE(Cast({0, 3}, 0.5f, {0, -1}, 100).empty());
}

TEST_F(PhysicsTest, DegenerateCollidersHaveNoShape) {
    // Has to exist before the outlines below are refused, because their messages are checked
    // later.
    LogCapture log;
    AddBox("zero size", {{0, 0}}, {0, 1});
    AddBox("zero scale", {{1, 0}, 0, {0, 1}}, {1, 1});
    AddBox("nan position", {{NaN, 0}}, {1, 1});
    AddTriangle("flat triangle", {{3, 0}, 0, {1, 0}});
    auto* collinear = Place("collinear", {{4, 0}})->AddComponent<PolygonCollider2D>();
    // Three points on one line enclose no area, so the outline is refused and the collider stays
    // without a shape.
    EXPECT_FALSE(collinear->SetPoints({{0, 0}, {1, 1}, {2, 2}}));
    auto* many = Place("nonagon", {{5, 0}})->AddComponent<PolygonCollider2D>();
    // Nine points 40 degrees apart on a circle make a proper convex outline, so what is refused is
    // their number.
    std::vector<Vector2> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back({0.4f * std::cos(static_cast<float>(i) * 0.6981317f), 0.4f * std::sin(static_cast<float>(i) * 0.6981317f)});
    EXPECT_FALSE(many->SetPoints(nine));
    auto* nan = Place("nan point", {{6, 0}})->AddComponent<PolygonCollider2D>();
    EXPECT_FALSE(nan->SetPoints({{0, 0}, {1, 0}, {NaN, 1}}));
    // Never given points, this collider must keep an empty outline and be missed like the others.
    auto* empty = Place("no points", {{7, 0}})->AddComponent<PolygonCollider2D>();
    EXPECT_TRUE(empty->points().empty());
    // Each refusal must name the object in quotes, so that the faulty collider can be found in a
    // scene.
    EXPECT_TRUE(log.Contains("'collinear'"));
    EXPECT_TRUE(log.Contains("'nonagon'"));
    EXPECT_TRUE(log.Contains("'nan point'"));

    // Casts down at each collider's own place; 2 is left out because nothing was put there.
    for (float x : {0.0f, 1.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f})
        EXPECT_TRUE(Cast({x, 3}, 0.1f, {0, -1}, 10).empty()) << x;
    // One sweep sideways through all the places at once, which must also pass the collider with
    // the NaN position.
    EXPECT_TRUE(Cast({-3, 0}, 0.1f, {1, 0}, 20).empty());

    // A valid outline afterwards gives the shape back; duplicates and inner points are dropped.
    EXPECT_TRUE(collinear->SetPoints({{0, 0}, {0.5f, 0.5f}, {1, 0}, {0, 1}, {0, 1}, {0.2f, 0.2f}}));
    // What remains is the triangle (0, 0), (1, 0), (0, 1): (0.5, 0.5) lies on its long side and
    // (0.2, 0.2) inside it. Dropping at x = 4.25 onto that side gives a normal of 45 degrees.
    auto hits = Cast({4.25f, 3}, 0.1f, {0, -1}, 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].normal.x, 0.70710678f, 1e-6f);
}
