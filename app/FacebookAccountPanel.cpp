#include "app/FacebookAccountPanel.h"

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/sdk/SdkStubs.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Above every game canvas.
constexpr int PANEL_ORDER = 1000;
const Vector2 REFERENCE{1080, 1920};
constexpr float PANEL_WIDTH = 860;
constexpr float BUTTON_WIDTH = 700, BUTTON_HEIGHT = 120, BUTTON_GAP = 28;
constexpr float TOP_SPACE = 250, BOTTOM_SPACE = 60;

const Color PANEL = Color::FromBytes(0xF4, 0xF1, 0xFB);
const Color INK = Color::FromBytes(0x2B, 0x22, 0x50);
const Color MUTED = Color::FromBytes(0x6E, 0x67, 0x8C);
const Color FACEBOOK_BLUE = Color::FromBytes(0x3D, 0x8B, 0xFD);
const Color CANCEL = Color::FromBytes(0xDD, 0xD8, 0xEA);

RectTransform* UiRect(const std::string& name, engine::Transform* parent) {
    return static_cast<RectTransform*>(
        GameObject::Create(name, std::make_unique<RectTransform>(), parent)->transform());
}

// A rounded box, 9-sliced so one picture serves every size.
engine::SpritePtr RoundedBox(const std::string& name, int radius) {
    auto recipe = std::make_shared<engine::SpriteRecipe>();
    recipe->name = name;
    recipe->width = recipe->height = radius * 2 + 4;
    recipe->cornerRadius = radius;
    recipe->border = {radius + 1, radius + 1, radius + 1, radius + 1};
    return engine::RecipeSprites::SpriteFor(recipe);
}

engine::Image* Box(RectTransform* rect, const engine::SpritePtr& sprite, Color colour) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(engine::ImageType::Sliced);
    image->SetColor(colour);
    return image;
}

engine::Text* Label(RectTransform* parent, const std::string& text, int size, engine::FontStyle style, Color colour) {
    RectTransform* rect = UiRect("Text", parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// A line of text across the panel, `top` pixels below its upper edge.
RectTransform* Line(RectTransform* panel, const std::string& name, float top, float height) {
    RectTransform* rect = UiRect(name, panel);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({-60, height});
    rect->SetAnchoredPosition({0, -top});
    return rect;
}

engine::Button* ButtonAt(RectTransform* panel, const std::string& name, float y, Color fill, const std::string& text,
                         Color ink) {
    RectTransform* rect = UiRect(name, panel);
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({BUTTON_WIDTH, BUTTON_HEIGHT});
    rect->SetAnchoredPosition({0, -y});
    engine::Image* face = Box(rect, RoundedBox("FacebookPanelButton", static_cast<int>(BUTTON_HEIGHT / 2)), fill);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    Label(rect, text, 44, engine::FontStyle::Bold, ink);
    return button;
}

} // namespace

FacebookAccountPanel* FacebookAccountPanel::Show(const std::vector<Root::FacebookTestAccount>& accounts, Answer answer) {
    RectTransform* root = UiRect("FacebookAccountPanel", nullptr);
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(PANEL_ORDER);
    auto* scaler = root->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = REFERENCE;
    auto* panel = root->gameObject()->AddComponent<FacebookAccountPanel>();
    panel->answer_ = std::move(answer);

    // The game under the panel is dimmed and takes no clicks while it is open.
    RectTransform* dim = UiRect("Dim", root);
    dim->SetAnchors({0, 0}, {1, 1});
    dim->SetSizeDelta({0, 0});
    dim->gameObject()->AddComponent<engine::Image>()->SetColor(Color{0, 0, 0, 0.6f});

    const float rows = static_cast<float>(accounts.size() + 1);
    const float height = TOP_SPACE + rows * (BUTTON_HEIGHT + BUTTON_GAP) + BOTTOM_SPACE;
    RectTransform* card = UiRect("Panel", root);
    card->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card->SetSizeDelta({PANEL_WIDTH, height});
    RectTransform* shadow = UiRect("Shadow", card);
    shadow->SetAnchors({0, 0}, {1, 1});
    shadow->SetSizeDelta({24, 24});
    shadow->SetAnchoredPosition({0, -10});
    Box(shadow, RoundedBox("FacebookPanelShadow", 36), Color{0, 0, 0, 0.35f});
    RectTransform* face = UiRect("Face", card);
    face->SetAnchors({0, 0}, {1, 1});
    face->SetSizeDelta({0, 0});
    Box(face, RoundedBox("FacebookPanel", 24), PANEL);

    Label(Line(face, "Title", 50, 90), "Choose a test account", 52, engine::FontStyle::Bold, INK);
    Label(Line(face, "Note", 145, 60), "Facebook login on this computer", 34, engine::FontStyle::Normal, MUTED);

    engine::Ref<FacebookAccountPanel> self(panel);
    for (size_t i = 0; i < accounts.size(); ++i) {
        const float y = TOP_SPACE + static_cast<float>(i) * (BUTTON_HEIGHT + BUTTON_GAP);
        ButtonAt(face, "Account " + std::to_string(i + 1), y, FACEBOOK_BLUE, accounts[i].name, Color::white())
            ->onClick.AddListener([self, i] {
                if (self) self->Pick(i);
            });
    }
    const float cancelY = TOP_SPACE + static_cast<float>(accounts.size()) * (BUTTON_HEIGHT + BUTTON_GAP);
    ButtonAt(face, "Cancel", cancelY, CANCEL, "Cancel", INK)->onClick.AddListener([self] {
        if (self) self->Pick(std::nullopt);
    });
    return panel;
}

void FacebookAccountPanel::Install() {
    Root::SdkStubs::Facebook().SetAccountChooser(
        [](const std::vector<Root::FacebookTestAccount>& accounts, Answer answer) { Show(accounts, std::move(answer)); });
}

void FacebookAccountPanel::Pick(std::optional<size_t> picked) {
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(picked);
    engine::Destroy(gameObject());
}

void FacebookAccountPanel::OnDestroy() {
    if (Answer answer = std::move(answer_)) answer(std::nullopt);
}

} // namespace app
