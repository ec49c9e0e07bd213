/*
 * Draws the scene in software into a surface in memory, from which single pixels or a PNG can be
 * taken.
 */
#include "engine/sdl/OffscreenFrame.h"

#include <cstring>

#include "engine/log/Debug.h"
#include "engine/sdl/Screenshot.h"

namespace engine {

OffscreenFrame::OffscreenFrame(int width, int height) : width_(width), height_(height) {
    // The format SDL's blitters are written for: copies into it take the fast paths.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers a failed surface too, since renderer_ then stays null; drawer_ is left null for ok()
    // and Draw to test.
    if (!renderer_) {
        Debug::LogError(std::string("Offscreen drawing could not start: ") + SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer_);
}

OffscreenFrame::~OffscreenFrame() {
    drawer_.reset(); // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenFrame::Draw() {
    if (!drawer_) return;
    drawer_->Draw(SDL_Rect{0, 0, width_, height_});
    // SDL may still hold queued drawing; PixelAt and SavePng read the surface directly.
    SDL_RenderFlush(renderer_);
}

Rgba8 OffscreenFrame::PixelAt(int x, int y) const {
    // A point outside the picture gives a default Rgba8.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    Uint32 pixel = 0;
    // Rows are pitch bytes apart: with a pitch of 400, pixel (3, 2) starts at byte 812.
    std::memcpy(&pixel, static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4, sizeof(pixel));
    Rgba8 c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenFrame::SavePng(const std::string& path) const { return engine::SavePng(surface_, path); }

} // namespace engine
