/*
 * Checks the easing functions at three levels: sample values from a table, properties shared by
 * whole groups of eases, and conversion between eases, names and numbers. The loops over numbers
 * run from 0 to InOutBounce, so they depend on that being the last ease and on there being no gaps
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Most values can be worked out by hand: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and OutBounce at 0.2,
// still in its first arc, is 7.5625 * 0.2^2 = 0.3025. Back and Elastic leave the range 0 to 1 on
// purpose.
const EaseCase CASES[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.2f, 0.3025f},
};

} // namespace

TEST(EaseTest, KnownValues) {
    for (const EaseCase& c : CASES)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

// The comparisons are exact because a tween must land on its end value. A bare exponential such as
// 2^(10(t - 1)) gives about 0.001 at t = 0, so the ends need exact results of their own.
TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsTime) {
    for (int n = 0; n <= static_cast<int>(Ease::InOutBounce); ++n) {
        Ease e = *EaseFromNumber(n);
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f) << EaseName(e);
    }
}

TEST(EaseTest, InOutEasesPassHalfwayAtHalfTimeFromBothSides) {
    const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad,    Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint, Ease::InOutExpo,   Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease e : inOut) {
        EXPECT_NEAR(EvaluateEase(e, 0.5f), 0.5f, 1e-4f) << EaseName(e);
        // Looks for a jump where the two halves meet. InOutCirc gives about 0.49 and 0.51 here, a
        // gap of 0.02 that just fits under 0.025.
        EXPECT_NEAR(EvaluateEase(e, 0.4999f), EvaluateEase(e, 0.5001f), 0.025f) << EaseName(e); // Circ is steep there
    }
}

TEST(EaseTest, NamesAndNumbersRoundTrip) {
    for (int n = 0; n <= static_cast<int>(Ease::InOutBounce); ++n) {
        Ease e = *EaseFromNumber(n);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    // A round trip would still pass if the whole numbering shifted, so one number is pinned.
    EXPECT_EQ(EaseFromNumber(6), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("InOutExpo"), Ease::InOutExpo);
    // Names are case-sensitive, and unknown names or numbers give an empty result.
    EXPECT_FALSE(EaseFromName("outquad").has_value());
    EXPECT_FALSE(EaseFromNumber(32).has_value());
    EXPECT_FALSE(EaseFromNumber(-1).has_value());
}
