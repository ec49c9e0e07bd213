/*
 * Converts in stages: ContainsScreenPoint relies on ScreenToLocalPoint, which relies on
 * ScreenToWorldPoint, and a failure in an earlier stage comes back as false.
 */
#include "engine/ui/RectGeometry.h"

namespace engine {

Vector2 RectGeometry::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectGeometry::ScreenToWorldPoint(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector3& world) {
    if (!rect) return false;
    const float planeZ = rect->position().z;
    // Cameras here look along +z, so the ray through the point meets the rect's plane at its z.
    Vector3 onRay = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : Vector3(screen.x, screen.y, 0.0f);
    world = {onRay.x, onRay.y, planeZ};
    Vector3 s = rect->lossyScale();
    // The world point is already written when a zero x or y scale makes this false; only the way
    // back into local space is impossible, as it would divide by that scale.
    return s.x != 0.0f && s.y != 0.0f;
}

bool RectGeometry::ScreenToLocalPoint(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenToWorldPoint(rect, screen, camera, world)) {
        // Reset on failure too, so the caller's old value is not taken for a result.
        local = {};
        return false;
    }
    Vector3 p = rect->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectGeometry::ContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera) {
    Vector2 local;
    return ScreenToLocalPoint(rect, screen, camera, local) && rect->rect().Contains(local);
}

} // namespace engine
