#pragma once
// The desktop side of the game program: the window and offscreen screenshots.
#include "app/Options.h"

namespace app {

// Applies the drawing settings of the command line (the font folder).
void ApplyDesktopSettings(const Options& options);
// Whether the game can open its window here; when not, says so and the caller runs headless.
bool WindowAvailable();
// Runs the loaded scene in the window until it is closed (or for --frames), with sound;
// writes the last frame as a PNG when --screenshot is given. Returns the exit status.
int RunWindow(const Options& options);
// Headless: draws one more frame offscreen and writes it as the PNG of --screenshot (when
// given). False when it could not be written.
bool WriteHeadlessScreenshot(const Options& options);

} // namespace app
