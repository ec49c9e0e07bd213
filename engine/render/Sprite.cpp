/*
 * Repairs a sprite's settings once, at construction, so that bounds can divide by pixels per unit
 * without checking it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {
namespace {

SpriteSettings Checked(SpriteSettings s) {
    auto fix = [&](float& v, const char* what) {
        // NaN fails this comparison too, so it is also replaced by 1.
        if (v > 0.0f) return;
        Debug::LogWarning("Sprite '" + s.name + "' has a non-positive " + what + "; 1 is used");
        v = 1.0f;
    };
    // The sizes are repaired before the borders, which are clamped against them.
    fix(s.pixelSize.x, "width");
    fix(s.pixelSize.y, "height");
    fix(s.pixelsPerUnit, "pixels per unit");
    auto clampBorder = [](float& a, float& b, float size) {
        a = std::max(a, 0.0f);
        b = std::max(b, 0.0f);
        if (a + b > size) {
            // Shrinks both borders in proportion: 60 and 90 on a 100 pixel side give k = 2/3, so
            // 40 and 60.
            float k = size / (a + b);
            a *= k;
            b *= k;
        }
    };
    clampBorder(s.border.left, s.border.right, s.pixelSize.x);
    clampBorder(s.border.bottom, s.border.top, s.pixelSize.y);
    return s;
}

} // namespace

Sprite::Sprite(SpriteSettings settings) : settings_(Checked(std::move(settings))) {}

std::shared_ptr<Sprite> Sprite::Create(SpriteSettings settings) { return std::make_shared<Sprite>(std::move(settings)); }

Bounds Sprite::bounds() const {
    Vector2 size = settings_.pixelSize / settings_.pixelsPerUnit;
    // The box is centred relative to the pivot: with pivot (0, 0) a 2 x 1 unit sprite has its
    // centre at (1, 0.5).
    Vector2 offset{(0.5f - settings_.pivot.x) * size.x, (0.5f - settings_.pivot.y) * size.y};
    return Bounds(Vector3(offset), Vector3(size.x, size.y, 0.0f));
}

} // namespace engine
