/*
 * Holds the screen's values in one shared state that the getters read and the setters change in
 * place. SetSize keeps the safe area equal to the full screen until SetSafeArea marks it as
 * custom; Reset clears that mark along with the rest.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
    bool fullScreen = true;
    bool customSafeArea = false;
    Rect safeArea{0, 0, static_cast<float>(Screen::DEFAULT_WIDTH), static_cast<float>(Screen::DEFAULT_HEIGHT)};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
bool Screen::fullScreen() { return State().fullScreen; }
Rect Screen::safeArea() { return State().safeArea; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("Screen size ignored, it must be positive: " + std::to_string(width) + " x " +
                          std::to_string(height));
        return;
    }
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    if (!s.customSafeArea) s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // A non-positive size is logged and dropped there, but the full-screen flag below is still
    // set.
    SetSize(width, height);
    State().fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi) { State().dpi = std::max(dpi, 0.0f); }

void Screen::SetSafeArea(Rect area) {
    ScreenState& s = State();
    s.safeArea = area;
    // From here on size changes leave the area alone until Reset, even if it equals the whole
    // screen now.
    s.customSafeArea = true;
}

void Screen::Reset() { State() = ScreenState{}; }

} // namespace engine
