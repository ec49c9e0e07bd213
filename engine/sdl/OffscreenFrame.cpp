#include "engine/sdl/OffscreenFrame.h"

#include "engine/log/Debug.h"
#include "engine/sdl/Screenshot.h"

namespace engine {

OffscreenFrame::OffscreenFrame(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogError(std::string("Offscreen drawing could not start: ") + SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer_);
}

OffscreenFrame::~OffscreenFrame() {
    drawer_.reset(); // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenFrame::Draw() {
    if (!drawer_) return;
    drawer_->Draw(SDL_Rect{0, 0, width_, height_});
    SDL_RenderFlush(renderer_);
}

Rgba8 OffscreenFrame::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool OffscreenFrame::SavePng(const std::string& path) const { return engine::SavePng(surface_, path); }

} // namespace engine
