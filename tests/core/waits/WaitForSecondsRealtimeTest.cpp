/*
 * Checks a wait that runs on real time, so pausing the game does not hold it up. Its end is set at
 * the first poll and not when it is made, and once it has ended the same object can be awaited
 * again for a full new wait. The tests either poll keepWaiting themselves or await it in a routine
 * while the runtime is stepped.
 */
#include <gtest/gtest.h>

#include "core/waits/WaitForSecondsRealtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"

using engine::Runtime;

namespace {
struct Host : engine::Component {};

struct RealtimeWaitTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        Runtime::Reset();
    }
    // Steps 0.25 s frames until `done`, returning the real time at which it was seen.
    float RunUntil(const bool& done) {
        // The limit of 100 frames makes a wait that never ends fail its test instead of hanging
        // it.
        for (int i = 0; i < 100 && !done; ++i) Runtime::Step(0.25);
        return engine::Time::realtimeSinceStartup();
    }
};

// The routine holds only pointers, so the wait and the flag must live in the caller until it has
// finished.
engine::Routine WaitOnce(Tavik::WaitForSecondsRealtime* wait, bool* done) {
    co_await *wait;
    *done = true;
}
engine::Routine WaitTwice(Tavik::WaitForSecondsRealtime* wait, bool* done) {
    co_await *wait;
    co_await *wait;
    *done = true;
}
} // namespace

TEST_F(RealtimeWaitTest, ArmsAtTheFirstPollNotAtConstruction) {
    Tavik::WaitForSecondsRealtime wait(1.0f);
    Runtime::Steps(8, 0.25); // made at 0, first awaited at 2
    Host* host = engine::GameObject::Create("h")->AddComponent<Host>();
    bool done = false;
    host->StartRoutine(WaitOnce(&wait, &done));
    EXPECT_FLOAT_EQ(RunUntil(done), 3.25f); // armed at the poll of 2.25, ends at the poll of 3.25
}

TEST_F(RealtimeWaitTest, EndsWhilePausedAndWaitsTwiceWhenReused) {
    engine::Time::SetTimeScale(0);
    Tavik::WaitForSecondsRealtime wait(1.0f);
    Host* host = engine::GameObject::Create("h")->AddComponent<Host>();
    bool done = false;
    host->StartRoutine(WaitTwice(&wait, &done));
    float end = RunUntil(done);
    EXPECT_TRUE(done);
    // Two waits of 1 s need at least 2 s; a wait that stayed finished after its first use would
    // end soon after 1 s.
    EXPECT_GE(end, 2.0f);
}

TEST_F(RealtimeWaitTest, ZeroOrLessEndsAtTheFirstPoll) {
    for (float seconds : {0.0f, -1.0f}) {
        Tavik::WaitForSecondsRealtime wait(seconds);
        EXPECT_FALSE(wait.keepWaiting());
    }
    Tavik::WaitForSecondsRealtime wait(0.5f);
    // This first poll arms the wait, fixing its end 0.5 s from now.
    EXPECT_TRUE(wait.keepWaiting());
    // A new wait time does not touch an end already set; if it did, 0 would finish the wait at the
    // next poll.
    wait.SetWaitTime(0.0f); // the armed wait keeps its end
    EXPECT_TRUE(wait.keepWaiting());
}
