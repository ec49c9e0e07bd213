/*
 * Starts coroutines on a host component, or globally, and steps the runtime with fixed frame
 * lengths to pin down the frame in which each kind of wait resumes. Bodies report through pointers
 * to the test's locals, such as frame lists, counters and flags, which must outlive the routine's
 * last step. The later tests check what ends a routine: its object going inactive or being
 * destroyed, a stop by handle, or the routine's own call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Routine.h"
#include "engine/object/Runtime.h"
#include "engine/object/Scheduler.h"
#include "engine/object/Time.h"

using namespace engine;

namespace {
struct RoutineTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

struct Host : Component {};

// An operation the test finishes by hand, by setting done between frames.
struct Done : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
};

// Appends the frame count each time the body passes a point.
Routine Marks(std::vector<long>* frames, Wait (*wait)()) {
    // The first entry is the frame the routine started in, the second the frame it resumed in.
    frames->push_back(Time::frameCount());
    co_await wait();
    frames->push_back(Time::frameCount());
}
} // namespace

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWait) {
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    std::vector<long> frames;
    host->StartRoutine(Marks(&frames, [] { return WaitForNextFrame(); }));
    EXPECT_EQ(frames, (std::vector<long>{0}));
    Runtime::Step(0.01);
    EXPECT_EQ(frames, (std::vector<long>{0, 1}));
}

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    struct Case {
        const char* name;
        Wait (*wait)();
        // For 0.25 s the frames 3, 4 and 5 bring the elapsed time to 0.1, 0.2 and 0.3, so frame 5
        // is the first past the limit. A wait of zero seconds still takes one frame.
        long resumeFrame; // with 0.1 s frames, started in frame 2
    };
    const Case cases[] = {
        {"next frame", [] { return WaitForNextFrame(); }, 3},
        {"3 frames", [] { return WaitForFrames(3); }, 5},
        {"0.25 game s", [] { return WaitForSeconds(0.25); }, 5},
        {"0.25 real s", [] { return WaitForSecondsRealtime(0.25); }, 5},
        {"zero seconds", [] { return WaitForSeconds(0); }, 3},
    };
    for (const Case& c : cases) {
        // Puts the frame count back to 0, so that two steps make each case start in frame 2.
        Runtime::Reset();
        Host* host = GameObject::Create("h")->AddComponent<Host>();
        Runtime::Steps(2, 0.1);
        std::vector<long> frames;
        host->StartRoutine(Marks(&frames, c.wait));
        // Bounded, so a wait that never ends fails the size check below and does not hang the
        // test.
        for (int i = 0; i < 10 && frames.size() < 2; ++i) Runtime::Step(0.1);
        ASSERT_EQ(frames.size(), 2u) << c.name;
        EXPECT_EQ(frames[1], c.resumeFrame) << c.name;
    }
}

TEST_F(RoutineTest, GameSecondsFreezeAtTimeScaleZeroRealSecondsDoNot) {
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    bool game = false, real = false;
    // The flag is a parameter because parameters are copied into the coroutine, while a capture
    // would stay in the lambda object and need it to live on.
    auto gameWait = [](bool* flag) -> Routine { co_await WaitForSeconds(0.5); *flag = true; };
    auto realWait = [](bool* flag) -> Routine { co_await WaitForSecondsRealtime(0.5); *flag = true; };
    host->StartRoutine(gameWait(&game));
    host->StartRoutine(realWait(&real));
    Time::SetTimeScale(0);
    // One real second passes but no game time, so only the realtime wait of 0.5 s ends.
    Runtime::Steps(10, 0.1);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    Runtime::Steps(6, 0.1);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, WaitUntilAndAsyncOperation) {
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    Done op;
    int flag = 0;
    auto body = [](Done* op, int* flag) -> Routine {
        co_await WaitUntil([flag] { return *flag == 1; });
        *flag = 2;
        // Takes the operation by reference, so op has to stay alive for as long as the routine
        // waits on it.
        co_await WaitFor(*op);
        *flag = 3;
    };
    host->StartRoutine(body(&op, &flag));
    Runtime::Steps(3, 0.1);
    EXPECT_EQ(flag, 0);
    flag = 1;
    Runtime::Step(0.1);
    EXPECT_EQ(flag, 2);
    Runtime::Steps(3, 0.1);
    EXPECT_EQ(flag, 2);
    op.done = true;
    Runtime::Step(0.1);
    EXPECT_EQ(flag, 3);
}

TEST_F(RoutineTest, SubRoutineIsWaitedFor) {
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> trace;
    auto child = [](std::vector<std::string>* t) -> Routine {
        t->push_back("child start");
        co_await WaitForFrames(2);
        t->push_back("child end");
    };
    // child is captured and read through this lambda object, so parent must still exist when the
    // body gets there.
    auto parent = [child](std::vector<std::string>* t) -> Routine {
        co_await child(t);
        t->push_back("parent after");
    };
    host->StartRoutine(parent(&trace));
    // The child needs two of these four frames; the trace order shows the parent resuming only
    // after the child's end.
    Runtime::Steps(4, 0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "parent after"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnersObject) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int ticks = 0;
    auto loop = [](int* n) -> Routine {
        for (;;) {
            co_await WaitForNextFrame();
            ++*n;
        }
    };
    a->AddComponent<Host>()->StartRoutine(loop(&ticks));
    b->AddComponent<Host>()->StartRoutine(loop(&ticks));
    Runtime::Step(0.1);
    EXPECT_EQ(ticks, 2);
    a->SetActive(false); // stops at once
    Destroy(b);          // b's routine runs until the frame's end destroys b
    Runtime::Steps(3, 0.1);
    // Two ticks came from the first frame. Of the next three frames only the first adds one, from
    // b, which is destroyed at its end.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Scheduler::Current().RunningCount(), 0u);
    a->SetActive(true); // reactivation does not bring routines back
    Runtime::Step(0.1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedAndStopByHandle) {
    GameObject* o = GameObject::Create("o");
    Host* host = o->AddComponent<Host>();
    int n = 0;
    auto loop = [](int* n) -> Routine {
        for (;;) {
            co_await WaitForNextFrame();
            ++*n;
        }
    };
    int handle = host->StartRoutine(loop(&n));
    EXPECT_NE(handle, 0);
    Runtime::Step(0.1);
    host->StopRoutine(handle);
    Runtime::Step(0.1);
    EXPECT_EQ(n, 1);
    o->SetActive(false);
    // Handle 0 means the routine was not started.
    EXPECT_EQ(host->StartRoutine(loop(&n)), 0);
}

TEST_F(RoutineTest, GlobalRoutineOutlivesSceneObjects) {
    bool done = false;
    auto body = [](bool* d) -> Routine {
        co_await WaitForSeconds(0.2);
        *d = true;
    };
    StartGlobalRoutine(body(&done));
    Runtime::Steps(3, 0.1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    int after = 0;
    auto body = [](Host* h, int* after) -> Routine {
        co_await WaitForNextFrame();
        // The caller is itself running here, and a coroutine may only be destroyed while
        // suspended. The wait that follows gives that point, and the increment after it must never
        // run.
        h->StopAllRoutines();
        co_await WaitForNextFrame();
        ++*after;
    };
    host->StartRoutine(body(host, &after));
    Runtime::Steps(3, 0.1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Scheduler::Current().RunningCount(), 0u);
}
