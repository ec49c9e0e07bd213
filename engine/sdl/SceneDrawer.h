#pragma once
// Draws the rendering and interface model onto an SDL renderer, in the engine's order: cameras
// that draw into render textures first, then the screen's cameras by depth (each its renderers
// and its camera and world canvases, by sorting layer, sorting order and distance), then the
// overlay canvases by sorting order. Interface trees draw parents before children, siblings in
// order; a nested canvas that overrides sorting draws as a tree of its own. A rect mask clips
// what lies under it, and graphics wholly outside the clip are not drawn at all.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/sdl/CachedLayer.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/RenderTargets.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextDrawer.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class Text;
class Transform;

class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer);

    // One frame. `screen` is where the game's screen lies on the renderer's own target (the
    // letterboxed part of a window); the rest is cleared black. Screen::SetSize must match it.
    void Draw(SDL_Rect screen);

    SpriteTextures& textures() { return textures_; }
    TextDrawer& text() { return text_; }
    RenderTargets& renderTargets() { return targets_; }
    long drawCalls() const { return painter_.drawCalls(); }

    // Whether cameras that ask for a cached layer get one (on by default); off draws everything
    // every frame, the picture a cached layer must match.
    void SetCaching(bool on);
    // The camera's cached layer as of the last frame, or null.
    const CachedLayer* LayerOf(const Camera& camera) const;

private:
    struct Mapping;
    void DrawCamera(Camera& camera, SDL_Rect screen);
    void DrawRenderer(Renderer& renderer, const Camera& camera);
    void DrawCanvas(Canvas& canvas, const Camera* camera);
    void VisitCanvas(Transform& t, const Canvas& batch, const Camera* camera);
    void DrawGraphic(Graphic& graphic, const Camera* camera);
    // A sprite's pieces (local units) drawn through `map`: one copy of a picture made at the size
    // it shows at when there is one, else piece by piece from a shared picture.
    void DrawSprite(const Sprite& sprite, const SpritePiece* pieces, size_t count, bool simple, const Mapping& map,
                    Color color, bool flipX, bool flipY, Rect mirrorBox);
    // `tint`, when given, replaces every run's colour (keeping its alpha): the outline's pass.
    void DrawTextBlock(const TextBlock& block, const Mapping& map, Vector2 topLeft, float unit, float alpha,
                       const Color* tint = nullptr);
    void DrawText(const Text& text, const Mapping& map, float alpha);
    // The clip in force: the innermost mask's, else the camera's area; none for overlays.
    std::optional<Rect> CurrentClip() const;
    void ApplyClip();

    // What a best-fit text was last drawn at, so the fitting runs again only on a change.
    struct FitMemo {
        std::string text;
        float width = 0, height = 0, pixelsPerUnit = 0;
        int min = 0, max = 0;
        int size = 0;
    };

    SDL_Renderer* renderer_;
    Painter painter_;
    SpriteTextures textures_;
    Fonts fonts_;
    TextDrawer text_;
    RenderTargets targets_;
    std::optional<Rect> baseClip_;
    std::vector<Rect> masks_;
    std::unordered_map<int, FitMemo> fits_;
    struct LayerSlot {
        std::unique_ptr<CachedLayer> layer;
        bool used = false;
    };
    std::map<int, LayerSlot> layers_; // by camera
    bool cachedLayers_ = true;

    static constexpr size_t MAX_COMPOSED_PIECES = 16;
};

} // namespace engine
