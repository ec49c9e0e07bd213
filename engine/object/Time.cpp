/*
 * Keeps the frame clock and the application flags in two file-level structs behind static
 * accessors. BeginFrame advances the clock by one frame; the frame times then hold still until the
 * next BeginFrame or Reset, while the realtime pair reads Runtime's clock at each call.
 */
#include "engine/object/Time.h"

#include "engine/object/Runtime.h"

namespace engine {
namespace {

struct TimeState {
    double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, startReal = 0;
    float scale = 1.0f;
    long frame = 0;
};
TimeState g_time;

struct AppState {
    int targetFrameRate = -1;
    bool quitting = false;
    bool quitRequested = false;
};
AppState g_app;

} // namespace

float Time::deltaTime() { return static_cast<float>(g_time.delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(g_time.unscaledDelta); }
float Time::time() { return static_cast<float>(g_time.time); }
double Time::timeAsDouble() { return g_time.time; }
float Time::unscaledTime() { return static_cast<float>(g_time.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() { return Runtime::clock().Now() - g_time.startReal; }
float Time::timeScale() { return g_time.scale; }
// A negative scale becomes 0, which halts game time. The current delta stays as it is; the new
// scale counts from the next BeginFrame.
void Time::SetTimeScale(float scale) { g_time.scale = scale < 0.0f ? 0.0f : scale; }
long Time::frameCount() { return g_time.frame; }

void Time::BeginFrame(double unscaledDelta) {
    g_time.unscaledDelta = unscaledDelta;
    // The scaled delta is the float product, as the engine computes it.
    g_time.delta = static_cast<float>(unscaledDelta) * g_time.scale;
    // A frame of 0.02 s at scale 0.5 adds about 0.01 here and the full 0.02 to unscaledTime.
    g_time.time += g_time.delta;
    g_time.unscaledTime += unscaledDelta;
    ++g_time.frame;
}

void Time::Reset() {
    g_time = TimeState{};
    // Taken after the wipe, which sets startReal to 0.
    g_time.startReal = Runtime::clock().Now();
}

int Application::targetFrameRate() { return g_app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_app.targetFrameRate = fps; }
bool Application::isQuitting() { return g_app.quitting; }
void Application::Quit() { g_app.quitRequested = true; }
bool Application::quitRequested() { return g_app.quitRequested; }
void Application::Reset() { g_app = AppState{}; }
void Application::MarkQuitting() { g_app.quitting = true; }

} // namespace engine
