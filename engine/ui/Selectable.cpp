/*
 * Turns pointer presses, the interactable switch and enabling into one selection state, shown as a
 * tint on the target graphic and a scale on the control. Handlers change the flags first and call
 * ShowState last, since it derives the state afresh from them. Button adds the click on top, gated
 * by the same IsInteractable.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/Instantiate.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// A copy starts released, whatever the original's state.
Selectable::Selectable(const Selectable& other)
    : Component(other), colors(other.colors), pressedScale(other.pressedScale), interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_) {}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) Release();
    ShowState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The tint is multiplied in, so white gives the graphic being let go its own colour back.
    if (Graphic* old = targetGraphic_.Get(); old && old != g) old->SetStateTint(Color::white());
    targetGraphic_ = Ref<Graphic>(g);
    ShowState();
}

// Unlike IsInteractable, this leaves out whether the component is enabled: switching the component
// off shows Normal, not the disabled tint, unless the switch or a group forbids use.
SelectionState Selectable::currentSelectionState() const {
    if (!interactable_ || !CanvasGroup::InteractableAt(transform())) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::ShowState() {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    switch (currentSelectionState()) {
    case SelectionState::Normal: g->SetStateTint(colors.normalColor); break;
    case SelectionState::Pressed: g->SetStateTint(colors.pressedColor); break;
    case SelectionState::Disabled: g->SetStateTint(colors.disabledColor); break;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A second press while held must stop here, or the squashed scale would be saved as the
    // released one: a control of scale 1 pressed to 0.9 would come back at 0.9.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    if (pressedScale != 1.0f && transform()) {
        releasedScale_ = transform()->localScale();
        transform()->SetLocalScale(releasedScale_ * pressedScale);
    }
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    Release();
    ShowState();
}

void Selectable::Release() {
    if (!pressed_) return;
    pressed_ = false;
    if (pressedScale != 1.0f && transform()) transform()->SetLocalScale(releasedScale_);
}

void Selectable::OnEnable() { ShowState(); }

// A control switched off while held (a popup closed by its own button) comes back released.
void Selectable::OnDisable() {
    Release();
    ShowState();
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic_); }

void Button::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    data.Use();
    onClick.Invoke();
}

void Button::Click() {
    PointerEventData data;
    OnPointerClick(data);
}

} // namespace engine
