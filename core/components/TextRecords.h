#pragma once
// The hit-point label of an entity: an interface text on the board's label canvas, or a world
// text on the second boards.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

struct UITextComponent {
    // Without a canvas group: Show changes nothing.
    UITextComponent(engine::Text* text, engine::RectTransform* rect) : Value(text), Rect(rect) {}
    // The text, rect and canvas group of the label object; the group starts fully shown.
    explicit UITextComponent(engine::GameObject* obj);

    // The group's alpha, 1 or 0.
    void Show(bool value);

    engine::Ref<engine::Text> Value;
    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::CanvasGroup> SubCanvas;
};

struct TextMeshComponent {
    explicit TextMeshComponent(engine::GameObject* obj);

    // The object's own active flag, written only when it differs.
    void Show(bool value);

    engine::Ref<engine::TextMesh> Value;
    engine::Ref<engine::Transform> transform;
};

} // namespace Nalvo2
