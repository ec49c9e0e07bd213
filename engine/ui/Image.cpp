/*
 * Turns an image's settings into geometry in the local units of its rect: sprite pieces, or a
 * polygon for the filled part. Both start from DrawRect, which shrinks the rect when the sprite's
 * proportions are kept. The polygon is built in a unit square, with radial sweeps going through
 * Sector and ExitPoint, and is stretched over the rect as the last step.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Where a ray from `c` (inside or on the unit square) leaves the square.
Vector2 ExitPoint(Vector2 c, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float dx = std::cos(rad), dy = std::sin(rad);
    // Each side the ray heads for gives a distance, and the nearest wins. The 1e-6 limits leave
    // out an axis the ray runs parallel to, which would mean dividing by almost zero. From (0.5,
    // 0.5) at 0 degrees only the right side counts: t is 0.5 and the exit is (1, 0.5).
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    Vector2 p{c.x + dx * t, c.y + dy * t};
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// A sweep of `sweep` degrees from `start`, turning by `dir` (+1 counter-clockwise), around `c`,
// clipped to the unit square.
std::vector<Vector2> Sector(Vector2 c, float start, float sweep, float dir) {
    std::vector<Vector2> out{c, ExitPoint(c, start)};
    struct Corner {
        float delta;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        // The centre of a quarter sweep is itself a corner; it has no angle and is already the
        // first point.
        if (p == c) continue;
        float angle = std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg;
        // Degrees turned from the start in the direction of travel. fmod keeps the sign, so
        // negative results are moved up by 360: clockwise from 90, the corner at 45 gives 45, and
        // the one at 135 gives -45, so 315.
        float delta = std::fmod(dir * (angle - start), 360.0f);
        if (delta < 0.0f) delta += 360.0f;
        // Corners on the start or end ray are left out, because ExitPoint supplies those points.
        if (delta > 1e-4f && delta < sweep - 1e-4f) corners.push_back({delta, p});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.delta < b.delta; });
    for (const Corner& k : corners) out.push_back(k.p);
    out.push_back(ExitPoint(c, start + dir * sweep));
    return out;
}

} // namespace

float Image::pixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit against a reference of 100 gives 2, so 64 sprite pixels
    // cover 32 canvas units.
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    float ppu = pixelsPerUnit();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect().size() / ppu);
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect_ || !sprite_ || (type_ != ImageType::Simple && type_ != ImageType::Filled)) return r;
    Vector2 size = sprite_->rect().size();
    if (r.height <= 0.0f || size.y <= 0.0f) return r;
    float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // The rect is wider than the sprite, so the height stays and the width shrinks around the
    // pivot. A 200 by 100 rect with a square sprite and pivot x 0.5 becomes 100 wide, moved right
    // by 50.
    if (rectRatio > spriteRatio) {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

std::vector<SpritePiece> Image::Pieces() const {
    if (!sprite_) return {};
    switch (type_) {
    case ImageType::Sliced: return BuildSpritePieces(*sprite_, SpriteDrawMode::Sliced, DrawRect(), pixelsPerUnit(), fillCenter_);
    case ImageType::Tiled: return BuildSpritePieces(*sprite_, SpriteDrawMode::Tiled, DrawRect(), pixelsPerUnit(), fillCenter_);
    case ImageType::Simple:
    case ImageType::Filled:
    default: return BuildSpritePieces(*sprite_, SpriteDrawMode::Simple, DrawRect(), pixelsPerUnit());
    }
}

std::vector<Vector2> Image::FillPolygon() const {
    const Rect r = DrawRect();
    if (fillAmount_ <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return {};
    const float a = fillAmount_;
    std::vector<Vector2> unit;
    const int o = fillOrigin_;
    switch (fillMethod_) {
    case FillMethod::Horizontal: {
        float x0 = o == static_cast<int>(OriginHorizontal::Right) ? 1.0f - a : 0.0f;
        unit = {{x0, 0}, {x0 + a, 0}, {x0 + a, 1}, {x0, 1}};
        break;
    }
    case FillMethod::Vertical: {
        float y0 = o == static_cast<int>(OriginVertical::Top) ? 1.0f - a : 0.0f;
        unit = {{0, y0}, {1, y0}, {1, y0 + a}, {0, y0 + a}};
        break;
    }
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360: {
        Vector2 centre;
        float low = 0.0f, range = 360.0f;
        if (fillMethod_ == FillMethod::Radial360) {
            centre = {0.5f, 0.5f};
            const float starts[] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
            // SetFillOrigin takes any int, so the origin is clamped before it indexes a table.
            low = starts[std::clamp(o, 0, 3)];
        } else if (fillMethod_ == FillMethod::Radial180) {
            range = 180.0f;
            const Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}; // bottom, left, top, right
            const float lows[] = {0.0f, -90.0f, 180.0f, 90.0f};
            centre = centres[std::clamp(o, 0, 3)];
            low = lows[std::clamp(o, 0, 3)];
        } else {
            range = 90.0f;
            const Vector2 centres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; // corners from bottom left
            const float lows[] = {0.0f, -90.0f, 180.0f, 90.0f};
            centre = centres[std::clamp(o, 0, 3)];
            low = lows[std::clamp(o, 0, 3)];
        }
        // A full turn starts where it ends; a half or quarter sweep starts at the far end clockwise.
        const float dir = fillClockwise_ ? -1.0f : 1.0f;
        float start = low;
        // Clockwise from the bottom left corner, a quarter sweep starts at 90; an amount of 0.5
        // turns it 45 degrees and ends in the top right corner.
        if (range < 360.0f && fillClockwise_) start = low + range;
        unit = Sector(centre, start, a * range, dir);
        break;
    }
    }
    std::vector<Vector2> out;
    out.reserve(unit.size());
    for (Vector2 p : unit) out.push_back({r.x + p.x * r.width, r.y + p.y * r.height});
    return out;
}

} // namespace engine
