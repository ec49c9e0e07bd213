#pragma once
// The main loop, one frame at a time:
//   time advances by the clock -> main-thread work -> Start of new components -> Update ->
//   frame hooks -> routines -> LateUpdate -> late hooks -> drawing -> destroys -> scene load.
#include <functional>
#include <memory>

#include "engine/object/Clock.h"

namespace engine {

enum class FrameStage { BeforeUpdate, AfterUpdate, AfterLateUpdate, Render };

class Runtime {
public:
    // A fresh platform: empty world, no routines, time at zero, the given clock (a manual one when null).
    static void Reset(std::unique_ptr<Clock> clock = nullptr);
    static Clock& clock();
    // The manual clock, or null when the runtime runs on another clock.
    static ManualClock* manualClock();

    // One frame whose length is what the clock moved since the last frame.
    static void Frame();
    // Advances the manual clock by `seconds` and runs one frame.
    static void Step(double seconds);
    static void Steps(int frames, double seconds);

    // Called once per frame at that stage; returns an id for RemoveHook.
    static int AddHook(FrameStage stage, std::function<void()> hook);
    static void RemoveHook(int id);

    static void SendApplicationPause(bool paused);
    // Quit hooks, then every object destroyed.
    static void Shutdown();
};

} // namespace engine
