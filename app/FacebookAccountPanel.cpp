/*
 * Builds a modal list of accounts over the game and turns one click into one answer. Install hooks
 * Show into the SDK's account chooser, Show lays out the canvas, the card and a button per account
 * plus Cancel, and the buttons lead to Pick, which answers and destroys the panel's object.
 * OnDestroy covers a panel that goes away without a click. The shared state is answer_: whichever
 * of Pick and OnDestroy takes it first gives the answer, and the other finds it empty.
 */
#include "app/FacebookAccountPanel.h"

#include <memory>
#include <string>

#include "app/PanelParts.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "services/sdk/SdkStubs.h"

namespace app {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using namespace panel;

// Above every game canvas.
constexpr int PANEL_ORDER = 1000;
constexpr float PANEL_WIDTH = 860;
constexpr float BUTTON_WIDTH = 700, BUTTON_HEIGHT = 120, BUTTON_GAP = 28;
constexpr float TOP_SPACE = 250, BOTTOM_SPACE = 60;

const Color FACEBOOK_BLUE = SECONDARY;
const Color CANCEL = SOFT;

// A line of text across the panel, `top` pixels below its upper edge.
RectTransform* Line(RectTransform* panel, const std::string& name, float top, float height) {
    RectTransform* rect = UiRect(name, panel);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1.0f});
    // The anchors stretch over the parent's width, so -60 is relative: on the 860 wide panel the
    // line is 800 wide.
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

// The list is read only during this call: the listeners keep indices into its order, not the
// accounts. An empty list still gives a panel with Cancel.
FacebookAccountPanel* FacebookAccountPanel::Show(const std::vector<Root::FacebookTestAccount>& accounts, Answer answer) {
    RectTransform* root = OverlayCanvas("FacebookAccountPanel", PANEL_ORDER);
    auto* panel = root->gameObject()->AddComponent<FacebookAccountPanel>();
    panel->answer_ = std::move(answer);

    // The game under the panel is dimmed and takes no clicks while it is open.
    RectTransform* dim = UiRect("Dim", root);
    dim->SetAnchors({0, 0}, {1, 1});
    dim->SetSizeDelta({0, 0});
    dim->gameObject()->AddComponent<engine::Image>()->SetColor(Color{0, 0, 0, 0.6f});

    // One row more than the accounts, for Cancel. Two accounts give 3 rows and a height of 250 + 3
    // * (120 + 28) + 60 = 754.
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

    // The listeners test this Ref before they use the panel, so a click that finds it gone does
    // nothing.
    engine::Ref<FacebookAccountPanel> self(panel);
    for (size_t i = 0; i < accounts.size(); ++i) {
        const float y = TOP_SPACE + static_cast<float>(i) * (BUTTON_HEIGHT + BUTTON_GAP);
        ButtonAt(face, "Account " + std::to_string(i + 1), y, FACEBOOK_BLUE, accounts[i].name, Color::white())
            ->onClick.AddListener([self, i] {
                if (self) self->Pick(i);
            });
    }
    // Cancel takes the row after the last account: 546 below the top edge with two accounts, 250
    // with none.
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
    // Emptied before the call, so neither a Pick made from inside the answer nor the OnDestroy
    // that follows can answer a second time.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(picked);
    engine::Destroy(gameObject());
}

void FacebookAccountPanel::OnDestroy() {
    if (Answer answer = std::move(answer_)) answer(std::nullopt);
}

} // namespace app
