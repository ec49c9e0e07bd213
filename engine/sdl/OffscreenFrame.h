#pragma once
// Drawing without a display: SDL's software renderer into a surface of the screen's size.
// Headless screenshots and the screenshot tests draw here.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/art/Pixmap.h"
#include "engine/sdl/SceneDrawer.h"

namespace engine {

class OffscreenFrame {
public:
    // A surface of this size; ok() tells whether it could be made (the reason is logged).
    OffscreenFrame(int width, int height);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    bool ok() const { return drawer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    SceneDrawer& drawer() { return *drawer_; }

    // Draws the scene as it is now.
    void Draw();
    // (x, y) from the top-left corner, as an image viewer counts.
    Rgba8 PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
};

} // namespace engine
