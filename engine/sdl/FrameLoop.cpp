/*
 * Runs the window's frames until the application quits or the count is reached, drawing through a
 * hook on the runtime's render stage.
 */
#include "engine/sdl/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Runtime.h"
#include "engine/object/Time.h"

namespace engine {

double FrameLoop::WaitAfter(double elapsed, int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE;
    // At 60 frames a second, 0.010 s of work leaves about 0.0067 s; a frame over its time leaves
    // 0.
    return std::max(0.0, 1.0 / rate - elapsed);
}

long FrameLoop::Run(DesktopWindow& window, const FrameLoopSettings& settings) {
    // The hook refers to the window, so it is removed before returning.
    const int hook = Runtime::AddHook(FrameStage::Render, [&window] { window.Draw(); });
    long frames = 0;
    while (!Application::quitRequested() && (settings.frames < 0 || frames < settings.frames)) {
        const double start = Runtime::clock().Now();
        window.PollEvents();
        // A quit among the events ends the loop without running or counting another frame.
        if (Application::quitRequested()) break;
        Runtime::Frame();
        ++frames;
        const bool last = settings.frames >= 0 && frames == settings.frames;
        if (last && !settings.screenshot.empty()) window.Screenshot(settings.screenshot);
        window.Present();
        const double wait = WaitAfter(Runtime::clock().Now() - start, Application::targetFrameRate());
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000.0)));
    }
    Runtime::RemoveHook(hook);
    return frames;
}

} // namespace engine
