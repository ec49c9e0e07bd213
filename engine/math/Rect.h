/*
 * Holds 2D rects as a corner with a size and 3D boxes as a centre with half sizes, and derives the
 * other edges on each call. The two differ at their borders: a point on the shared edge of two
 * adjoining rects belongs to just one of them, while a box includes all its faces. Sizes are
 * stored as given, without a check of their sign.
 */
#pragma once
// Axis-aligned 2D rectangles (screen areas, sprite pixel rects, interface rects) and 3D boxes
// (renderer bounds). A rect contains its minimum edges but not its maximum ones.
#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // Edges 2 and 5 in x give x 2 and width 3. Swapped edges give a negative size, not a reordered
    // rect.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float area() const { return width * height; }

    // With x 0 and width 10, 0 is inside and 10 is outside. A rect with zero or negative width or
    // height contains no point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons: rects that merely touch, such as 0 to 10 and 10 to 20, do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct Bounds {
    Vector3 center{};
    Vector3 extents{}; // half the size

    constexpr Bounds() = default;
    // Takes the full size and stores half of it.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds MinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Grows the box through its corners, then turns them back into centre and extents. A default
    // box is the point at the origin, so encapsulating x 2 gives 0 to 2 with centre 1, not a box
    // around the new point alone.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        *this = MinMax(lo, hi);
    }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes that touch at a face count as intersecting, unlike rects.
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
};

} // namespace engine
