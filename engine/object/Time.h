#pragma once
// Frame time as the game reads it. Scaled values follow the time scale; long frames are not clamped.
namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game time since start-up: the sum of scaled frame deltas.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    // Read from the clock at the moment of the call.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();

private:
    friend class Runtime;
    static void BeginFrame(double unscaledDelta);
    static void Reset();
};

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Set once the application starts shutting down.
    static bool isQuitting();
    // Asks the runtime to stop after the current frame.
    static void Quit();
    static bool quitRequested();

private:
    friend class Runtime;
    static void Reset();
    static void MarkQuitting();
};

} // namespace engine
