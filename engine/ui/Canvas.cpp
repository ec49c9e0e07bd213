/*
 * Works out which canvas is the root of an interface tree, how large it is in pixels and at what
 * scale, then fits its rect to the screen or camera. Queries on a nested canvas climb to the root
 * and use the root's mode, camera and scaler. Each late update refreshes a root's rect first and
 * its layout groups second.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// With an 800x600 reference and 1600x600 pixels the ratios are 2 and 1: Expand gives 1, Shrink
// gives 2, and a match of 0.5 gives 2^0.5, about 1.41.
float CanvasScaler::ScaleFor(Vector2 pixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Keeps zero sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || pixels.x <= 0.0f || pixels.y <= 0.0f)
        return 1.0f;
    const float wx = pixels.x / referenceResolution.x, hy = pixels.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(wx, hy);
    case ScreenMatchMode::Shrink: return std::max(wx, hy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        float t = Mathf::Clamp01(matchWidthOrHeight);
        return std::pow(2.0f, Mathf::LerpUnclamped(std::log2(wx), std::log2(hy), t));
    }
    }
}

Canvas* Canvas::Of(const Transform* t) {
    for (; t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

// The search starts at the parent, since this canvas would otherwise find itself. Disabled
// canvases above do not count.
bool Canvas::isRootCanvas() const {
    const Transform* p = transform() ? transform()->parent() : nullptr;
    return Of(p) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Each step resumes above the canvas just found, so `root` ends as the topmost enabled one, or
    // this canvas if none is above.
    for (Canvas* c = root; c; c = Of(c->transform()->parent())) root = c;
    return root;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera) return root->worldCamera_.Get();
    // Only world space falls back to the main camera.
    return root->worldCamera_ ? root->worldCamera_.Get() : Camera::main();
}

Vector2 Canvas::pixelSize() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera_) {
        Rect r = root->worldCamera_->pixelRect();
        return {r.width, r.height};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = root->gameObject()->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(pixelSize()) : 1.0f;
}

float Canvas::referencePixelsPerUnit() const {
    const CanvasScaler* scaler = rootCanvas()->gameObject()->GetComponent<CanvasScaler>();
    return scaler && scaler->referencePixelsPerUnit > 0.0f ? scaler->referencePixelsPerUnit : 100.0f;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdateRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const Vector2 pixels = pixelSize();
    const float scale = scaleFactor();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Both anchors share one point, so the size delta is the full size: 1600 pixels at scale 2
    // become 800 units.
    rt->SetSizeDelta(pixels / scale);

    Vector3 position{pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
    float angle = 0.0f;
    float worldScale = scale;
    const Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    if (cam) {
        // One canvas unit covers (2 * size / pixel height) world units times the scale factor.
        const Transform* ct = cam->transform();
        position = ct->position() + Vector3(0, 0, planeDistance_);
        angle = ct->eulerZ();
        // With orthographic size 5, 1000 pixels of height and scale 2, a unit is 10 / 1000 * 2 =
        // 0.02 world units; the 500-unit rect is then 10 high, the camera's full view.
        worldScale = pixels.y > 0.0f ? 2.0f * cam->orthographicSize() / pixels.y * scale : 1.0f;
    }
    rt->SetPosition(position);
    rt->SetEulerZ(angle);
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it out; a zero axis is left undivided.
    auto div = [](float v, float by) { return by != 0.0f ? v / by : v; };
    rt->SetLocalScale({div(worldScale, parentScale.x), div(worldScale, parentScale.y), div(worldScale, parentScale.z)});
}

void Canvas::Refresh() {
    UpdateRect();
    LayoutRebuilder::RebuildUnder(transform());
}

void Canvas::ForceUpdateCanvases() {
    // The enabled test is needed here because isRootCanvas looks only at the canvases above.
    for (Canvas* c : World::Current().FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) c->Refresh();
}

// Only the rect is set now; layout groups wait for LateUpdate or a forced update.
void Canvas::OnEnable() {
    if (isRootCanvas()) UpdateRect();
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) Refresh();
}

void Canvas::RemapReferences(const CloneMap& map) { map.Remap(worldCamera_); }

} // namespace engine
