#pragma once
// Drawing calls on one SDL renderer target, in the engine's terms: points in target pixels from
// the bottom-left corner, colours as floats. Axis-aligned quads go through the renderer's copy
// (fast in the software renderer); turned ones and polygons through its triangle geometry.
#include <vector>

#include <SDL.h>

#include "engine/math/Rect.h"

namespace engine {

struct TextureRegion {
    SDL_Texture* texture = nullptr; // null: a solid colour
    int width = 0, height = 0;      // of the whole texture
    SDL_FRect source{};             // in texture pixels, from the top-left corner
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }

    // Draws into `target` (null: the window or surface) within `viewport` (top-left origin,
    // in the target's pixels), which becomes the area the engine's coordinates cover.
    void BeginTarget(SDL_Texture* target, SDL_Rect viewport);
    int width() const { return viewport_.w; }
    int height() const { return viewport_.h; }

    // Fills an area (bottom-left origin) with a colour, replacing what was there.
    void Clear(Rect area, Color color);
    // Keeps drawing inside this area until cleared with NoClip.
    void Clip(Rect area);
    void NoClip();

    // The region stretched over four corners: bottom left, bottom right, top right, top left of
    // the picture, wherever they land.
    void Quad(const TextureRegion& region, const Vector2 corners[4], Color tint);
    // A convex polygon; `uv` gives each point's place in the region (0..1, from its bottom left).
    void Polygon(const TextureRegion& region, const std::vector<Vector2>& points, const std::vector<Vector2>& uv,
                 Color tint);

    // Drawing calls made since the last count (for the benchmark and tests).
    long drawCalls() const { return drawCalls_; }

private:
    SDL_FPoint ToSdl(Vector2 p) const { return {p.x, static_cast<float>(viewport_.h) - p.y}; }

    SDL_Renderer* renderer_;
    SDL_Rect viewport_{};
    long drawCalls_ = 0;
};

SDL_Color ToSdlColor(Color c);

} // namespace engine
