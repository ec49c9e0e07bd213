#pragma once
// The desktop's frame loop: events, one runtime frame (which draws at its render stage), then
// the picture shown; paced to the application's target frame rate (60 when unset) on the
// runtime's clock. Ends when the application quits or after the frames asked for.
#include <string>

#include "engine/sdl/DesktopWindow.h"

namespace engine {

struct FrameLoopSettings {
    long frames = -1;       // -1: until quit
    std::string screenshot; // PNG of the last frame, when set
};

class FrameLoop {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    // Seconds left to wait after a frame that took `elapsed`, at this target rate.
    static double WaitAfter(double elapsed, int targetFrameRate);
    // Runs until quit; returns the frames run.
    static long Run(DesktopWindow& window, const FrameLoopSettings& settings);
};

} // namespace engine
