/*
 * Builds interface objects in code: UiRect makes the bare object, and the other helpers add a
 * canvas, a sliced picture or a text to one. Each returns a raw pointer to what it made so the
 * caller can go on adjusting it.
 */
#include "app/PanelParts.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/ui/Canvas.h"

namespace app::panel {

engine::RectTransform* UiRect(const std::string& name, engine::Transform* parent) {
    // The cast holds because the object is created with a RectTransform as its transform.
    return static_cast<engine::RectTransform*>(
        engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent)->transform());
}

engine::RectTransform* OverlayCanvas(const std::string& name, int sortingOrder) {
    engine::RectTransform* root = UiRect(name, nullptr);
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = root->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = REFERENCE;
    return root;
}

void Fill(engine::RectTransform* rect, float inset) {
    rect->SetAnchors({0, 0}, {1, 1});
    // The size is relative to the stretched anchors, and both sides lose the inset: 10 gives -20,
    // so a parent 300 wide leaves 280.
    rect->SetSizeDelta({-2 * inset, -2 * inset});
    rect->SetAnchoredPosition({0, 0});
}

engine::SpritePtr RoundedBox(const std::string& name, int radius) {
    auto recipe = std::make_shared<engine::SpriteRecipe>();
    recipe->name = name;
    // Radius 20 gives a 44 pixel square with borders of 21, which leaves 2 plain pixels in the
    // middle to stretch. The border must reach past the corner, or slicing would stretch the
    // curve.
    recipe->width = recipe->height = radius * 2 + 4;
    recipe->cornerRadius = radius;
    recipe->border = {radius + 1, radius + 1, radius + 1, radius + 1};
    return engine::RecipeSprites::SpriteFor(recipe);
}

// Only a sprite with borders, such as one from RoundedBox, keeps its corners unstretched in the
// sliced type.
engine::Image* Box(engine::RectTransform* rect, const engine::SpritePtr& sprite, engine::Color colour) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(engine::ImageType::Sliced);
    image->SetColor(colour);
    return image;
}

engine::Text* Label(engine::RectTransform* parent, const std::string& text, int size, engine::FontStyle style,
                    engine::Color colour) {
    engine::RectTransform* rect = UiRect("Text", parent);
    Fill(rect);
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

} // namespace app::panel
