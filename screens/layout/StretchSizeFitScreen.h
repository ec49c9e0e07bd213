#pragma once
// Stretches a rect's top or bottom edge out to the canvas edge, so a panel laid out for one
// screen reaches the edge of a taller one. Only the stretch that SetRectPosByTransform asks of
// its panels is here; the screens' other layout components belong beside it.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Nalvo2 {

class StretchSizeFitScreen : public engine::Component {
public:
    bool isFitTop = false;
    bool isFitBot = false;
    engine::Ref<engine::RectTransform> canvasT; // the canvas rect whose edges it reaches

    // Takes its own rect and stretches it once.
    void SetStretch();

    void OnEnable() override { SetStretch(); }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<StretchSizeFitScreen>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // With P the parent rect and C the canvas: the top offset reaches C's top (isFitTop), else
    // the bottom offset reaches C's bottom (isFitBot).
    void StretchSize();

    engine::Ref<engine::RectTransform> m_RectT;
};

} // namespace Nalvo2
