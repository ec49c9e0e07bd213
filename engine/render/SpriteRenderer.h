#pragma once
// A sprite drawn in the world: tint colour, flips, and a draw mode. Sliced and tiled sprites are
// drawn at a drawing size (local units) instead of the sprite's own.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const SpritePtr& sprite() const { return sprite_; }
    // In simple mode the drawing size follows the sprite, so a later switch to sliced starts there.
    void SetSprite(SpritePtr sprite);

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Drawing size of sliced and tiled sprites; simple ones are the sprite's size.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    // What is covered, in local units around the pivot (flips mirror it about the pivot).
    Rect localRect() const;
    Bounds bounds() const override;
    // The pieces in local units, for the backend.
    std::vector<SpritePiece> Pieces() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
};

} // namespace engine
