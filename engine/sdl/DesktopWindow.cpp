/*
 * Opens an SDL window with a renderer, fits the game's screen inside it and passes SDL's events to
 * the pause handling, the input or the application. Open creates the window, renderer and drawer
 * in that order, and the destructor takes them down in reverse. UpdateLayout works out screen_,
 * the rectangle that drawing, screenshots and the input mapping share, and runs again whenever the
 * window's size changes. A frame goes through PollEvents, Draw, Screenshot if one is wanted, then
 * Present.
 */
#include "engine/sdl/DesktopWindow.h"

#include <cstdlib>
#include <cstring>

#include "engine/device/UrlOpener.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Screenshot.h"

namespace engine {
namespace {

// A variable set to an empty string counts as not set.
bool Named(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

} // namespace

bool DesktopWindow::DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreenDriver = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    if (offscreenDriver) return false;
    // A driver named in SDL_VIDEODRIVER is enough to go on to SDL's own start, even with neither
    // display variable set.
    if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY") && !Named("SDL_VIDEODRIVER")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Left started for the window that follows (a second start of the video system costs as
    // much as the first); SDL_Quit ends it.
    return true;
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowSettings& settings, std::string& error) {
    // SDL reads this hint as each texture is made, so it is set before any exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Read when a renderer is created, so it has to come before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL counts the starts of a subsystem: after DisplayAvailable this only raises the count.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the video system could not start: ") + SDL_GetError();
        return nullptr;
    }
    int w = settings.width, h = settings.height;
    // One side missing discards both. A usable height of 1000 gives 850 by 478; without display
    // bounds the window is 540 by 960.
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        h = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? usable.h * 85 / 100 : 960;
        w = h * 9 / 16;
    }
    // Owned from here on, so a failed step below destroys the window already opened through the
    // destructor.
    std::unique_ptr<DesktopWindow> win(new DesktopWindow());
    win->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win->window_) {
        error = std::string("the window could not open: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(win->window_, 180, 320);
    win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!win->renderer_) {
        Debug::LogWarning(std::string("No accelerated drawing (") + SDL_GetError() + "); drawing in software");
        win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!win->renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    win->drawer_ = std::make_unique<SceneDrawer>(win->renderer_);
    // Needs both the window and the renderer, and must run before the first event so the input has
    // a layout to map with.
    win->UpdateLayout();
    UrlOpener::SetHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    return win;
}

DesktopWindow::~DesktopWindow() {
    // The handler is set through a static call and would outlive this window.
    UrlOpener::SetHandler(nullptr);
    drawer_.reset(); // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || renderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::UpdateLayout() {
    // ww and wh are in window points, ow and oh in renderer pixels; they differ on dense displays.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    screen_ = Letterbox(ow, oh);
    input_.SetLayout(ww, wh, ow, oh, screen_);
    Screen::SetSize(screen_.w, screen_.h);
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // Scaled from points to pixels: 110 dpi with 400 points shown on 800 pixels gives 220. With no
    // usable figure from SDL, SetDpi isn't called.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f && ww > 0)
        Screen::SetDpi(dpi * static_cast<float>(ow) / static_cast<float>(ww));
}

void DesktopWindow::HandleEvent(const SDL_Event& e) {
    // Comes first because the input may claim the event and return early.
    pause_.Handle(e);
    if (input_.Handle(e)) {
        // While a button is held the window keeps the mouse, so the release always arrives.
        if (e.type == SDL_MOUSEBUTTONDOWN) SDL_CaptureMouse(SDL_TRUE);
        // With two buttons down, letting go of one keeps the capture until the other is released.
        if (e.type == SDL_MOUSEBUTTONUP && !input_.anyHeld()) SDL_CaptureMouse(SDL_FALSE);
        return;
    }
    switch (e.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateLayout(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The input has let go of what was held; nothing is left to keep the mouse for.
            SDL_CaptureMouse(SDL_FALSE);
            break;
        default: break;
        }
        break;
    default: break;
    }
}

void DesktopWindow::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void DesktopWindow::Draw() { drawer_->Draw(screen_); }

bool DesktopWindow::Screenshot(const std::string& path) {
    // Back to the whole output, in whose pixels screen_ is given.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_Surface* pixels = ReadPixels(renderer_, screen_);
    const bool ok = SavePng(pixels, path);
    if (pixels) SDL_FreeSurface(pixels);
    return ok;
}

void DesktopWindow::Present() { SDL_RenderPresent(renderer_); }

} // namespace engine
