/*
 * Computes one edge offset of the rect from the heights of the canvas and the parent and the
 * parent's anchored y. The sums take the parent as centred on its anchored position, measured from
 * the canvas centre.
 */
#include "screens/layout/StretchSizeFitScreen.h"

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"

namespace Nalvo2 {

void StretchSizeFitScreen::SetStretch() {
    m_RectT = dynamic_cast<engine::RectTransform*>(transform());
    StretchSize();
}

void StretchSizeFitScreen::StretchSize() {
    engine::RectTransform* own = m_RectT.Get();
    const engine::RectTransform* parent = own ? own->parentRectTransform() : nullptr;
    const engine::RectTransform* canvas = canvasT.Get();
    if (!parent || !canvas) return;
    const float canvasHeight = canvas->rect().height, parentHeight = parent->rect().height;
    const float parentY = parent->anchoredPosition().y;
    if (isFitTop) {
        // Canvas 2400 high, parent 1000 high at y 100: 1200 - 100 - 500 = 600 above the parent's
        // top.
        own->SetOffsetMax({own->offsetMax().x, canvasHeight / 2 - parentY - parentHeight / 2});
    } else if (isFitBot) {
        // With the same numbers: 500 - 1200 - 100 = -800, down from the parent's bottom at -400 to
        // -1200.
        own->SetOffsetMin({own->offsetMin().x, parentHeight / 2 - canvasHeight / 2 - parentY});
    }
}

void StretchSizeFitScreen::RemapReferences(const engine::CloneMap& map) {
    map.Remap(canvasT);
    map.Remap(m_RectT);
}

} // namespace Nalvo2
