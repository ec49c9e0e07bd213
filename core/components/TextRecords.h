#pragma once
// Hit-point labels as the store keeps them: an interface text with its rect and the canvas
// group that shows or hides it, or a world-space text mesh (the opponent's live view).
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

struct UITextComponent {
    UITextComponent(engine::Text* text, engine::RectTransform* rect) : Value(text), Rect(rect) {}
    // The object's text, rect and canvas group; the group's alpha is set to 1.
    explicit UITextComponent(engine::GameObject* object);

    // Alpha 1 or 0 on the canvas group (nothing without one).
    void Show(bool show);

    engine::Ref<engine::Text> Value;
    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::CanvasGroup> SubCanvas;
};

struct TextMeshComponent {
    explicit TextMeshComponent(engine::GameObject* object);
    // Switches the object's own active flag when it differs.
    void Show(bool show);

    engine::Ref<engine::TextMesh> Value;
    engine::Ref<engine::Transform> transform;
};

} // namespace Nalvo2
