#pragma once
// Base of the controls the player works: an own interactable switch, which the canvas groups
// above can override, and the graphic that shows its state.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Own switch, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = Ref<Graphic>(g); }
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

class Button : public Selectable, public IPointerClickTarget {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // A click from code (scripted input, tests): heard only while interactable.
    void Click();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
};

} // namespace engine
