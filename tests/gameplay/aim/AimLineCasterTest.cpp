// One aim-line segment on real colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/LayerMask.h"
#include "gameplay/aim/AimLineCaster.h"
#include "gameplay/balls/StoreBallBoard.h"
#include "tests/gameplay/balls/BallBoardScene.h"

using namespace Nalvo2;
using namespace ball_test;

namespace {

constexpr float R = 0.1f;

struct AimLineCasterTest : StoreTest {
    StoreBallBoard board;
    AimLineCaster caster{board};
};

float Degrees(float d) { return d * engine::Mathf::Deg2Rad; }

} // namespace

TEST_F(AimLineCasterTest, ReflectionEndsTheSegmentAtTheContactThenTheLineGoesStraightThrough) {
    // The blocks are 1 wide and centred 1.5 from the middle, so their inner faces stand at x = 1
    // and x = -1. A circle of radius 0.1 touches the right one with its centre at 0.9.
    Block("Right", {1.5f, 0}, {1, 20});
    Block("Left", {-1.5f, 0}, {1, 20});
    caster.Reset(1);
    Vector3 dir{std::cos(Degrees(30)), std::sin(Degrees(30)), 0};
    AimSegment first = caster.MoveBallCircleCastLoop({0, 0, 0}, dir, 3.0f, R, ~0);
    EXPECT_TRUE(first.isReflected);
    EXPECT_EQ(caster.ReflectCount(), 1);
    EXPECT_NEAR(first.position.x, 1.0f - R, 1e-4f);
    // The segment stops at the contact, after 0.9 / cos 30 = 1.04 of the 3.0 asked for; the rest
    // is not used up.
    EXPECT_NEAR(first.travelled, (1.0f - R) / dir.x, 1e-4f);
    EXPECT_NEAR(first.direct.x, -dir.x, 1e-5f);
    EXPECT_NEAR(first.direct.y, dir.y, 1e-5f);

    // The limit is reached: no more casts, the next segment crosses the left wall.
    AimSegment second = caster.MoveBallCircleCastLoop(first.position, first.direct, 3.0f, R, ~0);
    EXPECT_FALSE(second.isReflected);
    // 0.9 - 3 * 0.866 = -1.70, well past the left wall's face.
    EXPECT_NEAR(second.position.x, first.position.x - 3.0f * dir.x, 1e-4f);
    EXPECT_LT(second.position.x, -1.0f);
}

// A bounce turns the line by twice its angle to the wall. A small turn still bends the line, but
// it is not counted and does not end the segment.
TEST_F(AimLineCasterTest, TurnOfTenDegreesOrLessIsNoReflection) {
    Block("Right", {1.5f, 0}, {1, 20});
    caster.Reset(1);
    Vector3 dir{std::sin(Degrees(4)), std::cos(Degrees(4)), 0}; // 4 degrees off the wall: an 8-degree turn
    AimSegment seg = caster.MoveBallCircleCastLoop({0.5f, 0, 0}, dir, 8.0f, R, ~0);
    EXPECT_FALSE(seg.isReflected);
    EXPECT_EQ(caster.ReflectCount(), 0);
    // 0.4 / sin 4 = 5.73 of the 8 units lead to the wall; the other 2.27 run back from it, to x =
    // 0.74.
    float toWall = (1.0f - R - 0.5f) / dir.x;
    EXPECT_NEAR(seg.travelled, toWall, 1e-3f);
    EXPECT_NEAR(seg.direct.x, -dir.x, 1e-5f);
    EXPECT_NEAR(seg.position.x, 1.0f - R - dir.x * (8.0f - toWall), 1e-3f); // on along the new direction
    EXPECT_EQ(seg.position.z, 0.0f);
}

TEST_F(AimLineCasterTest, NothingOnTheMaskMeansAStraightSegment) {
    // The block stands in the way, but on a layer the cast's mask leaves out.
    Block("Right", {1.5f, 0}, {1, 20}, BRICK_LAYER);
    caster.Reset(3);
    AimSegment seg = caster.MoveBallCircleCastLoop({0, 0, 0}, {1, 0, 0}, 3.0f, R, engine::LayerMask::Bit(WALL_LAYER));
    EXPECT_FALSE(seg.isReflected);
    EXPECT_NEAR(seg.position.x, 3.0f, 1e-5f);
}
