/*
 * Works out on request how a graphic is tinted and whether it takes the pointer, combining its own
 * fields with what the canvas groups and masks report for its transform. No result is stored here.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::Of(transform()); }

Color Graphic::EffectiveColor() const {
    const Color c{color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b, color_.a * stateTint_.a};
    return c.WithAlpha(c.a * CanvasGroup::AlphaAt(transform()));
}

bool Graphic::CatchesPointer(Vector2 screen, const Camera* camera) const {
    // The graphic's own flags come first, so the lookups by transform run only for one that could
    // catch the pointer.
    if (!raycastTarget_ || !isActiveAndEnabled()) return false;
    if (!CanvasGroup::BlocksRaycastsAt(transform())) return false;
    return RectGeometry::ContainsScreenPoint(rectTransform(), screen, camera) &&
           !RectMask2D::ClipsOut(transform(), screen, camera);
}

} // namespace engine
