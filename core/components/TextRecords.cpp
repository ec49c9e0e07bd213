/*
 * Finds the parts of a hit-point label on its object and shows or hides it, by alpha for interface
 * text and by the active flag for a text mesh.
 */
#include "core/components/TextRecords.h"

namespace Nalvo2 {

UITextComponent::UITextComponent(engine::GameObject* object) {
    // Without an object the references stay empty, and Show then does nothing.
    if (!object) return;
    Value = object->GetComponent<engine::Text>();
    Rect = dynamic_cast<engine::RectTransform*>(object->transform());
    SubCanvas = object->GetComponent<engine::CanvasGroup>();
    if (SubCanvas) SubCanvas->SetAlpha(1.0f);
}

void UITextComponent::Show(bool show) {
    if (SubCanvas) SubCanvas->SetAlpha(show ? 1.0f : 0.0f);
}

TextMeshComponent::TextMeshComponent(engine::GameObject* object) {
    if (!object) return;
    Value = object->GetComponent<engine::TextMesh>();
    transform = object->transform();
}

void TextMeshComponent::Show(bool show) {
    if (transform && transform->gameObject()->activeSelf() != show) transform->gameObject()->SetActive(show);
}

} // namespace Nalvo2
