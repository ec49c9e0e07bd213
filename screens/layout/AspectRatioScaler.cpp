/*
 * Scales an object evenly to follow its parent's size. Update watches that size and UpdateRect
 * applies the factor, either to the transform or to a grid's cells and spacing.
 */
#include "screens/layout/AspectRatioScaler.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace Nalvo2 {

engine::Vector2 AspectRatioScaler::ParentSize() const {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* parent = rt ? rt->parentRectTransform() : nullptr;
    return parent ? parent->rect().size() : engine::Vector2{};
}

void AspectRatioScaler::UpdateRect() {
    if (!isActiveAndEnabled() || m_AspectMode != AspectMode::FitInParent) return;
    // Keeps the divisions below from a zero, negative or NaN size.
    if (!(m_ParentOriginSize.x > 0.0f && m_ParentOriginSize.y > 0.0f)) return;
    const engine::Vector2 p = ParentSize();
    // The smaller ratio fits both axes: an origin of 1000 x 500 in a parent of 800 x 500 gives
    // 0.8.
    const float s = std::min(p.x / m_ParentOriginSize.x, p.y / m_ParentOriginSize.y);
    // In grid mode the scale stays at one, so the factor is not applied twice.
    transform()->SetLocalScale(engine::Vector3::one());
    m_LastParentSize = p;
    if (m_IsScaleScrollGrid) {
        if (auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>()) {
            grid->cellSize = m_CellSizeOrigin * s;
            grid->spacing = m_CellSpaceOrigin * s;
        }
        return;
    }
    transform()->SetLocalScale({s, s, 1.0f});
}

void AspectRatioScaler::Update() {
    if (m_DelayedSetDirty) {
        m_DelayedSetDirty = false;
        UpdateRect();
    }
    const engine::Vector2 p = ParentSize();
    if (p.x != m_LastParentSize.x || p.y != m_LastParentSize.y) UpdateRect();
}

} // namespace Nalvo2
