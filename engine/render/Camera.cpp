/*
 * Converts points between the world, a camera's viewport and the pixels of its target, and picks
 * the main camera and the draw order. World and screen points convert by way of viewport space,
 * where orthographicSize_ and the aspect give the half extents of the view. pixelRect supplies the
 * pixel side, and the aspect too unless one was set, so changing it affects both. Each pair of
 * conversions has to stay inverse to the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// One override shared by all cameras, created on first use.
Ref<Camera>& MainOverride() {
    static Ref<Camera> camera;
    return camera;
}

Vector2 Rotate(Vector2 v, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

} // namespace

Camera* Camera::main() {
    // An override that is switched off is passed over but not forgotten: it becomes main again
    // once it is active and enabled.
    if (Camera* set = MainOverride().Get(); set && set->isActiveAndEnabled()) return set;
    for (Camera* c : World::Current().FindObjectsOfType<Camera>())
        if (c->mainTag_ && c->enabled()) return c;
    return nullptr;
}

void Camera::SetMain(Camera* camera) { MainOverride() = Ref<Camera>(camera); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : World::Current().FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    // The stable sort keeps cameras of equal depth in the order the search returned them.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // The negated test refuses NaN along with zero and negatives; the earlier aspect stays in
    // force.
    if (!(aspect > 0.0f)) {
        Debug::LogWarning("Camera aspect must be positive; ignored");
        return;
    }
    aspect_ = aspect;
    aspectSet_ = true;
}

bool Camera::DrawsLayer(int layer) const {
    // A shift by a negative count or by 32 and more is undefined, so such layers are turned away
    // first.
    if (layer < 0 || layer > 31) return false;
    // Mask 5 is binary 101 and draws layers 0 and 2; the default of -1 has every bit set.
    return (static_cast<unsigned>(cullingMask_) >> layer) & 1u;
}

Rect Camera::pixelRect() const {
    float w, h;
    if (targetTexture_) {
        w = static_cast<float>(targetTexture_->width());
        h = static_cast<float>(targetTexture_->height());
    } else {
        w = static_cast<float>(Screen::width());
        h = static_cast<float>(Screen::height());
    }
    // The edges are clamped, not the size: a viewport at x -0.25 with width 0.5 on an 800 pixel
    // wide target covers pixels 0 to 200.
    float x0 = Mathf::Clamp01(viewport_.xMin()), x1 = Mathf::Clamp01(viewport_.xMax());
    float y0 = Mathf::Clamp01(viewport_.yMin()), y1 = Mathf::Clamp01(viewport_.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 eye = t ? t->position() : Vector3::zero();
    float angle = t ? t->eulerZ() : 0.0f;
    Vector3 d = world - eye;
    // Turning the offset back by the camera's angle gives it in the camera's own axes. With size
    // 5, aspect 2 and no rotation, an offset of (5, 0) is half of halfW 10, so the viewport point
    // is (0.75, 0.5).
    Vector2 local = Rotate({d.x, d.y}, -angle);
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // A view without extent would divide by zero; its points land in the centre.
    if (halfH == 0.0f || halfW == 0.0f) return {0.5f, 0.5f, d.z};
    return {(local.x / halfW + 1.0f) * 0.5f, (local.y / halfH + 1.0f) * 0.5f, d.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    Vector3 eye = t ? t->position() : Vector3::zero();
    float angle = t ? t->eulerZ() : 0.0f;
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // Undoes the scaling of WorldToViewportPoint before rotating forward: 0.75 becomes 0.5 of
    // halfW 10, so 5 units.
    Vector2 local{(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH};
    Vector2 d = Rotate(local, angle);
    return {eye.x + d.x, eye.y + d.y, eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Rect Camera::WorldViewRect() const {
    Vector3 eye = transform() ? transform()->position() : Vector3::zero();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return Rect::MinMaxRect(eye.x - halfW, eye.y - halfH, eye.x + halfW, eye.y + halfH);
}

void Camera::SetCachedBelow(std::string sortingLayer, int sortingOrder) {
    cached_ = true;
    cachedLayer_ = std::move(sortingLayer);
    cachedOrder_ = sortingOrder;
}

} // namespace engine
