#pragma once
// Between screen points, world points and the local space of interface rects. A null camera means
// screen pixels are world units (overlay canvases); with a camera the screen point is carried
// through it onto the rect's plane.
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectGeometry {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // False when there is no rect or its plane can't be mapped back (a zero scale).
    static bool ScreenToWorldPoint(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector3& world);
    static bool ScreenToLocalPoint(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector2& local);
    static bool ContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera);
};

} // namespace engine
