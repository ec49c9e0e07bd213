#pragma once
// Drawing calls on one SDL renderer target, in the engine's terms: points in target pixels from
// the bottom-left corner, colours as floats. Axis-aligned quads become copies into whole-pixel
// rects (the software renderer's fast path, unscaled when the texture has the drawn size);
// turned ones and polygons become triangles. Calls can be recorded instead of drawn, to be
// played later (the cached layer of a camera), and on a renderer with a graphics card a run of
// copies of one texture goes out as one geometry call.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/math/Rect.h"

namespace engine {

struct TextureRegion {
    SDL_Texture* texture = nullptr; // null: a solid colour
    int width = 0, height = 0;      // of the whole texture
    SDL_FRect source{};             // in texture pixels, from the top-left corner
};

// One drawing call: a copy of a texture rect into an upright pixel rect, or a fan of triangles.
struct DrawCommand {
    enum class Kind : uint8_t { Copy, Triangles };
    Kind kind = Kind::Copy;
    // Its texture's pixels change without the command changing (a render texture's).
    bool live = false;
    uint8_t flip = SDL_FLIP_NONE;
    SDL_Texture* texture = nullptr;
    SDL_Color tint{};
    SDL_Rect source{}, target{};               // copies
    uint32_t firstVertex = 0, vertexCount = 0; // triangles, in the recording's vertices
    bool clipped = false;                      // drawn only inside `clip` (a mask, the camera's area)
    SDL_Rect clip{};
    SDL_Rect bounds{};                         // every pixel it may touch, top-left origin, clip included

    bool SameAs(const DrawCommand& other, const SDL_Vertex* vertices, const SDL_Vertex* otherVertices) const;
    uint64_t Hash(const SDL_Vertex* vertices) const;
};

struct DrawRecording {
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    void Clear() {
        commands.clear();
        vertices.clear();
    }
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // SDL's software renderer: copies are its fast path, geometry is not.
    bool software() const { return !batching_; }

    // Draws into `target` (null: the window or surface) within `viewport` (top-left origin,
    // in the target's pixels), which becomes the area the engine's coordinates cover.
    void BeginTarget(SDL_Texture* target, SDL_Rect viewport);
    int width() const { return viewport_.w; }
    int height() const { return viewport_.h; }

    // Fills an area (bottom-left origin) with a colour, replacing what was there.
    void Clear(Rect area, Color color);
    // Keeps drawing inside this area until cleared with NoClip; recorded calls keep the area
    // they were made under.
    void Clip(Rect area);
    void NoClip();

    // The region stretched over four corners: bottom left, bottom right, top right, top left of
    // the picture, wherever they land.
    void Quad(const TextureRegion& region, const Vector2 corners[4], Color tint, bool live = false);
    // A convex polygon; `uv` gives each point's place in the region (0..1, from its bottom left).
    void Polygon(const TextureRegion& region, const std::vector<Vector2>& points, const std::vector<Vector2>& uv,
                 Color tint);

    // Whole pixels a quad over these corners covers: the rect a copy fills when it is upright,
    // else the lengths of its sides. A texture of this size is drawn unscaled.
    static SDL_Point DrawnSize(const Vector2 corners[4]);

    // From now on calls are added to `into` instead of drawn (null: drawn again).
    void Record(DrawRecording* into);
    // Draws recorded calls, each inside the area it was recorded under; with `only`, just those
    // touching it, and only inside it.
    void Play(const DrawRecording& recording, const SDL_Rect* only = nullptr);
    // Sends out a pending run of copies; before anything else draws on the renderer.
    void Flush();

    // Drawing calls made since the last count (for the benchmark and tests).
    long drawCalls() const { return drawCalls_; }

private:
    SDL_FPoint ToSdl(Vector2 p) const { return {p.x, static_cast<float>(viewport_.h) - p.y}; }
    void Submit(DrawCommand command, const SDL_Vertex* vertices);
    void Execute(const DrawCommand& command, const SDL_Vertex* vertices);
    void Batch(const DrawCommand& command);
    void SetSdlClip(bool on, const SDL_Rect& r);

    SDL_Renderer* renderer_;
    bool batching_ = false; // a renderer for which one geometry call beats many copies
    SDL_Rect viewport_{};
    long drawCalls_ = 0;
    DrawRecording* recording_ = nullptr;
    bool clipped_ = false; // the area set by Clip, in the viewport's pixels
    SDL_Rect clip_{};
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<int> fan_;
};

SDL_Color ToSdlColor(Color c);

} // namespace engine
