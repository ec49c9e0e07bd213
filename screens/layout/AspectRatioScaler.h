#pragma once
// Fits a rect laid out for one parent size into its real parent: scale s = the smaller of the
// two ratios of the parent's size to the reference size; or, for a grid, the grid's cell size
// and spacing scaled instead (the rect keeps scale 1). Updated on the frame after it is enabled
// and whenever the parent's size changes.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Nalvo2 {

enum class AspectMode { None = 0, FitInParent = 1 };

class AspectRatioScaler : public engine::Component {
public:
    AspectMode m_AspectMode = AspectMode::FitInParent;
    engine::Vector2 m_ParentOriginSize{1080, 1920};
    bool m_IsScaleScrollGrid = false;
    engine::Vector2 m_CellSizeOrigin, m_CellSpaceOrigin;

    void UpdateRect();
    void ResetParentOriginSize(engine::Vector2 size) { m_ParentOriginSize = size; }
    engine::Vector2 GetParentOriginSize() const { return m_ParentOriginSize; }
    void Copy(const AspectRatioScaler& other) {
        m_AspectMode = other.m_AspectMode;
        m_ParentOriginSize = other.m_ParentOriginSize;
    }

    void OnEnable() override { m_DelayedSetDirty = true; }
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AspectRatioScaler>(*this); }

private:
    engine::Vector2 ParentSize() const;

    bool m_DelayedSetDirty = false;
    engine::Vector2 m_LastParentSize{};
};

} // namespace Nalvo2
