#include "engine/ui/Selectable.h"

#include "engine/object/Instantiate.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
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
