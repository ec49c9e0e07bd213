/*
 * Combines the enabled groups at and above a transform: alphas multiply, so 0.5 under 0.5 gives
 * 0.25, and switches must all be on. With no group the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {
namespace {

template <class F>
void Walk(const Transform* t, F&& visit) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // Only remembers the stop, so the other groups on this object still count before the
            // climb ends.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::AlphaAt(const Transform* t) {
    float a = 1.0f;
    Walk(t, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::InteractableAt(const Transform* t) {
    bool on = true;
    Walk(t, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* t) {
    bool on = true;
    Walk(t, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

} // namespace engine
