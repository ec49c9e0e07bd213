#pragma once
// The device screen as the game reads it: size in pixels, dots per inch and the safe area. The
// window backend (or a test) sets it; headless runs start on a portrait 1080 x 1920 screen.
#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    // Pixels free of notches and rounded corners; the whole screen unless set otherwise.
    static Rect safeArea();

    // The device or window changed size. A safe area that was the whole screen follows it.
    static void SetSize(int width, int height);
    // The game asks for a resolution; headless it takes effect at once.
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    // Back to the headless defaults.
    static void Reset();

    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
    static constexpr float DEFAULT_DPI = 160.0f;
};

} // namespace engine
