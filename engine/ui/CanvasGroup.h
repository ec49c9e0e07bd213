#pragma once
// Settings shared by a whole interface subtree: an alpha that multiplies down into every graphic
// below, and switches for interaction and for catching the pointer. A group that ignores parent
// groups starts the chain afresh.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Over the enabled groups from `t` up to the first that ignores its parents.
    static float AlphaAt(const Transform* t);
    static bool InteractableAt(const Transform* t);
    static bool BlocksRaycastsAt(const Transform* t);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
