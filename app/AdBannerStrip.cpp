/*
 * Builds an ad strip in code the first time one is shown in the loaded scene, and later only
 * switches it off and on or moves it between the top and the bottom. Show looks for the strip
 * through Current, builds its canvas and parts if there is none, then leaves everything that
 * depends on the position to PlaceAt. The bar and its edge are reached by child index, so each
 * must stay the first child of its parent.
 */
#include "app/AdBannerStrip.h"

#include "app/PanelParts.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace app {
namespace {

using engine::Color;
using engine::RectTransform;
using namespace panel;

} // namespace

AdBannerStrip* AdBannerStrip::Current() { return engine::World::Current().FindObjectOfType<AdBannerStrip>(); }

bool AdBannerStrip::IsShown() const { return transform()->GetChild(0)->gameObject()->activeSelf(); }

void AdBannerStrip::Show(bool visible, Root::BannerPosition position) {
    AdBannerStrip* strip = Current();
    // Hidden, the strip stays in the scene switched off: a hide and a show often come together.
    if (!visible) {
        // Only the bar goes off; the object that carries this component stays active and position_
        // keeps the last place. With no strip yet, a hide builds nothing.
        if (strip) strip->transform()->GetChild(0)->gameObject()->SetActive(false);
        return;
    }
    if (!strip) {
        RectTransform* root = OverlayCanvas("BannerAd", ORDER);
        strip = root->gameObject()->AddComponent<AdBannerStrip>();
        RectTransform* bar = UiRect("Strip", root);
        bar->gameObject()->AddComponent<engine::Image>()->SetColor(PANEL);
        RectTransform* edge = UiRect("Edge", bar);
        edge->SetAnchors({0, 0}, {1, 0});
        edge->SetSizeDelta({0, 6});
        edge->gameObject()->AddComponent<engine::Image>()->SetColor(SOFT);

        RectTransform* badge = UiRect("AdBadge", bar);
        badge->SetAnchors({0, 0.5f}, {0, 0.5f});
        badge->SetSizeDelta({110, 60});
        badge->SetAnchoredPosition({90, 0});
        Box(badge, RoundedBox("AdBadge", 14), GOLD);
        Label(badge, "AD", 34, engine::FontStyle::Bold, INK);

        RectTransform* text = UiRect("Message", bar);
        text->SetAnchors({0, 0}, {1, 1});
        // Stretched over the bar, 520 narrower and shifted 20 left, the text runs from 240 off the
        // left end to 280 off the right. The play button's left side is 260 off the right end,
        // which leaves a gap of 20.
        text->SetSizeDelta({-520, 0});
        text->SetAnchoredPosition({-20, 0});
        Label(text, "Break every brick!", 40, engine::FontStyle::Bold, INK)
            ->SetAlignment(engine::TextAnchor::MiddleLeft);

        RectTransform* play = UiRect("Play", bar);
        play->SetAnchors({1, 0.5f}, {1, 0.5f});
        play->SetSizeDelta({220, 90});
        play->SetAnchoredPosition({-150, 0});
        Box(play, RoundedBox("AdPlayButton", 45), PRIMARY);
        Label(play, "PLAY", 40, engine::FontStyle::Bold, Color::white());
    }
    strip->PlaceAt(position);
}

void AdBannerStrip::PlaceAt(Root::BannerPosition position) {
    position_ = position;
    auto* bar = static_cast<RectTransform*>(transform()->GetChild(0));
    bar->gameObject()->SetActive(true);
    const bool top = position == Root::BannerPosition::TopCenter;
    bar->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    // The pivot takes the same side as the anchors, so the zero offset below sets the bar flush
    // with the window's edge, wholly inside it.
    bar->SetPivot({0.5f, top ? 1.0f : 0.0f});
    bar->SetSizeDelta({0, HEIGHT});
    bar->SetAnchoredPosition({0, 0});
    // The thin edge faces the game.
    auto* edge = static_cast<RectTransform*>(bar->GetChild(0));
    edge->SetAnchors({0, top ? 0.0f : 1.0f}, {1, top ? 0.0f : 1.0f});
    edge->SetPivot({0.5f, top ? 0.0f : 1.0f});
}

} // namespace app
