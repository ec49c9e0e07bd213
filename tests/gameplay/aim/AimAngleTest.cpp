/*
 * Checks the aim's angle arithmetic on plain numbers, with no scene: a slider value becomes
 * degrees inside a cone, two vectors give an angle, and an angle gives a direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gameplay/aim/AimAngle.h"

using namespace Nalvo2;
using engine::Vector3;

struct SliderCase {
    float value;
    float degrees;
};

class SliderAngleTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderAngleTest, ValueIsTheCosineClampedIntoTheCone) {
    // The slider value is a cosine: 0.5 gives 60 degrees, while 1 gives 0 degrees, which the clamp
    // then raises to 10.
    float a = AimAngle::Clamp(AimAngle::FromSlider(GetParam().value), 10.0f, 170.0f);
    EXPECT_NEAR(a, GetParam().degrees, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderAngleTest,
                         ::testing::Values(SliderCase{0.0f, 90.0f}, SliderCase{0.5f, 60.0f}, SliderCase{-0.5f, 120.0f},
                                           SliderCase{1.0f, 10.0f}, SliderCase{-1.0f, 170.0f},
                                           // Out of range: clamped before arccos, never NaN.
                                           SliderCase{1.5f, 10.0f}, SliderCase{-7.0f, 170.0f},
                                           SliderCase{std::numeric_limits<float>::quiet_NaN(), 90.0f},
                                           SliderCase{std::numeric_limits<float>::infinity(), 10.0f}));

TEST(AimAngleTest, AngleFromTheRightAndItsDirection) {
    EXPECT_NEAR(AimAngle::Between({1, 1, 0}, Vector3::right()), 45.0f, 1e-4f);
    // The exact angle is about 179.94 degrees, hence the wide tolerance.
    EXPECT_NEAR(AimAngle::Between({-1, 0.001f, 0}, Vector3::right()), 180.0f, 0.1f);
    // A zero vector has no direction; the expected answer is exactly 0, not NaN.
    EXPECT_EQ(AimAngle::Between({0, 0, 0}, Vector3::right()), 0.0f);
    Vector3 d = AimAngle::Direction(60.0f);
    EXPECT_NEAR(d.x, 0.5f, 1e-6f);
    EXPECT_NEAR(d.y, std::sqrt(3.0f) / 2, 1e-6f);
    // NaN must not pass through the clamp; it becomes 90, straight up.
    EXPECT_EQ(AimAngle::Clamp(std::numeric_limits<float>::quiet_NaN(), 10, 170), 90.0f);
}
