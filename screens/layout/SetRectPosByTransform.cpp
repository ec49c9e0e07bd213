/*
 * Projects three world points onto the canvas on each enable and sets the rect's position and
 * height from them. The two panels are stretched afterwards, because their offsets are computed
 * from their parent's position and height. A missing rect or target leaves the rect as it was, but
 * the panels still stretch.
 */
#include "screens/layout/SetRectPosByTransform.h"

#include "core/helpers/TransformHelper.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Screen.h"

namespace Nalvo2 {

void SetRectPosByTransform::OnEnable() {
    Place();
    if (StretchSizeFitScreen* top = topPanel.Get()) top->SetStretch();
    if (StretchSizeFitScreen* bottom = botPanel.Get()) bottom->SetStretch();
}

void SetRectPosByTransform::Place() {
    rectT = dynamic_cast<engine::RectTransform*>(transform());
    m_Camera = engine::Camera::main();
    engine::RectTransform* rect = rectT.Get();
    if (!rect || !target || !topTarget || !botTarget) return;
    const engine::Camera* camera = m_Camera.Get();
    const engine::Vector3 p = TransformHelper::WorldToCanvasPos(rect, camera, target->position());
    const engine::Vector3 t = TransformHelper::WorldToCanvasPos(rect, camera, topTarget->position());
    const engine::Vector3 b = TransformHelper::WorldToCanvasPos(rect, camera, botTarget->position());
    const int width = engine::Screen::width();
    // The division is between integers: 1080 x 1920 gives 1 and is raised, 1080 x 2160 gives 2 and
    // is not. The width test keeps it from dividing by zero.
    const bool tall = width > 0 && engine::Screen::height() / width > 1;
    rect->SetAnchoredPosition({p.x, tall ? p.y : p.y + SHORT_SCREEN_RAISE});
    rect->SetLocalScale({1, 1, 1});
    rect->SetSizeDelta({rect->sizeDelta().x, t.y - b.y - HEIGHT_MARGIN});
}

void SetRectPosByTransform::RemapReferences(const engine::CloneMap& map) {
    map.Remap(target);
    map.Remap(topTarget);
    map.Remap(botTarget);
    map.Remap(topPanel);
    map.Remap(botPanel);
    map.Remap(rectT);
    map.Remap(m_Camera);
}

} // namespace Nalvo2
