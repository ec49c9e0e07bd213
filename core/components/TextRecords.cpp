#include "core/components/TextRecords.h"

namespace Nalvo2 {

UITextComponent::UITextComponent(engine::GameObject* obj) {
    if (!obj) return;
    Value = obj->GetComponent<engine::Text>();
    Rect = dynamic_cast<engine::RectTransform*>(obj->transform());
    SubCanvas = obj->GetComponent<engine::CanvasGroup>();
    if (SubCanvas) SubCanvas->SetAlpha(1.0f);
}

void UITextComponent::Show(bool value) {
    if (SubCanvas) SubCanvas->SetAlpha(value ? 1.0f : 0.0f);
}

TextMeshComponent::TextMeshComponent(engine::GameObject* obj) {
    if (!obj) return;
    Value = obj->GetComponent<engine::TextMesh>();
    transform = obj->transform();
}

void TextMeshComponent::Show(bool value) {
    engine::GameObject* obj = transform ? transform->gameObject() : nullptr;
    if (obj && obj->activeSelf() != value) obj->SetActive(value);
}

} // namespace Nalvo2
