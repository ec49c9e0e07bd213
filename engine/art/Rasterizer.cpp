/*
 * Draws a recipe in two stages. Build turns it into a Geometry measured in target pixels with y
 * pointing up, then the pixel loop asks Geometry::Distance at each pixel centre and turns that
 * signed distance into coverage. Because distances are in pixels, outline, glow and the soft edge
 * can be compared with them directly. Colours are mixed premultiplied and divided by their alpha
 * again when stored. The overload without a size works out the size and a limited scale, then
 * hands over to the other.
 */
#include "engine/art/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using Shape = ShapeRecipe::Shape;

struct P {
    float x, y;
};

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from p to the segment ab.
float SegmentDistance(P p, P a, P b) {
    const float bx = b.x - a.x, by = b.y - a.y;
    const float len2 = bx * bx + by * by;
    // t is the place of the nearest point along ab. When a and b coincide, len2 is 0 and t stays
    // 0, which gives the distance to a. For a = (0, 0), b = (10, 0), p = (13, 4), t is 1.3,
    // clamped to 1, and the result is 5.
    float t = len2 > 0.0f ? ((p.x - a.x) * bx + (p.y - a.y) * by) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return Length(p.x - (a.x + bx * t), p.y - (a.y + by * t));
}

// Signed distance to a closed polygon: negative inside (even-odd rule).
float PolygonDistance(P p, const std::vector<P>& poly) {
    // An empty polygon returns this huge distance, so it covers no pixel.
    float d = 1e30f;
    bool inside = false;
    // j trails i and starts at the last vertex, so the edge that closes the polygon is included.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P a = poly[j], b = poly[i];
        d = std::min(d, SegmentDistance(p, a, b));
        // Counts edges crossed by a ray going right from p. The first test is true just when the
        // ends lie on different sides of p.y, so a vertex exactly at that height is not counted
        // twice and a.y - b.y cannot be 0 in the division.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -d : d;
}

