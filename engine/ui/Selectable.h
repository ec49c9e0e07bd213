#pragma once
// Base of the controls the player works: an own interactable switch, which the canvas groups
// above can override, and the graphic that shows its state: tinted while pressed or disabled,
// and the control squashed to `pressedScale` while the pointer holds it.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SelectionState { Normal = 0, Pressed = 1, Disabled = 2 };

// The target graphic's tint per state (multiplied into its colour).
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    Color disabledColor{0.72f, 0.72f, 0.72f, 0.6f};
};

class Selectable : public Component, public IPointerDownTarget, public IPointerUpTarget {
public:
    ColorBlock colors;
    // Scale of the control while pressed, against its own; 1 leaves it be.
    float pressedScale = 1.0f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own switch, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g);
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    // Shows the current state on the target graphic and the scale.
    void ShowState();

private:
    void Release();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
    Vector3 releasedScale_ = Vector3::one();
};

class Button : public Selectable, public IPointerClickTarget {
public:
    UiEvent<> onClick;
    // What a click means, as an authored layout names it; the game maps it to its own handling.
    std::string action;

    void OnPointerClick(PointerEventData& data) override;
    // A click from code (scripted input, tests): heard only while interactable.
    void Click();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
};

} // namespace engine
