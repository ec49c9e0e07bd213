/*
 * Turns textured quads and polygons into SDL drawing, either at once or by way of a recording.
 * Quad and Polygon build a DrawCommand, and Submit finds its bounds and then stores it in the
 * recording or hands it to Execute; Play later sends stored commands through that same Execute. On
 * accelerated renderers, unflipped copies from one texture gather in a batch. Whatever changes the
 * target, clip or texture state, or draws another way, therefore has to call Flush first to keep
 * the order.
 */
#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Corners 0 and 1 share one horizontal edge, 2 and 3 the other. Mirrored quads pass; one turned by
// 90 degrees doesn't, as its first edge is then vertical.
bool Upright(const Vector2 c[4]) {
    return Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

uint64_t MixRect(uint64_t h, const SDL_Rect& r) {
    // Each half is cast to 32 bits unsigned before widening; otherwise the sign bits of a negative
    // x would overwrite y.
    h = Mix(h, static_cast<uint32_t>(r.x) | (static_cast<uint64_t>(static_cast<uint32_t>(r.y)) << 32));
    return Mix(h, static_cast<uint32_t>(r.w) | (static_cast<uint64_t>(static_cast<uint32_t>(r.h)) << 32));
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that can't be queried counts as software, which leaves batching off.
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SDL_Color ToSdlColor(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Each command reads its vertices from its own recording's array, so equal calls match wherever
// their vertices lie. The bounds aren't compared because Submit derives them from fields that are.
bool DrawCommand::SameAs(const DrawCommand& o, const SDL_Vertex* vertices, const SDL_Vertex* otherVertices) const {
    if (kind != o.kind || texture != o.texture || live != o.live || !SameColor(tint, o.tint) || clipped != o.clipped ||
        (clipped && !SameRect(clip, o.clip)))
        return false;
    if (kind == Kind::Copy) return flip == o.flip && SameRect(source, o.source) && SameRect(target, o.target);
    // Byte for byte, so a change in colour or texture coordinates alone counts as well.
    return vertexCount == o.vertexCount &&
           std::memcmp(vertices + firstVertex, otherVertices + o.firstVertex, sizeof(SDL_Vertex) * vertexCount) == 0;
}

// Commands that are equal by SameAs hash alike, but not the reverse: live and the vertices'
// texture coordinates are left out, so a match has to be confirmed with SameAs.
uint64_t DrawCommand::Hash(const SDL_Vertex* vertices) const {
    uint64_t h = 0xcbf29ce484222325ull;
    h = Mix(h, reinterpret_cast<uintptr_t>(texture));
    h = Mix(h, static_cast<uint64_t>(kind) | (static_cast<uint64_t>(flip) << 8) |
                   (static_cast<uint64_t>(tint.r) << 16) | (static_cast<uint64_t>(tint.g) << 24) |
                   (static_cast<uint64_t>(tint.b) << 32) | (static_cast<uint64_t>(tint.a) << 40));
    if (clipped) h = MixRect(h, clip);
    if (kind == Kind::Copy) return MixRect(MixRect(h, source), target);
    for (uint32_t i = 0; i < vertexCount; ++i) {
        uint64_t bits = 0;
        // A position is two floats, which fill the 64 bits exactly.
        std::memcpy(&bits, &vertices[firstVertex + i].position, sizeof(bits));
        h = Mix(h, bits);
    }
    return h;
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), batching_(!IsSoftware(renderer)) {}

void Painter::BeginTarget(SDL_Texture* target, SDL_Rect viewport) {
    // What is batched still belongs to the old target.
    Flush();
    SDL_SetRenderTarget(renderer_, target);
    // A new target resets the viewport, so it is set after.
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, nullptr);
    viewport_ = viewport;
}

void Painter::Clear(Rect area, Color color) {
    Flush();
    const SDL_Color c = ToSdlColor(color);
    // Without blending the colour replaces what is there, alpha included; blending is put back
    // below.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // y is turned over, from up to SDL's down: in a viewport 100 high, an area from 10 to 30
    // starts at row 70.
    const SDL_FRect r{area.x, static_cast<float>(viewport_.h) - area.yMax(), area.width, area.height};
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
}

void Painter::SetSdlClip(bool on, const SDL_Rect& r) {
    // Batched copies must be drawn under the clip they were submitted with.
    Flush();
    SDL_RenderSetClipRect(renderer_, on ? &r : nullptr);
}

void Painter::Clip(Rect area) {
    clipped_ = true;
    clip_ = {static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(viewport_.h - area.yMax())),
             static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))};
    // While recording, the clip is only remembered: Submit stores it with each command and Play
    // sets it.
    if (!recording_) SetSdlClip(true, clip_);
}