float RoundedBoxDistance(P p, P centre, float hw, float hh, float r) {
    // A radius larger than half a side would turn the straight edges inside out, so it stops at a
    // full round end.
    r = std::min({r, hw, hh});
    // Measured from the corner circles' centres. With hw 10, hh 5, r 2 and p 13 to the right of
    // the centre, qx is 5 and qy is -3, so the result is 5 + 0 - 2 = 3, the gap to the side at 10.
    const float qx = std::fabs(p.x - centre.x) - (hw - r), qy = std::fabs(p.y - centre.y) - (hh - r);
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Close to the true distance near the edge, which is all the soft edge needs.
float EllipseDistance(P p, P centre, float rx, float ry) {
    // An ellipse with no extent counts as far away, so a box eaten up by insets or a thick ring
    // draws nothing.
    if (rx <= 0.0f || ry <= 0.0f) return 1e30f;
    const float nx = (p.x - centre.x) / rx, ny = (p.y - centre.y) / ry;
    // k is 0 at the centre and 1 on the rim. Scaling by the smaller radius makes the centre
    // -min(rx, ry), which the Glow branch of RasterizeShape relies on to get k back.
    const float k = Length(nx, ny);
    return (k - 1.0f) * std::min(rx, ry);
}

// The shape's geometry in a box (y up), ready for distance queries.
struct Geometry {
    Shape shape = Shape::RoundedBox;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the box the shape fills
    float radius = 0.0f, thickness = 0.0f;
    std::vector<P> polygon;
    std::vector<std::pair<P, P>> strokes;

    float Distance(P p) const {
        const P c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        const float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
        switch (shape) {
        case Shape::RoundedBox: return RoundedBoxDistance(p, c, hw, hh, radius);
        case Shape::Circle:
        case Shape::Glow: return EllipseDistance(p, c, hw, hh);
        case Shape::Ring: {
            // The ellipse runs along the middle of the band, so the outer rim touches the box.
            // With half sides of 20 and thickness 4 the middle is at 18: a point 19 out gives 1 -
            // 2 = -1, inside, and one 20 out gives 0.
            const float mid = EllipseDistance(p, c, hw - thickness * 0.5f, hh - thickness * 0.5f);
            return std::fabs(mid) - thickness * 0.5f;
        }
        case Shape::Triangle:
        case Shape::Diamond:
        case Shape::Star:
        case Shape::Polygon: return PolygonDistance(p, polygon);
        case Shape::Plus:
        case Shape::Cross:
        case Shape::Arrow:
        case Shape::Check: {
            float d = 1e30f;
            // The nearest stroke wins, which joins them into one shape without seams; taking off
            // half the thickness then gives round ends and joints.
            for (const auto& [a, b] : strokes) d = std::min(d, SegmentDistance(p, a, b));
            return d - thickness * 0.5f;
        }
        }
        return 1e30f;
    }
};

Geometry Build(const ShapeRecipe& r, float s, float width, float height) {
    Geometry g;
    g.shape = r.shape;
    g.x0 = g.y0 = 0.0f;
    g.x1 = width;
    g.y1 = height;
    // The halo needs room inside the picture, so the box shrinks by it on each side. With glow 4,
    // an x inset of 1 and s = 2, a width of 100 leaves the box from 10 to 90. The Glow shape draws
    // no halo and keeps that room.
    const float glow = r.shape != Shape::Glow ? static_cast<float>(r.glow) * s : 0.0f;
    const float insetX = glow + r.inset.x * s, insetY = glow + r.inset.y * s;
    g.x0 += insetX;
    g.y0 += insetY;
    g.x1 -= insetX;
    g.y1 -= insetY;
    g.radius = static_cast<float>(r.cornerRadius) * s;
    g.thickness = static_cast<float>(r.thickness) * s;
    const float x0 = g.x0, y0 = g.y0, x1 = g.x1, y1 = g.y1;
    const float w = x1 - x0, h = y1 - y0, cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const float t = g.thickness * 0.5f; // strokes keep their round ends inside the box
    switch (r.shape) {
    case Shape::Triangle:
        // The right angle sits in the named corner; y0 is the bottom, since y points up here.
        switch (r.corner) {
        case ShapeRecipe::Corner::BottomLeft: g.polygon = {{x0, y0}, {x1, y0}, {x0, y1}}; break;
        case ShapeRecipe::Corner::BottomRight: g.polygon = {{x0, y0}, {x1, y0}, {x1, y1}}; break;
        case ShapeRecipe::Corner::TopLeft: g.polygon = {{x0, y0}, {x1, y1}, {x0, y1}}; break;
        case ShapeRecipe::Corner::TopRight: g.polygon = {{x1, y0}, {x1, y1}, {x0, y1}}; break;
        }
        break;
    case Shape::Diamond: g.polygon = {{cx, y0}, {x1, cy}, {cx, y1}, {x0, cy}}; break;
    case Shape::Star: {
        const int n = std::max(r.points, 3);
        for (int i = 0; i < 2 * n; ++i) {
            // Starts a quarter turn round, so the first tip points straight up. Tips and notches
            // alternate: 5 points give 10 vertices, 36 degrees apart.
            const float angle = 1.5707964f + static_cast<float>(i) * 3.14159274f / static_cast<float>(n);
            const float k = i % 2 == 0 ? 1.0f : r.innerRatio;
            g.polygon.push_back({cx + std::cos(angle) * w * 0.5f * k, cy + std::sin(angle) * h * 0.5f * k});
        }
        break;
    }
    case Shape::Polygon:
        // Vertices are fractions of the box: (0, 0) is its bottom left corner and (1, 1) its top
        // right.
        for (const Vector2& v : r.vertices) g.polygon.push_back({x0 + v.x * w, y0 + v.y * h});
        break;
    case Shape::Plus: g.strokes = {{{x0 + t, cy}, {x1 - t, cy}}, {{cx, y0 + t}, {cx, y1 - t}}}; break;
    case Shape::Cross:
        g.strokes = {{{x0 + t, y0 + t}, {x1 - t, y1 - t}}, {{x0 + t, y1 - t}, {x1 - t, y0 + t}}};
        break;
    case Shape::Arrow: {
        const P tip{cx, y1 - t};
        const float head = std::min(w, h) * 0.35f;
        g.strokes = {{{cx, y0 + t}, tip}, {tip, {cx - head, y1 - t - head}}, {tip, {cx + head, y1 - t - head}}};
        break;
    }
    case Shape::Check: {
        const P mid{x0 + w * 0.38f, y0 + t};
        g.strokes = {{{x0 + t, y0 + h * 0.45f}, mid}, {mid, {x1 - t, y1 - t}}};
        break;
    }
    default: break;
    }
    return g;
}

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Coverage scales the alpha first, so the colour is multiplied by the final alpha.
Premultiplied Pre(Color c, float coverage) {
    const float a = c.a * coverage;
    return {c.r * a, c.g * a, c.b * a, a};
}

Premultiplied Over(Premultiplied top, Premultiplied under) {
    const float k = 1.0f - top.a;
    return {top.r + under.r * k, top.g + under.g * k, top.b + under.b * k, top.a + under.a * k};
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A pixel centre exactly on the edge is half covered; full cover is reached half a pixel inside
// and none is left half a pixel outside.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

} // namespace

Pixmap RasterizeShape(const ShapeRecipe& recipe, float scale) {
    const float longest = static_cast<float>(std::max({recipe.width, recipe.height, 1}));
    float s = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
    // Limiting the scale rather than each side keeps the proportions and shrinks outlines, corners
    // and glow along with the shape.
    s = std::min(s, static_cast<float>(ShapeRecipe::MAX_PIXELS) / longest);
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(recipe.width) * s)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(recipe.height) * s)));
    return RasterizeShape(recipe, s, w, h);
}

