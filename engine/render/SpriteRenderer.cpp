/*
 * Works out the rect a sprite covers around its pivot and uses it for both the world box and the
 * drawn pieces, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    // Other modes, and a null sprite, keep the size already set.
    if (sprite_ && drawMode_ == SpriteDrawMode::Simple) {
        Vector3 s = sprite_->bounds().size();
        size_ = {s.x, s.y};
    }
}

void SpriteRenderer::SetSize(Vector2 size) { size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

Rect SpriteRenderer::localRect() const {
    if (!sprite_) return {};
    Vector2 size = size_;
    if (drawMode_ == SpriteDrawMode::Simple) {
        Vector3 s = sprite_->bounds().size();
        size = {s.x, s.y};
    }
    Vector2 pivot = sprite_->normalizedPivot();
    // With width 4 and pivot 0.25 the rect spans -1 to 3; flipped, the pivot becomes 0.75 and it
    // spans -3 to 1.
    if (flipX_) pivot.x = 1.0f - pivot.x;
    if (flipY_) pivot.y = 1.0f - pivot.y;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::bounds() const { return WorldBoundsOf(localRect()); }

std::vector<SpritePiece> SpriteRenderer::Pieces() const {
    if (!sprite_) return {};
    return BuildSpritePieces(*sprite_, drawMode_, localRect(), sprite_->pixelsPerUnit());
}

} // namespace engine
