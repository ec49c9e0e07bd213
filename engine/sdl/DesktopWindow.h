#pragma once
// The game's window: portrait, resizable, the game's 9:16 screen letterboxed inside it and
// drawn at the display's own pixels (sharp on dense screens). It feeds the pointer and key input,
// captures the mouse while a button is held (the release is heard outside the window too),
// pauses the application while it is out of focus or minimised, and asks the application to
// quit when closed.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/WindowInput.h"
#include "engine/sdl/WindowPause.h"

namespace engine {

struct WindowSettings {
    std::string title = "glimmerfall";
    // Window size in points; 0 fits a 9:16 window to most of the display's height.
    int width = 0, height = 0;
};

class DesktopWindow {
public:
    // Whether a window can be opened here: a display is named and SDL's video starts (and stays
    // started for the window).
    static bool DisplayAvailable();
    // The window, or null with `error` set.
    static std::unique_ptr<DesktopWindow> Open(const WindowSettings& settings, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SceneDrawer& drawer() { return *drawer_; }
    // The game's screen within the renderer's pixels.
    SDL_Rect screenArea() const { return screen_; }

    // Handles every waiting event: input, resizes, closing.
    void PollEvents();
    void HandleEvent(const SDL_Event& event);
    // Draws the scene into the back buffer; Present shows it.
    void Draw();
    // The drawn frame as a PNG (call between Draw and Present).
    bool Screenshot(const std::string& path);
    void Present();

private:
    DesktopWindow() = default;
    void UpdateLayout();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
    WindowInput input_;
    WindowPause pause_;
    SDL_Rect screen_{0, 0, 1, 1};
};

} // namespace engine
