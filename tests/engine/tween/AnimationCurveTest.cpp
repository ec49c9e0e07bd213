#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurveTest, HermiteSegments) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
        // Flat tangents: the smoothstep 3s^2 - 2s^3.
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // Tangent 1 at both ends of a unit segment from 0 to 1: the straight line.
        {AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}}, 0.3f, 0.3f},
        // Overshoot from a steep start: h10 * m0 = (s^3 - 2s^2 + s) * 4 at s = 0.5 adds 0.5.
        {AnimationCurve{{0, 0, 0, 4}, {1, 1, 0, 0}}, 0.5f, 1.0f},
        // Three keys: the second segment.
        {AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}, 1.5f, 0.5f},
        // Before the first and after the last key the curve holds.
        {AnimationCurve::Linear(1, 2, 3, 6), 0.0f, 2.0f},
        {AnimationCurve::Linear(1, 2, 3, 6), 9.0f, 6.0f},
        {AnimationCurve::Constant(0, 1, 7), 0.5f, 7.0f},
        {AnimationCurve{}, 0.5f, 0.0f},
        {AnimationCurve{{0.5f, 3, 0, 0}}, 0.0f, 3.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(cases[i].curve.Evaluate(cases[i].time), cases[i].expected, 1e-5f) << "case " << i;
}

TEST(AnimationCurveTest, InfiniteTangentHoldsUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{{0, 1, 0, inf}, {1, 5, inf, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve{{2, 4, 2, 2}, {0, 0, 2, 2}};
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.endTime(), 2.0f);
    EXPECT_EQ(curve.AddKey(Keyframe{1, 2, 2, 2}), 1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);
}
