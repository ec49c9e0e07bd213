/*
 * Builds world-space polygons and circles and finds where a moving circle first meets one.
 * SetPolygon and SetCircle validate their input and precompute face lines, extents and bounds,
 * which the sweeps then read without checking again. SweepCircle picks the routine by shape kind;
 * each routine first tests for contact at the start and only then solves for the travel distance.
 * Both treat the moving circle as a point by growing the shape by its radius. The hit is written
 * only when the result is true.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The normal turned a quarter counter-clockwise. On a counter-clockwise polygon it points along
// the edge from vertex i to vertex i + 1, which is why lo does not exceed hi in a face.
Vector2 Tangent(Vector2 normal) { return {-normal.y, normal.x}; }

// The normal of a contact whose feature direction is undefined (centre on the feature).
Vector2 FallbackNormal(const CircleSweep& sweep) {
    // Facing against the motion; a circle that stays in place has no direction to oppose, so it
    // gets straight up.
    if (sweep.direction.x != 0.0f || sweep.direction.y != 0.0f) return -sweep.direction;
    return {0.0f, 1.0f};
}

// Normalises v, or returns the fallback when its length is zero and the division would give NaN.
Vector2 UnitOr(Vector2 v, Vector2 fallback) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? Vector2{v.x / length, v.y / length} : fallback;
}

// Solves |origin + t·direction - centre| = radius for the entering t >= 0, when the ray moves
// towards the centre. Written as c / (-b + sqrt(b² - c)) to keep precision near tangency.
bool RayCircle(Vector2 origin, Vector2 direction, Vector2 centre, float radius, float& t) {
    // With origin (-5,0), direction (1,0), centre (0,0) and radius 1: b = -5, c = 24, disc = 1, so
    // t = 24 / (1 + 5) = 4. The direction must have unit length, as the quadratic has no factor
    // for t².
    Vector2 m = origin - centre;
    float b = Vector2::Dot(m, direction);
    // Moving away, moving at a right angle to the centre line, or starting exactly on the centre:
    // none counts as entering.
    if (b >= 0.0f) return false;
    float c = Vector2::Dot(m, m) - radius * radius;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    float denominator = std::sqrt(disc) - b;
    // c <= 0 means the origin is already within the radius, so the entry is clamped to 0 and not
    // reported as negative.
    t = c > 0.0f ? c / denominator : 0.0f;
    return true;
}

// Fills in a hit for a circle that touches before it moves: distance 0 and the centre left at the
// origin.
void Contact(ShapeHit& hit, const CircleSweep& sweep, Vector2 normal, Vector2 point) {
    hit.distance = 0.0f;
    hit.centroid = sweep.origin;
    hit.normal = normal;
    hit.point = point;
}

// Start contact with a polygon whose largest face separation is at most r + tolerance.
bool PolygonStartContact(const WorldShape& s, const CircleSweep& sweep, const float* sep, int maxFace,
                         ShapeHit& hit) {
    const Vector2 o = sweep.origin;
    const float reach = sweep.radius + CONTACT_TOLERANCE;
    // The largest separation belongs to the nearest face when all are negative. Subtracting that
    // negative value moves the point outwards onto the face: at -0.25 it lies 0.25 along the
    // normal.
    if (sep[maxFace] <= 0.0f) { // centre inside: out through the nearest face
        Vector2 n = s.faces[maxFace].normal;
        Contact(hit, sweep, n, o - n * sep[maxFace]);
        return true;
    }
    // Outside: the closest feature is a face whose extent holds the centre's projection, else a vertex.
    int face = -1;
    // Faces the centre lies behind are skipped. Among those whose extent holds the projection, the
    // one with the largest separation wins.
    for (int i = 0; i < s.count; ++i) {
        if (sep[i] <= 0.0f || (face >= 0 && sep[i] <= sep[face])) continue;
        const WorldShape::Face& f = s.faces[i];
        float along = Vector2::Dot(Tangent(f.normal), o);
        if (along >= f.lo - CONTACT_TOLERANCE && along <= f.hi + CONTACT_TOLERANCE) face = i;
    }
    // No distance check is needed here: sep[face] is at most sep[maxFace], which the caller has
    // already compared with the reach.
    if (face >= 0) {
        Vector2 n = s.faces[face].normal;
        Contact(hit, sweep, n, o - n * sep[face]);
        return true;
    }
    int nearest = 0;
    float nearestSq = INF;
    for (int i = 0; i < s.count; ++i) {
        float dsq = (o - s.vertices[i]).sqrMagnitude();
        if (dsq < nearestSq) {
            nearestSq = dsq;
            nearest = i;
        }
    }
    // Near a corner each face can be within reach while the vertex is not. With radius 1 and a
    // centre 0.9 beyond both faces of a right angle, the separations are 0.9 but the vertex is
    // about 1.27 away, so there is no contact.
    if (nearestSq > reach * reach) return false;
    Vector2 v = s.vertices[nearest];
    Contact(hit, sweep, UnitOr(o - v, FallbackNormal(sweep)), v);
    return true;
}

// Runs in three stages: contact at the start, entry through a face, entry through a rounded
// corner. Each stage relies on the previous one having found nothing.
bool SweepPolygon(const WorldShape& s, const CircleSweep& sweep, ShapeHit& hit) {
    const Vector2 o = sweep.origin;
    const Vector2 d = sweep.direction;
    const float r = sweep.radius;

    float sep[MAX_POLYGON_VERTICES] = {};
    int maxFace = 0;
    for (int i = 0; i < s.count; ++i) {
        // Signed distance from the centre to the face line, positive on the outer side. The centre
        // is outside the polygon as soon as one of these is positive.
        sep[i] = Vector2::Dot(s.faces[i].normal, o) - s.faces[i].offset;
        if (sep[i] > sep[maxFace]) maxFace = i;
    }
    if (sep[maxFace] <= r + CONTACT_TOLERANCE && PolygonStartContact(s, sweep, sep, maxFace, hit)) return true;
    // Written as a negated comparison so that a NaN distance is refused along with zero.
    if (!(sweep.distance > 0.0f)) return false;

    // Clip the ray against the faces pushed out by r: the rounded shape lies inside that
    // square-cornered one, so a ray that misses it misses the shape.
    float tEnter = -INF, tExit = INF;
    int enterFace = -1;
    for (int i = 0; i < s.count; ++i) {
        float dn = Vector2::Dot(s.faces[i].normal, d);
        float gap = sep[i] - r;
        // Heading into this face's half-plane. The latest such crossing is the entry, as the point
        // must be behind every face at once: a gap of 4 with dn = -1 is crossed at t = 4.
        if (dn < 0.0f) {
            float t = gap / -dn;
            if (t > tEnter) {
                tEnter = t;
                enterFace = i;
            }
        } else if (dn > 0.0f) {
            // Already beyond this pushed-out face and moving further away, so the ray can never
            // get behind it.
            if (gap > 0.0f) return false;
            // The gap is zero or negative here, so the exit time is not negative: a gap of -3 with
            // dn = 1 leaves at t = 3.
            tExit = std::min(tExit, gap / -dn);
        } else if (gap > 0.0f) {
            return false;
        }
    }
    if (tEnter > sweep.distance || tEnter > tExit) return false;

    // Entering through a face: the distance and centre come from that face's line alone, so
    // collinear faces of different shapes give the same bits.
    if (enterFace >= 0 && tEnter >= 0.0f) {
        const WorldShape::Face& f = s.faces[enterFace];
        const Vector2 n = f.normal;
        Vector2 centroid{o.x + d.x * tEnter, o.y + d.y * tEnter};
        float along = Vector2::Dot(Tangent(n), centroid);
        if (along >= f.lo - CONTACT_TOLERANCE && along <= f.hi + CONTACT_TOLERANCE) {
            hit.distance = tEnter;
            hit.centroid = centroid;
            hit.normal = n;
            hit.point = centroid - n * r;
            return true;
        }
    }

    // Otherwise through the rounded corner of a vertex.
    float best = INF;
    int vertex = -1;
    for (int i = 0; i < s.count; ++i) {
        float t;
        // RayCircle leaves t unset when it returns false, so the order of the two conditions
        // matters.
        if (RayCircle(o, d, s.vertices[i], r, t) && t < best) {
            best = t;
            vertex = i;
        }
    }
    // The ray may cut through the square corner of the pushed-out outline and still pass outside
    // the rounded one; then no vertex is hit.
    if (vertex < 0 || best > sweep.distance) return false;
    Vector2 v = s.vertices[vertex];
    hit.distance = best;
    hit.centroid = {o.x + d.x * best, o.y + d.y * best};
    hit.normal = UnitOr(hit.centroid - v, FallbackNormal(sweep));
    hit.point = v;
    return true;
}

// Grows the disc by the sweep's radius and casts the centre as a ray: a circle of radius 1 meets a
// disc of radius 2 when the centres are 3 apart.
bool SweepDisc(const WorldShape& s, const CircleSweep& sweep, ShapeHit& hit) {
    const Vector2 o = sweep.origin;
    const float reach = sweep.radius + s.radius;
    Vector2 m = o - s.centre;
    float dsq = m.sqrMagnitude();
    float touch = reach + CONTACT_TOLERANCE;
    if (dsq <= touch * touch) {
        Vector2 n = UnitOr(m, FallbackNormal(sweep));
        Contact(hit, sweep, n, s.centre + n * s.radius);
        return true;
    }
    float t;
    if (!(sweep.distance > 0.0f) || !RayCircle(o, sweep.direction, s.centre, reach, t) || t > sweep.distance)
        return false;
    hit.distance = t;
    hit.centroid = {o.x + sweep.direction.x * t, o.y + sweep.direction.y * t};
    hit.normal = UnitOr(hit.centroid - s.centre, FallbackNormal(sweep));
    hit.point = s.centre + hit.normal * s.radius;
    return true;
}

} // namespace

// The shape is marked empty first and becomes a polygon only on the last line, so each early
// return leaves it empty. Points are expected to form a convex outline; convexity itself is not
// tested.
void SetPolygon(WorldShape& shape, const Vector2* points, int count) {
    shape.kind = WorldShape::Kind::Empty;
    shape.count = 0;
    if (count < 3 || count > MAX_POLYGON_VERTICES) return;
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (!IsFinite(points[i])) return;
        // Shoelace sum: twice the area, positive for counter-clockwise order. A unit square gives
        // 2 or -2.
        twiceArea += Cross(points[i], points[(i + 1) % count]);
    }
    // Finite coordinates can still overflow in the products, hence the second test.
    if (!(twiceArea != 0.0f) || !std::isfinite(twiceArea)) return;

    // Counter-clockwise, without repeated points.
    int n = 0;
    for (int k = 0; k < count; ++k) {
        // A clockwise outline is read from its end, which reverses the winding so that the normals
        // below point outwards.
        Vector2 p = twiceArea > 0.0f ? points[k] : points[count - 1 - k];
        if (n > 0 && p.x == shape.vertices[n - 1].x && p.y == shape.vertices[n - 1].y) continue;
        shape.vertices[n++] = p;
    }
    while (n > 1 && shape.vertices[n - 1].x == shape.vertices[0].x && shape.vertices[n - 1].y == shape.vertices[0].y) --n;
    if (n < 3) return;

    for (int i = 0; i < n; ++i) {
        Vector2 a = shape.vertices[i];
        Vector2 b = shape.vertices[(i + 1) % n];
        Vector2 e = b - a;
        float length = std::sqrt(e.x * e.x + e.y * e.y);
        if (!(length > 0.0f) || !std::isfinite(length)) return;
        // Division, not a reciprocal: an axis-aligned edge gets an exactly axis-aligned normal.
        Vector2 normal{e.y / length, -e.x / length};
        Vector2 tangent = Tangent(normal);
        // For the edge (0,0) to (2,0) the normal is (0,-1), the offset 0, and the extent runs from
        // 0 to 2.
        shape.faces[i] = {normal, Vector2::Dot(normal, a), Vector2::Dot(tangent, a), Vector2::Dot(tangent, b)};
    }
    Aabb box{shape.vertices[0], shape.vertices[0]};
    for (int i = 1; i < n; ++i) {
        box.min = {std::min(box.min.x, shape.vertices[i].x), std::min(box.min.y, shape.vertices[i].y)};
        box.max = {std::max(box.max.x, shape.vertices[i].x), std::max(box.max.y, shape.vertices[i].y)};
    }
    shape.bounds = box;
    shape.count = n;
    shape.kind = WorldShape::Kind::Polygon;
}

// A radius of zero is accepted and acts as a single point.
void SetCircle(WorldShape& shape, Vector2 centre, float radius) {
    shape.kind = WorldShape::Kind::Empty;
    shape.count = 0;
    if (!IsFinite(centre) || !std::isfinite(radius) || radius < 0.0f) return;
    shape.centre = centre;
    shape.radius = radius;
    shape.bounds = {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
    shape.kind = WorldShape::Kind::Circle;
}

bool SweepCircle(const WorldShape& shape, const CircleSweep& sweep, ShapeHit& hit) {
    switch (shape.kind) {
    case WorldShape::Kind::Polygon: return SweepPolygon(shape, sweep, hit);
    case WorldShape::Kind::Circle: return SweepDisc(shape, sweep, hit);
    case WorldShape::Kind::Empty: break;
    }
    return false;
}

} // namespace engine::physics