void Painter::NoClip() {
    clipped_ = false;
    if (!recording_) SetSdlClip(false, clip_);
}

SDL_Point Painter::DrawnSize(const Vector2 c[4]) {
    if (Upright(c)) {
        const float w = std::fabs(c[1].x - c[0].x), h = std::fabs(c[3].y - c[0].y);
        return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    }
    // Edge lengths don't depend on the angle: a 30 by 40 quad turned by 90 degrees still gives 30
    // by 40.
    return {static_cast<int>(std::lround((c[1] - c[0]).magnitude())),
            static_cast<int>(std::lround((c[3] - c[0]).magnitude()))};
}

void Painter::Quad(const TextureRegion& region, const Vector2 corners[4], Color tint, bool live) {
    if (tint.a <= 0.0f || !region.texture) return;
    DrawCommand cmd;
    cmd.texture = region.texture;
    cmd.tint = ToSdlColor(tint);
    cmd.live = live;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToSdl(corners[i]);
    if (Upright(corners)) {
        // The software renderer cuts the position and the size down to whole pixels apart, so
        // pieces that meet between pixels would leave a gap; each edge is rounded on its own
        // instead, and neighbours share theirs. A copy meant at the texture's own size keeps it.
        const SDL_Rect src{static_cast<int>(std::lround(region.source.x)), static_cast<int>(std::lround(region.source.y)),
                           std::max(1, static_cast<int>(std::lround(region.source.w))),
                           std::max(1, static_cast<int>(std::lround(region.source.h)))};
        // In a mirrored quad corner 1 lies left of corner 0, so the edges are sorted here and the
        // mirroring goes into flip below.
        const float left = std::min(p[0].x, p[1].x), right = std::max(p[0].x, p[1].x);
        const float top = std::min(p[0].y, p[3].y), bottom = std::max(p[0].y, p[3].y);
        const int x0 = static_cast<int>(std::lround(left)), y0 = static_cast<int>(std::lround(top));
        int x1 = static_cast<int>(std::lround(right)), y1 = static_cast<int>(std::lround(bottom));
        // For a source 10 wide drawn from 0.4 to 10.6, the edges round to 0 and 11; the width
        // rounds to 10, so the right edge becomes 10.
        if (std::lround(right - left) == src.w) x1 = x0 + src.w;
        if (std::lround(bottom - top) == src.h) y1 = y0 + src.h;
        // Too thin to reach a pixel: edges at 3.1 and 3.4 both round to 3.
        if (x1 <= x0 || y1 <= y0) return;
        int flip = SDL_FLIP_NONE;
        if (p[1].x < p[0].x) flip |= SDL_FLIP_HORIZONTAL;
        // SDL's y grows downwards, so corner 0, the bottom one, normally has the larger y.
        if (p[0].y < p[3].y) flip |= SDL_FLIP_VERTICAL;
        cmd.kind = DrawCommand::Kind::Copy;
        cmd.flip = static_cast<uint8_t>(flip);
        cmd.source = src;
        cmd.target = cmd.bounds = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        Submit(cmd, nullptr);
        return;
    }
    // SDL refuses a whole call for a coordinate a rounding error past the texture's edge.
    const float u0 = Unit(region.source.x / static_cast<float>(region.width));
    const float u1 = Unit((region.source.x + region.source.w) / static_cast<float>(region.width));
    const float v0 = Unit(region.source.y / static_cast<float>(region.height));
    const float v1 = Unit((region.source.y + region.source.h) / static_cast<float>(region.height));
    const SDL_Color c = cmd.tint;
    // Corners 0 and 1 are the bottom ones and take v1, the region's lower edge, as texture rows
    // count from the top.
    const SDL_Vertex v[4] = {{p[0], c, {u0, v1}}, {p[1], c, {u1, v1}}, {p[2], c, {u1, v0}}, {p[3], c, {u0, v0}}};
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.vertexCount = 4;
    Submit(cmd, v);
}

