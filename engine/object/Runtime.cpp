/*
 * Drives the engine one frame at a time and keeps the clock, the time of the last frame and the
 * hooks in one static state. Frame measures the elapsed time, then runs queued work, hooks, world
 * updates and routines in a fixed order, leaving destroys and scene loads for last. Step moves a
 * manual clock before calling Frame. Reset and Shutdown both empty the world and stop the
 * routines.
 */
#include "engine/object/Runtime.h"

#include <algorithm>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/object/Scheduler.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Time.h"
#include "engine/object/World.h"

namespace engine {
namespace {

struct Hook {
    int id;
    FrameStage stage;
    std::function<void()> run;
    // Set instead of erasing, so a hook can remove itself without destroying the function that is
    // still running.
    bool removed = false;
};

struct RuntimeState {
    std::unique_ptr<Clock> clock = std::make_unique<ManualClock>();
    double lastFrame = 0.0;
    std::vector<std::unique_ptr<Hook>> hooks; // stable addresses: a hook may add hooks while running
    int nextHook = 1;
    int running = 0; // hook stages in progress; removals wait until none is
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

void CompactHooks() {
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const auto& h) { return h->removed; }), hooks.end());
}

// In place and by index: a hook may add hooks (they run from the next frame) or remove some.
void RunHooks(FrameStage stage) {
    RuntimeState& s = State();
    // The count is fixed before the loop, so hooks added meanwhile are not reached in this pass.
    // With 3 hooks and one added by the second, indices 0 to 2 run.
    const size_t count = s.hooks.size();
    ++s.running;
    for (size_t i = 0; i < count; ++i) {
        Hook* hook = s.hooks[i].get();
        if (!hook->removed && hook->stage == stage) hook->run();
    }
    // Stages can nest if a hook runs another frame; only the outermost compacts, as erasing
    // earlier would shift the indices of the outer loops.
    if (--s.running == 0) CompactHooks();
}

} // namespace

void Runtime::Reset(std::unique_ptr<Clock> clock) {
    World::Current().DestroyAll();
    Scheduler::Current().StopAll();
    MainThreadQueue::Shared().Pump();
    SceneManager::ClearRegistry();
    RuntimeState& s = State();
    s.clock = clock ? std::move(clock) : std::make_unique<ManualClock>();
    // Starting from the clock's present reading keeps the first frame from counting time before
    // the reset: a clock already at 100 gives a first delta near 0, not 100.
    s.lastFrame = s.clock->Now();
    // nextHook is not set back, so an id from before the reset can't remove a later hook.
    s.hooks.clear();
    Time::Reset();
    Application::Reset();
}

Clock& Runtime::clock() { return *State().clock; }

ManualClock* Runtime::manualClock() { return dynamic_cast<ManualClock*>(State().clock.get()); }

void Runtime::Frame() {
    RuntimeState& s = State();
    double now = s.clock->Now();
    // A clock that went backwards gives a delta of 0, and the next frame is measured from the
    // lower reading. From 4.75 to 5.0 the delta is 0.25.
    double delta = std::max(0.0, now - s.lastFrame);
    s.lastFrame = now;
    // Time moves first, because updates, hooks and the routine phase below work with this frame's
    // values.
    Time::BeginFrame(delta);

    World& world = World::Current();
    MainThreadQueue::Shared().Pump();
    RunHooks(FrameStage::BeforeUpdate);
    world.RunStart();
    world.RunUpdate();
    RunHooks(FrameStage::AfterUpdate);
    Scheduler::Current().RunPhase(Time::frameCount(), Time::timeAsDouble(), Time::realtimeSinceStartupAsDouble());
    world.RunLateUpdate();
    RunHooks(FrameStage::AfterLateUpdate);
    RunHooks(FrameStage::Render);
    // Destroys come after drawing, and before the scene load, so the new scene's recipe runs once
    // they are done.
    world.ProcessDestroys();
    SceneManager::ProcessPendingLoad();
}

void Runtime::Step(double seconds) {
    // On another kind of clock `seconds` is ignored and the frame takes whatever time has really
    // passed.
    if (ManualClock* manual = manualClock()) manual->Advance(seconds);
    Frame();
}

void Runtime::Steps(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

int Runtime::AddHook(FrameStage stage, std::function<void()> hook) {
    int id = State().nextHook++;
    State().hooks.push_back(std::make_unique<Hook>(Hook{id, stage, std::move(hook)}));
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& h : State().hooks)
        if (h->id == id) h->removed = true;
    if (State().running == 0) CompactHooks();
}

void Runtime::SendApplicationPause(bool paused) { World::Current().SendApplicationPause(paused); }

void Runtime::Shutdown() {
    // Marked before the quit hooks and destroys, so code they run can already see that the
    // application is quitting.
    Application::MarkQuitting();
    World::Current().SendApplicationQuit();
    World::Current().DestroyAll();
    Scheduler::Current().StopAll();
}

} // namespace engine
