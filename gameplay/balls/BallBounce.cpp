/*
 * Works out which surface a cast bounces on and the direction that follows.
 */
#include "gameplay/balls/BallBounce.h"

#include <cmath>

namespace Nalvo2::BallBounce {

using engine::Vector2;

Vector2 SnapCorner(Vector2 normal) {
    float ax = std::fabs(normal.x);
    float ay = std::fabs(normal.y);
    // For unit normals, (0.8, 0.6) differs by 0.2 and becomes about (0.707, 0.707), while (0.96,
    // 0.28) differs by 0.68 and stays.
    if (!(std::fabs(ax - ay) < CORNER_SNAP)) return normal;
    float m = std::fmax(ax, ay);
    return Vector2(m * engine::Mathf::Sign(normal.x), m * engine::Mathf::Sign(normal.y)).normalized();
}

Vector2 BounceNormal(Vector2 trueNormal, bool snap, Vector2 direction) {
    if (!snap) return trueNormal;
    Vector2 snapped = SnapCorner(trueNormal);
    // Moving along (0.8, -0.6), the normal (0.6, 0.8) just faces the motion but its diagonal does
    // not, so the true normal is kept.
    return IsFacing(snapped, direction) || !IsFacing(trueNormal, direction) ? snapped : trueNormal;
}

void Choice::Reset(const engine::RaycastHit2D& first, Vector2 origin) {
    normal = first.normal;
    centroid = first.centroid;
    distance = first.distance;
    nearest = (origin - first.centroid).sqrMagnitude();
    chosen = 0;
    collider = first.collider;
}

bool Choice::Consider(const engine::RaycastHit2D& hit, Vector2 n, Vector2 origin, Vector2 direction) {
    if (!IsFacing(n, direction)) return false;
    if (hit.distance <= 0.0f && Vector2::Dot(n, direction) == 0.0f) return true;
    float d = (origin - hit.centroid).sqrMagnitude();
    // The first facing hit is taken whatever its distance, because nearest still holds that of the
    // reference hit, which may not face the motion.
    if (chosen == 0 || d < nearest) {
        normal = n;
        centroid = hit.centroid;
        distance = hit.distance;
        collider = hit.collider;
        nearest = d;
        chosen = 1;
    } else if (d == nearest) {
        // Contact divides the summed centres by chosen; distance and collider stay those of the
        // first hit taken.
        normal += n;
        centroid += hit.centroid;
        chosen += 1;
    }
    return true;
}

Vector2 Reflect(Vector2 direction, Vector2 summedNormal) {
    Vector2 n = summedNormal.normalized();
    if (n.x == 0.0f && n.y == 0.0f) return direction;
    return Vector2::Reflect(direction, n).normalized();
}

} // namespace Nalvo2::BallBounce
