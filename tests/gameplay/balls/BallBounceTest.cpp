#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/balls/BallBounce.h"

using namespace Nalvo2;
using engine::RaycastHit2D;
using engine::Vector2;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

RaycastHit2D MakeHit(Vector2 centroid, Vector2 normal, float distance) {
    RaycastHit2D h;
    h.centroid = centroid;
    h.normal = normal;
    h.distance = distance;
    return h;
}

constexpr float DIAG = 0.70710677f;

} // namespace

struct SnapCase {
    Vector2 normal;
    Vector2 expected;
};

class CornerSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(CornerSnapTest, SnapsOnlyNearTheDiagonal) {
    ExpectNear(BallBounce::SnapCorner(GetParam().normal), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Normals, CornerSnapTest,
                         ::testing::Values(SnapCase{{0.8f, 0.6f}, {DIAG, DIAG}},   // |x| - |y| = 0.2
                                           SnapCase{{-0.8f, 0.6f}, {-DIAG, DIAG}}, // signs kept
                                           SnapCase{{0.6f, -0.8f}, {DIAG, -DIAG}},
                                           SnapCase{{0.9f, 0.43588989f}, {DIAG, DIAG}},          // 0.46: still snapped
                                           SnapCase{{0.95f, 0.31224990f}, {0.95f, 0.31224990f}}, // 0.64: not snapped
                                           SnapCase{{1.0f, 0.0f}, {1.0f, 0.0f}},                 // a face
                                           SnapCase{{0.0f, 1.0f}, {0.0f, 1.0f}}));

struct BounceNormalCase {
    const char* name;
    Vector2 normal;
    bool snap;
    Vector2 direction;
    Vector2 expected;
};

class BounceNormalTest : public ::testing::TestWithParam<BounceNormalCase> {};

TEST_P(BounceNormalTest, SnapNeverDropsAFacingHit) {
    const BounceNormalCase& c = GetParam();
    ExpectNear(BallBounce::BounceNormal(c.normal, c.snap, c.direction), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Normals, BounceNormalTest,
    ::testing::Values(BounceNormalCase{"Snapped", {0.8f, 0.6f}, true, {-1.0f, 0.0f}, {DIAG, DIAG}},
                      BounceNormalCase{"NotAsked", {0.8f, 0.6f}, false, {-1.0f, 0.0f}, {0.8f, 0.6f}},
                      // Grazing: (0.8, 0.6) faces the motion, its diagonal would not.
                      BounceNormalCase{"GrazeKeepsTrueNormal", {0.8f, 0.6f}, true, {-0.62f, 0.785f}, {0.8f, 0.6f}},
                      // Behind the ball either way: the snapped one, ignored as before.
                      BounceNormalCase{"BehindStaysSnapped", {0.8f, 0.6f}, true, {0.6f, 0.8f}, {DIAG, DIAG}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BallBounceTest, TouchWhileMovingAlongTheSurfaceIsReportedNotBouncedOff) {
    Vector2 origin{0, 0};
    BallBounce::Choice choice;
    RaycastHit2D along = MakeHit(origin, {0, 1}, 0.0f);
    RaycastHit2D ahead = MakeHit({0.5f, 0}, {-1, 0}, 0.5f);
    choice.Reset(along, origin);
    EXPECT_TRUE(choice.Consider(along, along.normal, origin, {1, 0}));
    EXPECT_EQ(choice.chosen, 0);
    EXPECT_TRUE(choice.Consider(ahead, ahead.normal, origin, {1, 0}));
    EXPECT_EQ(choice.chosen, 1);
    EXPECT_FLOAT_EQ(choice.distance, 0.5f);
}

TEST(BallBounceTest, SeamBounceReflectsOnTheAveragedNormal) {
    // Two flush bricks give the same normal twice; the summed normal is (0, 2). Reflected on it
    // unnormalised, a (0.6, -0.8) approach would leave at about (0.11, 0.99).
    Vector2 out = BallBounce::Reflect({0.6f, -0.8f}, {0.0f, 2.0f});
    ExpectNear(out, {0.6f, 0.8f});
    ExpectNear(BallBounce::Reflect({0.6f, -0.8f}, {0.0f, 1.0f}), {0.6f, 0.8f});
    // Two faces of a concave corner: the bounce goes back along the diagonal.
    ExpectNear(BallBounce::Reflect({DIAG, DIAG}, {-1.0f, -1.0f}), {-DIAG, -DIAG});
    // A sum of zero changes nothing.
    ExpectNear(BallBounce::Reflect({0.6f, -0.8f}, {0.0f, 0.0f}), {0.6f, -0.8f});
}

TEST(BallBounceTest, FacingMeansAtLeastNinetyDegreesFromTheMotion) {
    EXPECT_TRUE(BallBounce::IsFacing({0, 1}, {0.6f, -0.8f}));
    EXPECT_TRUE(BallBounce::IsFacing({1, 0}, {0, 1}));        // exactly 90 degrees counts
    EXPECT_FALSE(BallBounce::IsFacing({0, 1}, {0.6f, 0.8f})); // behind: a graze of what was left
}

TEST(BallBounceTest, ExactTiesAreSummedAndTheNearestWins) {
    Vector2 origin{0, 1};
    Vector2 dir{0, -1};
    BallBounce::Choice c;
    RaycastHit2D left = MakeHit({0, 0.25f}, {0, 1}, 0.75f);
    RaycastHit2D right = MakeHit({0, 0.25f}, {0, 1}, 0.75f);
    RaycastHit2D far = MakeHit({0, 0.0f}, {0, 1}, 1.0f);
    RaycastHit2D behind = MakeHit({0, 0.9f}, {0, -1}, 0.1f);
    c.Reset(behind, origin);
    EXPECT_FALSE(c.Consider(behind, behind.normal, origin, dir));
    EXPECT_EQ(c.chosen, 0);
    EXPECT_TRUE(c.Consider(left, left.normal, origin, dir));
    EXPECT_TRUE(c.Consider(far, far.normal, origin, dir)); // facing, reported, not the bounce
    EXPECT_TRUE(c.Consider(right, right.normal, origin, dir));
    EXPECT_EQ(c.chosen, 2);
    ExpectNear(c.normal, {0, 2});
    ExpectNear(c.Contact(), {0, 0.25f});
    EXPECT_FLOAT_EQ(c.distance, 0.75f);

    // A nearer hit later in the list replaces the reference and the tie.
    RaycastHit2D nearer = MakeHit({0, 0.5f}, {0.6f, 0.8f}, 0.5f);
    EXPECT_TRUE(c.Consider(nearer, nearer.normal, origin, dir));
    EXPECT_EQ(c.chosen, 1);
    ExpectNear(c.normal, {0.6f, 0.8f});
    EXPECT_FLOAT_EQ(c.distance, 0.5f);
}
