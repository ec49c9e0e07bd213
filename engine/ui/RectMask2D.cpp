/*
 * Climbs from the given transform to the root and stops at the first enabled mask whose rect
 * misses the point; a null transform is never clipped.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

bool RectMask2D::ClipsOut(const Transform* t, Vector2 screen, const Camera* camera) {
    for (; t; t = t->parent())
        for (const RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>())
            if (mask->enabled() && !RectGeometry::ContainsScreenPoint(mask->rectTransform(), screen, camera))
                return true;
    return false;
}

} // namespace engine
