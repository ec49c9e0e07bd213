/*
 * Reduces a list of local points to a convex hull and, when asked, places that hull in the world
 * as a polygon shape. SetPoints computes the hull and keeps it only if it has between 3 and
 * MAX_POINTS corners; BuildWorldShape maps the stored hull through a pose, so the hull is worked
 * out per change of points and not per pose. A rejected set leaves the hull empty, which
 * SetPolygon turns into an empty shape.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Shape.h"
#include "engine/physics/WorldPose.h"

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float Turn(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain: counter-clockwise, without collinear points.
std::vector<Vector2> ConvexHull(std::vector<Vector2> p) {
    std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // std::unique only drops neighbours, so it relies on the sort above having put equal points
    // side by side.
    p.erase(std::unique(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }), p.end());
    if (p.size() < 3) return {};
    std::vector<Vector2> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
        hull[k++] = p[i];
    }
    // The bound k + 1 keeps the way back from popping the last point of the finished lower chain.
    for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], p[i - 1]) <= 0.0f) --k;
        hull[k++] = p[i - 1];
    }
    // The way back ends by pushing p[0] a second time, so the last entry is dropped.
    hull.resize(k - 1);
    if (hull.size() < 3) hull.clear();
    return hull;
}

} // namespace

static_assert(PolygonCollider2D::MAX_POINTS == physics::MAX_POLYGON_VERTICES);

bool PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    hull_.clear();
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    bool finite = std::all_of(points_.begin(), points_.end(),
                              [](Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); });
    // Non-finite points must not reach the sort, because a NaN breaks the ordering std::sort
    // requires.
    std::vector<Vector2> hull = finite ? ConvexHull(points_) : std::vector<Vector2>{};
    bool ok = false;
    if (!finite)
        Debug::LogError("PolygonCollider2D on '" + owner + "': a point is not finite; the collider has no shape");
    else if (hull.empty())
        Debug::LogError("PolygonCollider2D on '" + owner + "': the points enclose no area; the collider has no shape");
    else if (static_cast<int>(hull.size()) > MAX_POINTS)
        Debug::LogError("PolygonCollider2D on '" + owner + "': more than " + std::to_string(MAX_POINTS) +
                        " corners; the collider has no shape");
    else {
        hull_ = std::move(hull);
        ok = true;
    }
    // Also runs after a failure, since the previous shape is gone then too.
    ShapeChanged();
    return ok;
}

void PolygonCollider2D::BuildWorldShape(const physics::WorldPose& pose, physics::WorldShape& out) const {
    // The fixed array is large enough because SetPoints stores no hull with more than MAX_POINTS
    // corners.
    Vector2 corners[MAX_POINTS];
    int n = static_cast<int>(hull_.size());
    for (int i = 0; i < n; ++i) corners[i] = pose.Apply(hull_[static_cast<size_t>(i)] + offset());
    physics::SetPolygon(out, corners, n);
}

} // namespace engine
