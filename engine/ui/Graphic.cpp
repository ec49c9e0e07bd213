#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::Of(transform()); }

Color Graphic::EffectiveColor() const { return color_.WithAlpha(color_.a * CanvasGroup::AlphaAt(transform())); }

bool Graphic::CatchesPointer(Vector2 screen, const Camera* camera) const {
    if (!raycastTarget_ || !isActiveAndEnabled()) return false;
    if (!CanvasGroup::BlocksRaycastsAt(transform())) return false;
    return RectGeometry::ContainsScreenPoint(rectTransform(), screen, camera);
}

} // namespace engine
