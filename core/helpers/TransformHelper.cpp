/*
 * Stateless helpers that place transforms and size sprites against blocks of board cells. The
 * setters share one pattern: read the whole vector, replace one coordinate and write it back, so
 * the others keep the values they had. A null target is ignored there, while functions that must
 * return something log a warning and give a neutral value, zero or scale one. GetScaleSpriteFit
 * takes its block size from GetSizeGridsFit, so a change to the gap formula changes sprite scales
 * as well.
 */
#include "core/helpers/TransformHelper.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/ui/RectGeometry.h"

namespace Nalvo2 {

using engine::Vector2;
using engine::Vector3;

Vector3 TransformHelper::WorldToCanvasPos(const engine::RectTransform* rectT, const engine::Camera* camera,
                                          Vector3 worldPos) {
    // A null rectT and a rect without a parent rect both give null here and share the warning
    // branch.
    const engine::RectTransform* parent = rectT ? rectT->parentRectTransform() : nullptr;
    if (!parent) {
        engine::Debug::LogWarning("WorldToCanvasPos needs a rect under an interface rect");
        return Vector3::zero();
    }
    Vector2 screen = engine::RectGeometry::WorldToScreenPoint(camera, worldPos);
    Vector2 local;
    engine::RectGeometry::ScreenToLocalPoint(parent, screen, camera, local);
    return {local.x, local.y, 0.0f};
}

void TransformHelper::SetAnchorPosX(engine::RectTransform* rect, float x) {
    if (!rect) return;
    Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({x, p.y});
}

void TransformHelper::SetAnchorPosY(engine::RectTransform* rect, float y) {
    if (!rect) return;
    Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({p.x, y});
}

void TransformHelper::SetX(engine::Transform* t, float value) {
    if (!t) return;
    Vector3 p = t->position();
    p.x = value;
    t->SetPosition(p);
}

void TransformHelper::SetY(engine::Transform* t, float value) {
    if (!t) return;
    Vector3 p = t->position();
    p.y = value;
    t->SetPosition(p);
}

void TransformHelper::SetZ(engine::Transform* t, float value) {
    if (!t) return;
    Vector3 p = t->position();
    p.z = value;
    t->SetPosition(p);
}

void TransformHelper::SetLocalX(engine::Transform* t, float value) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.x = value;
    t->SetLocalPosition(p);
}

void TransformHelper::SetLocalY(engine::Transform* t, float value) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.y = value;
    t->SetLocalPosition(p);
}

void TransformHelper::SetLocalZ(engine::Transform* t, float value) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.z = value;
    t->SetLocalPosition(p);
}

// Gaps lie only between cells, so there is one fewer than cells, and each is a fraction of the
// cell size. Three cells of 2 units with space 0.1 give 3 * 2 + 2 * 0.1 * 2 = 6.4. Both counts are
// expected to be at least 1.
Vector3 TransformHelper::GetSizeGridsFit(Vector2 gridSize, int width, int height, float space) {
    // Same order of operations as the board's own sums, so sizes come out bit for bit alike.
    float x = static_cast<float>(width) * gridSize.x + static_cast<float>(width - 1) * space * gridSize.x;
    float y = static_cast<float>(height) * gridSize.y + static_cast<float>(height - 1) * space * gridSize.y;
    return {x, y, 0.0f};
}

Vector3 TransformHelper::GetScaleSpriteFit(const engine::Sprite* sprite, Vector2 gridSize, int width, int height,
                                           float space, float angleZ) {
    Vector3 size = GetSizeGridsFit(gridSize, width, height, space);
    float w = size.x, h = size.y;
    // Scale works along the sprite's own axes, before the turn. A 6 x 2 block at 90 degrees needs
    // w = 2 and h = 6, so a 1 x 2 sprite gets scale (2, 3). The comparison is exact.
    if (angleZ == -90.0f || angleZ == 90.0f || angleZ == 270.0f) std::swap(w, h);
    Vector3 bounds = sprite ? sprite->bounds().size() : Vector3::zero();
    // Both divisors are checked before the division below; a null sprite arrives here too, through
    // its zero bounds.
    if (bounds.x == 0.0f || bounds.y == 0.0f) {
        engine::Debug::LogWarning("GetScaleSpriteFit has no sprite size to fit; scale 1 is used");
        return Vector3::one();
    }
    return {w / bounds.x, h / bounds.y, 1.0f};
}

} // namespace Nalvo2
