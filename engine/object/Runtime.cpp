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
};

struct RuntimeState {
    std::unique_ptr<Clock> clock = std::make_unique<ManualClock>();
    double lastFrame = 0.0;
    std::vector<Hook> hooks;
    int nextHook = 1;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

void RunHooks(FrameStage stage) {
    // Copy: a hook may add or remove hooks.
    std::vector<Hook> hooks = State().hooks;
    for (const Hook& h : hooks)
        if (h.stage == stage) h.run();
}

} // namespace

void Runtime::Reset(std::unique_ptr<Clock> clock) {
    World::Current().DestroyAll();
    Scheduler::Current().StopAll();
    MainThreadQueue::Shared().Pump();
    SceneManager::ClearRegistry();
    RuntimeState& s = State();
    s.clock = clock ? std::move(clock) : std::make_unique<ManualClock>();
    s.lastFrame = s.clock->Now();
    s.hooks.clear();
    Time::Reset();
    Application::Reset();
}

Clock& Runtime::clock() { return *State().clock; }

ManualClock* Runtime::manualClock() { return dynamic_cast<ManualClock*>(State().clock.get()); }

void Runtime::Frame() {
    RuntimeState& s = State();
    double now = s.clock->Now();
    double delta = std::max(0.0, now - s.lastFrame);
    s.lastFrame = now;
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
    world.ProcessDestroys();
    SceneManager::ProcessPendingLoad();
}

void Runtime::Step(double seconds) {
    if (ManualClock* manual = manualClock()) manual->Advance(seconds);
    Frame();
}

void Runtime::Steps(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

int Runtime::AddHook(FrameStage stage, std::function<void()> hook) {
    int id = State().nextHook++;
    State().hooks.push_back({id, stage, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(int id) {
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }), hooks.end());
}

void Runtime::SendApplicationPause(bool paused) { World::Current().SendApplicationPause(paused); }

void Runtime::Shutdown() {
    Application::MarkQuitting();
    World::Current().SendApplicationQuit();
    World::Current().DestroyAll();
    Scheduler::Current().StopAll();
}

} // namespace engine