void Painter::Polygon(const TextureRegion& region, const std::vector<Vector2>& points, const std::vector<Vector2>& uv,
                      Color tint) {
    // Needs at least a triangle and one uv for each point.
    if (tint.a <= 0.0f || points.size() < 3 || uv.size() != points.size() || !region.texture) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.texture = region.texture;
    cmd.tint = ToSdlColor(tint);
    const float w = static_cast<float>(region.width), h = static_cast<float>(region.height);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const float u = Unit((region.source.x + uv[i].x * region.source.w) / w);
        // uv.y grows upwards, texture rows downwards: a region at row 10, 20 high, with uv.y 0.25
        // gives row 25, or 0.25 in a texture 100 high.
        const float t = Unit((region.source.y + (1.0f - uv[i].y) * region.source.h) / h);
        v.push_back({ToSdl(points[i]), cmd.tint, {u, t}});
    }
    cmd.vertexCount = static_cast<uint32_t>(v.size());
    Submit(cmd, v.data());
}

void Painter::Submit(DrawCommand cmd, const SDL_Vertex* vertices) {
    if (cmd.kind == DrawCommand::Kind::Triangles) {
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (uint32_t i = 1; i < cmd.vertexCount; ++i) {
            x0 = std::min(x0, vertices[i].position.x);
            x1 = std::max(x1, vertices[i].position.x);
            y0 = std::min(y0, vertices[i].position.y);
            y1 = std::max(y1, vertices[i].position.y);
        }
        // A pixel on the edge is touched by the smoothing too.
        const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
        // Points from 2.3 to 5.6 across give left 1 and width 6, covering pixels 1 to 6.
        cmd.bounds = {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
    }
    if (recording_) {
        if (clipped_) {
            cmd.clipped = true;
            cmd.clip = clip_;
            // Bounds are cut to the clip, so they cover only pixels the command can change when
            // played.
            if (!SDL_IntersectRect(&cmd.bounds, &clip_, &cmd.bounds)) return; // nothing of it shows
        }
        if (cmd.kind == DrawCommand::Kind::Triangles) {
            // An index rather than a pointer, since the array moves as it grows.
            cmd.firstVertex = static_cast<uint32_t>(recording_->vertices.size());
            recording_->vertices.insert(recording_->vertices.end(), vertices, vertices + cmd.vertexCount);
        }
        recording_->commands.push_back(cmd);
        return;
    }
    // Drawn straight from the caller's array, which starts with this command's own vertices.
    cmd.firstVertex = 0;
    Execute(cmd, vertices);
}

void Painter::Execute(const DrawCommand& cmd, const SDL_Vertex* vertices) {
    // Counts commands, so batched copies add one each even though they share an SDL call.
    ++drawCalls_;
    if (cmd.kind == DrawCommand::Kind::Copy) {
        if (batching_ && cmd.flip == SDL_FLIP_NONE) {
            Batch(cmd);
            return;
        }
        Flush();
        // Colour and alpha are kept by the texture, not the copy, so each copy sets its own.
        SDL_SetTextureColorMod(cmd.texture, cmd.tint.r, cmd.tint.g, cmd.tint.b);
        SDL_SetTextureAlphaMod(cmd.texture, cmd.tint.a);
        // The plain copy is the software renderer's fast path; flips need the general one.
        if (cmd.flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, cmd.texture, &cmd.source, &cmd.target);
        else SDL_RenderCopyEx(renderer_, cmd.texture, &cmd.source, &cmd.target, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(cmd.flip));
        return;
    }
    Flush();
    fan_.clear();
    // Triangles fan out from point 0: five points give (0,1,2), (0,2,3) and (0,3,4). The outline
    // fills properly when point 0 can see all of it, as in a convex shape.
    for (uint32_t i = 1; i + 1 < cmd.vertexCount; ++i) fan_.insert(fan_.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    // The tint is in the vertices already; a value left by an earlier copy would be multiplied in
    // again.
    SDL_SetTextureColorMod(cmd.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(cmd.texture, 255);
    SDL_RenderGeometry(renderer_, cmd.texture, vertices + cmd.firstVertex, static_cast<int>(cmd.vertexCount), fan_.data(),
                       static_cast<int>(fan_.size()));
}

void Painter::Batch(const DrawCommand& cmd) {
    // A batch is one SDL call with one texture, so another texture ends it.
    if (cmd.texture != batchTexture_) Flush();
    batchTexture_ = cmd.texture;
    int w = 1, h = 1;
    // The source is in pixels while SDL's geometry takes shares of the texture's size.
    SDL_QueryTexture(cmd.texture, nullptr, nullptr, &w, &h);
    const float u0 = static_cast<float>(cmd.source.x) / static_cast<float>(w);
    const float u1 = static_cast<float>(cmd.source.x + cmd.source.w) / static_cast<float>(w);
    const float v0 = static_cast<float>(cmd.source.y) / static_cast<float>(h);
    const float v1 = static_cast<float>(cmd.source.y + cmd.source.h) / static_cast<float>(h);
    const float x0 = static_cast<float>(cmd.target.x), x1 = static_cast<float>(cmd.target.x + cmd.target.w);
    const float y0 = static_cast<float>(cmd.target.y), y1 = static_cast<float>(cmd.target.y + cmd.target.h);
    const int first = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), {SDL_Vertex{{x0, y0}, cmd.tint, {u0, v0}},
                                                 SDL_Vertex{{x1, y0}, cmd.tint, {u1, v0}},
                                                 SDL_Vertex{{x1, y1}, cmd.tint, {u1, v1}},
                                                 SDL_Vertex{{x0, y1}, cmd.tint, {u0, v1}}});
    // Two triangles per quad, counted from its first vertex: the second quad in a batch gets 4, 5,
    // 6 and 4, 6, 7.
    batchIndices_.insert(batchIndices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Flush() {
    // An empty batch costs nothing, so Flush can be called wherever the order might matter.
    if (batchVertices_.empty()) return;
    SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture_, 255);
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

void Painter::Record(DrawRecording* into) {
    // Copies batched so far were meant for the screen or target, not the recording. Null goes back
    // to drawing directly.
    Flush();
    recording_ = into;
}

// Tracks the clip SDL has in on and current and sets it only when a command needs another, because
// each change flushes the batch.
void Painter::Play(const DrawRecording& recording, const SDL_Rect* only) {
    bool on = clipped_;
    SDL_Rect current = clip_;
    for (const DrawCommand& cmd : recording.commands) {
        if (only && !SDL_HasIntersection(&cmd.bounds, only)) continue;
        SDL_Rect want = only ? *only : SDL_Rect{};
        // With only given, a clip is set for every command, so nothing is drawn again on pixels
        // outside that rect.
        const bool wantOn = cmd.clipped || only;
        // The two do meet: the bounds were cut to the clip when recorded, and they passed the test
        // against only above.
        if (cmd.clipped && only) SDL_IntersectRect(&cmd.clip, only, &want);
        else if (cmd.clipped) want = cmd.clip;
        if (wantOn != on || (wantOn && !SDL_RectEquals(&want, &current))) {
            SetSdlClip(wantOn, want);
            on = wantOn;
            current = want;
        }
        Execute(cmd, recording.vertices.data());
    }
    // The loop changed SDL's clip without touching clipped_ and clip_, so the painter's own clip
    // is put back.
    if (on != clipped_ || (on && !SDL_RectEquals(&current, &clip_))) SetSdlClip(clipped_, clip_);
}

} // namespace engine
