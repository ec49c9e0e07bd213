#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

} // namespace

SDL_Color ToSdlColor(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

void Painter::BeginTarget(SDL_Texture* target, SDL_Rect viewport) {
    SDL_SetRenderTarget(renderer_, target);
    // A new target resets the viewport, so it is set after.
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, nullptr);
    viewport_ = viewport;
}

void Painter::Clear(Rect area, Color color) {
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{area.x, static_cast<float>(viewport_.h) - area.yMax(), area.width, area.height};
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
}

void Painter::Clip(Rect area) {
    const SDL_Rect r{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(viewport_.h - area.yMax())),
                     static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::NoClip() { SDL_RenderSetClipRect(renderer_, nullptr); }

void Painter::Quad(const TextureRegion& region, const Vector2 corners[4], Color tint) {
    if (tint.a <= 0.0f || !region.texture) return;
    const SDL_Color c = ToSdlColor(tint);
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToSdl(corners[i]);
    ++drawCalls_;
    // Not turned: bottom edge and top edge level, sides upright.
    if (Near(p[0].y, p[1].y) && Near(p[2].y, p[3].y) && Near(p[0].x, p[3].x) && Near(p[1].x, p[2].x)) {
        // The software renderer cuts the position and the size down to whole pixels apart, so
        // pieces that meet between pixels would leave a gap; each edge is rounded on its own
        // instead, and neighbours share theirs.
        const float x0 = std::round(std::min(p[0].x, p[1].x)), x1 = std::round(std::max(p[0].x, p[1].x));
        const float y0 = std::round(std::min(p[0].y, p[3].y)), y1 = std::round(std::max(p[0].y, p[3].y));
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        const SDL_Rect src{static_cast<int>(std::lround(region.source.x)), static_cast<int>(std::lround(region.source.y)),
                           std::max(1, static_cast<int>(std::lround(region.source.w))),
                           std::max(1, static_cast<int>(std::lround(region.source.h)))};
        int flip = SDL_FLIP_NONE;
        if (p[1].x < p[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (p[0].y < p[3].y) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(region.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(region.texture, c.a);
        // The plain copy is the software renderer's fast path; flips need the general one.
        if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, region.texture, &src, &dst);
        else SDL_RenderCopyExF(renderer_, region.texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const float u0 = region.source.x / static_cast<float>(region.width);
    const float u1 = (region.source.x + region.source.w) / static_cast<float>(region.width);
    const float v0 = region.source.y / static_cast<float>(region.height);
    const float v1 = (region.source.y + region.source.h) / static_cast<float>(region.height);
    const SDL_Vertex v[4] = {{p[0], c, {u0, v1}}, {p[1], c, {u1, v1}}, {p[2], c, {u1, v0}}, {p[3], c, {u0, v0}}};
    static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(region.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(region.texture, 255);
    SDL_RenderGeometry(renderer_, region.texture, v, 4, INDICES, 6);
}

void Painter::Polygon(const TextureRegion& region, const std::vector<Vector2>& points, const std::vector<Vector2>& uv,
                      Color tint) {
    if (tint.a <= 0.0f || points.size() < 3 || uv.size() != points.size() || !region.texture) return;
    const SDL_Color c = ToSdlColor(tint);
    const float w = static_cast<float>(region.width), h = static_cast<float>(region.height);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const float u = (region.source.x + uv[i].x * region.source.w) / w;
        const float t = (region.source.y + (1.0f - uv[i].y) * region.source.h) / h;
        v.push_back({ToSdl(points[i]), c, {u, t}});
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_SetTextureColorMod(region.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(region.texture, 255);
    SDL_RenderGeometry(renderer_, region.texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls_;
}

} // namespace engine
