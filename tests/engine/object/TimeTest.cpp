/*
 * Steps the clock with long frames under different time scales and compares scaled with unscaled
 * time.
 */
#include <gtest/gtest.h>

#include "engine/object/Runtime.h"
#include "engine/object/Time.h"

using namespace engine;

TEST(TimeTest, ScaledAndUnscaledTimeAndNoClamp) {
    Runtime::Reset();
    Runtime::Step(0.5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f); // long frames are not clamped
    Time::SetTimeScale(0.1f);
    Runtime::Step(1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    // 0.5 s at scale 1 plus 1 s at scale 0.1.
    EXPECT_FLOAT_EQ(Time::time(), 0.6f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::SetTimeScale(0);
    Runtime::Step(1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    // No fixture cleans up here, and the time scale is still 0.
    Runtime::Reset();
}