Pixmap RasterizeShape(const ShapeRecipe& recipe, float scale, int width, int height) {
    const float s = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
    const int w = std::clamp(width, 1, ShapeRecipe::MAX_PIXELS), h = std::clamp(height, 1, ShapeRecipe::MAX_PIXELS);
    Pixmap out(w, h);
    const Geometry g = Build(recipe, s, static_cast<float>(w), static_cast<float>(h));
    const float outline = static_cast<float>(recipe.outlineWidth) * s;
    const float glow = static_cast<float>(recipe.glow) * s;
    // Half the shorter side, the same value as min(rx, ry) in EllipseDistance for the Glow shape.
    const float spot = std::min(g.x1 - g.x0, g.y1 - g.y0) * 0.5f;

    for (int y = 0; y < h; ++y) {
        Color fill = recipe.fill;
        if (recipe.fillTop) {
            // Height of the row's centre as a fraction, so fill is the bottom colour and fillTop
            // the top one. With h = 4 the top row gets 0.875 and the last row 0.125.
            const float t = (static_cast<float>(h - y) - 0.5f) / static_cast<float>(h);
            const Color& top = *recipe.fillTop;
            fill = {fill.r + (top.r - fill.r) * t, fill.g + (top.g - fill.g) * t, fill.b + (top.b - fill.b) * t,
                    fill.a + (top.a - fill.a) * t};
        }
        for (int x = 0; x < w; ++x) {
            const P p{static_cast<float>(x) + 0.5f, static_cast<float>(h - y) - 0.5f}; // y up
            const float d = g.Distance(p);
            Premultiplied c;
            if (recipe.shape == Shape::Glow) {
                // Distance from the centre in parts of the radius; falls off smoothly to the rim.
                const float k = std::clamp(1.0f + d / std::max(spot, 1e-3f), 0.0f, 1.0f);
                c = Pre(fill, (1.0f - k) * (1.0f - k));
            } else {
                const float cover = Coverage(d);
                if (outline > 0.0f) {
                    // Moves the edge inwards by the outline's width. With outline 3, d = -5 gives
                    // inner 1, all fill, and d = -1 gives 0, all outline. The two weights add up
                    // to 1, so no gap shows where they meet.
                    const float inner = Coverage(d + outline);
                    const Premultiplied f = Pre(fill, inner), o = Pre(recipe.outline, 1.0f - inner);
                    c = {(f.r + o.r) * cover, (f.g + o.g) * cover, (f.b + o.b) * cover, (f.a + o.a) * cover};
                } else {
                    c = Pre(fill, cover);
                }
                // The halo lies under the shape, so it also shows through the soft edge. It fades
                // with the square: halfway out it has a quarter of its alpha.
                if (glow > 0.0f && d > 0.0f && d < glow) {
                    const float k = 1.0f - d / glow;
                    c = Over(c, Pre(recipe.glowColor, k * k));
                }
            }
            // Skipping clear pixels also keeps the division by c.a below from dividing by zero.
            if (c.a <= 0.0f) continue;
            out.Set(x, y, {Byte(c.r / c.a), Byte(c.g / c.a), Byte(c.b / c.a), Byte(c.a)});
        }
    }
    return out;
}

} // namespace engine
