/*
 * Drives a fixed-step timer with hand-picked frame times and counts the callbacks it makes. Update
 * charges the frame time to a timer and each callback pays back one step, so timer() ends between
 * zero and one step, unless a real-time budget leaves it below zero. Other checks cover the cap on
 * one frame's debt, the constructor's errors and the limits on the step length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/events/CustomFixedUpdate.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;

TEST(CustomFixedUpdateTest, StepsPerFrame) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<int> steps;
    };
    // At 60 Hz a step is about 16.7 ms. The first 20 ms frame needs two steps, which pays 13.3 ms
    // ahead; the second frame then owes 6.7 ms and needs one.
    const Case cases[] = {
        {"two 20 ms frames", {0.02f, 0.02f}, {2, 1}},
        {"half a second", {0.5f}, {30}},
        {"zero delta", {0.0f, 0.0f}, {0, 0}},
        {"a step as soon as time is owed", {0.001f, 0.001f}, {1, 0}},
    };
    for (const Case& c : cases) {
        int count = 0;
        CustomFixedUpdate fixed([&count](float) { ++count; }, 60.0f);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            count = 0;
            fixed.Update(c.frames[i]);
            EXPECT_EQ(count, c.steps[i]) << c.name << " frame " << i;
            EXPECT_GE(fixed.timer(), 0.0f);
            EXPECT_LT(fixed.timer(), fixed.deltaTime());
        }
    }
}

TEST(CustomFixedUpdateTest, AStalledFrameRunsAtMostTheMostOwedTimeAndTheNextFrameIsNormal) {
    int oneSecond = 0;
    CustomFixedUpdate reference([&oneSecond](float) { ++oneSecond; }, 60.0f);
    reference.Update(CustomFixedUpdate::MAX_OWED_SECONDS);
    // Infinity can't be paid off by adding steps, and a float of 1e30 doesn't change when 1/60 is
    // added, so without the cap these frames would not end.
    for (const float stalled : {1.5f, 5e5f, 86400.0f, 1e30f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(stalled);
        int count = 0;
        CustomFixedUpdate fixed([&count](float) { ++count; }, 60.0f);
        fixed.Update(stalled);
        EXPECT_EQ(count, oneSecond);
        count = 0;
        // One step here shows that the time above the cap was dropped, not carried into the next
        // frame.
        fixed.Update(1.0f / 60.0f);
        EXPECT_EQ(count, 1);
        EXPECT_GE(fixed.timer(), 0.0f);
        EXPECT_LT(fixed.timer(), fixed.deltaTime());
    }
}

TEST(CustomFixedUpdateTest, StepLengthIsPassedNotRealTime) {
    float seen = 0;
    CustomFixedUpdate fixed([&seen](float dt) { seen = dt; }, 60.0f);
    fixed.Update(0.5f);
    EXPECT_FLOAT_EQ(seen, 1.0f / 60.0f);
}

TEST(CustomFixedUpdateTest, ConstructorChecksCallbackFirst) {
    try {
        // Both arguments are bad here, so the message shows which check comes first.
        CustomFixedUpdate bad(0.0f, nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "CustomFixedUpdate needs a valid callback");
    }
    try {
        CustomFixedUpdate bad(-1.0f, [](float) {});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "TimeStep needs to be greater than 0");
    }
}

TEST(CustomFixedUpdateTest, RateAndStepSetters) {
    CustomFixedUpdate fixed([](float) {});
    EXPECT_FLOAT_EQ(fixed.deltaTime(), 0.01f);
    // The setters clamp where the constructor throws: a rate of 1e12 asks for a step of 1e-12 s
    // and gets 0.000001 s.
    fixed.SetUpdateRate(1e12f);
    EXPECT_FLOAT_EQ(fixed.deltaTime(), 0.000001f);
    fixed.SetDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(fixed.deltaTime(), 0.000001f);
    fixed.SetUpdateRate(50.0f);
    EXPECT_FLOAT_EQ(fixed.updateRate(), 50.0f);
}

// With a real-time budget per frame, a frame stops stepping once the budget is spent and keeps
// what it still owes for the frames after it.
TEST(CustomFixedUpdateTest, ARealTimeBudgetCapsAFramesStepsAndKeepsTheRestOwed) {
    engine::Runtime::Reset(); // a manual clock
    engine::ManualClock& clock = *engine::Runtime::manualClock();
    struct Case {
        const char* what;
        double stepCost; // real seconds each step takes
        int firstFrame;  // steps in a frame owing 30 with a 0.05 s budget
    };
    for (const Case& c : {Case{"steps of 20 ms: the third crosses the budget", 0.02, 3},
                          Case{"steps of 30 ms: the second crosses it", 0.03, 2},
                          Case{"steps that cost nothing: all of them", 0.0, 30}}) {
        int count = 0;
        CustomFixedUpdate fixed(
            [&](float) {
                ++count;
                // Moving the clock inside the callback makes the step cost real time. At 0.02 s a
                // step, two steps use 0.04 s of the 0.05 s budget, so a third runs and ends the
                // frame at 0.06 s.
                clock.Advance(c.stepCost);
            },
            60.0f, 0.05f);
        fixed.Update(0.5f);
        EXPECT_EQ(count, c.firstFrame) << c.what;
        EXPECT_EQ(fixed.timer() < 0.0f, c.firstFrame < 30) << c.what << ": the rest stays owed";
        count = 0;
        fixed.Update(0.0f); // no new time: the frame works off what is owed, within its budget
        // With 3 of 30 steps done, 27 stay owed and the budget admits 3 again; with all 30 done,
        // nothing is left.
        EXPECT_EQ(count, std::min(30 - c.firstFrame, c.firstFrame)) << c.what;
    }
    engine::Runtime::Reset();
}
