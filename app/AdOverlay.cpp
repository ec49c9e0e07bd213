/*
 * Draws a full-window ad, counts it down and reports its end through two callbacks. Present builds
 * the parts and stores the callbacks; Update runs the countdown, pays a rewarded ad and brings up
 * the close button; ShowCountdown turns the time left into text and a bar. The ad ends through
 * Close or with its scene, and both ways empty a callback before calling it, so neither callback
 * can run twice. Install connects this overlay and the banner strip to the ad network's stub.
 */
#include "app/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/AdBannerStrip.h"
#include "app/PanelParts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "services/sdk/SdkStubs.h"

namespace app {
namespace {

using engine::Color;
using engine::RectTransform;
using namespace panel;

constexpr float CARD_WIDTH = 900, CARD_HEIGHT = 1380;
// Five bricks and four gaps make 5 * 130 + 4 * 22 = 738, which fits the card's width of 900.
constexpr float BRICK = 130, BRICK_GAP = 22;
constexpr float BAR_WIDTH = 700, BAR_HEIGHT = 18;

// The hit-point ramp of the board's bricks, low to high.
const Color BRICK_COLOURS[] = {Color::FromBytes(0x3C, 0xC8, 0xD0), Color::FromBytes(0x5A, 0xD5, 0x6A),
                               Color::FromBytes(0xF2, 0xD2, 0x4B), Color::FromBytes(0xF5, 0x9A, 0x3C),
                               Color::FromBytes(0xEF, 0x53, 0x50), Color::FromBytes(0xEC, 0x4F, 0x9B),
                               Color::FromBytes(0xA4, 0x5C, 0xF0)};

// A rect of `size` whose centre sits `offset` from the point `anchor` (parts of the parent).
RectTransform* Place(const std::string& name, RectTransform* parent, engine::Vector2 anchor, engine::Vector2 size,
                     engine::Vector2 offset) {
    RectTransform* rect = UiRect(name, parent);
    // With both anchors on one point the rect does not stretch with its parent, so the size delta
    // is its full size.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// The game's own advertisement: its name, a wall of bricks and a play call.
void DrawCreative(RectTransform* card) {
    Label(Place("Title", card, {0.5f, 1}, {CARD_WIDTH - 80, 120}, {0, -250}), "GLIMMERFALL", 96,
          engine::FontStyle::Bold, Color::white());
    Label(Place("Tagline", card, {0.5f, 1}, {CARD_WIDTH - 80, 70}, {0, -350}), "Break every brick. One more shot!", 40,
          engine::FontStyle::Normal, SOFT);
    static const int HIT_POINTS[] = {12, 7, 25, 3, 18, 9, 31, 14, 5, 22, 16, 2, 27, 11, 8};
    const engine::SpritePtr brick = RoundedBox("AdBrick", 16);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            // Columns count from the middle one: column 0 lies at -2 * 152 = -304, column 2 at 0
            // and column 4 at 304. Rows go down from 120 to -32 and -184.
            const float x = (static_cast<float>(column) - 2) * (BRICK + BRICK_GAP);
            const float y = 120 - static_cast<float>(row) * (BRICK + BRICK_GAP);
            // The colour follows the cell's place, not the number drawn on it, and each row starts
            // two colours further on. Row 2, column 4 gives (4 + 4) % 7 = 1. The 7 must match the
            // length of BRICK_COLOURS, or the index could run past its end.
            const size_t band = static_cast<size_t>((row * 2 + column) % 7);
            RectTransform* cell = Place("Brick", card, {0.5f, 0.5f}, {BRICK, BRICK}, {x, y});
            Box(cell, brick, BRICK_COLOURS[band]);
            Label(cell, std::to_string(HIT_POINTS[row * 5 + column]), 52, engine::FontStyle::Bold, Color::white());
        }
    RectTransform* play = Place("Play", card, {0.5f, 0}, {600, 120}, {0, 330});
    Box(play, RoundedBox("AdPlayButton", 60), PRIMARY);
    Label(play, "PLAY FREE", 52, engine::FontStyle::Bold, Color::white());
}

} // namespace

AdOverlay* AdOverlay::Present(bool rewarded, std::function<void()> onRewarded, std::function<void()> onClosed) {
    RectTransform* root = OverlayCanvas(rewarded ? "RewardedAd" : "InterstitialAd", ORDER);
    auto* overlay = root->gameObject()->AddComponent<AdOverlay>();
    overlay->rewarded_ = rewarded;
    // seconds_ keeps the full length for the bar's share while secondsLeft_ runs down. It must not
    // be zero, as ShowCountdown divides by it.
    overlay->seconds_ = overlay->secondsLeft_ = rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
    overlay->onRewarded_ = std::move(onRewarded);
    overlay->onClosed_ = std::move(onClosed);

    // The whole window is the ad's: the game beneath takes no clicks.
    RectTransform* backdrop = UiRect("Backdrop", root);
    Fill(backdrop);
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor(Color{0.04f, 0.05f, 0.09f, 0.94f});

    RectTransform* card = Place("Card", root, {0.5f, 0.5f}, {CARD_WIDTH, CARD_HEIGHT}, {0, 0});
    RectTransform* shadow = UiRect("Shadow", card);
    Fill(shadow, -12);
    shadow->SetAnchoredPosition({0, -6});
    Box(shadow, RoundedBox("AdCardShadow", 48), Color{0, 0, 0, 0.35f});
    RectTransform* face = UiRect("Face", card);
    Fill(face);
    Box(face, RoundedBox("AdCard", 36), INK);
    DrawCreative(face);

    RectTransform* badge = Place("AdBadge", face, {0, 1}, {110, 60}, {95, -70});
    Box(badge, RoundedBox("AdBadge", 14), GOLD);
    Label(badge, "AD", 34, engine::FontStyle::Bold, INK);

    RectTransform* close = Place("Close", face, {1, 1}, {100, 100}, {-80, -80});
    engine::Image* closeFace = Box(close, RoundedBox("AdClose", 50), PANEL);
    overlay->close_ = close->gameObject()->AddComponent<engine::Button>();
    overlay->close_->SetTargetGraphic(closeFace);
    Label(close, "\xC3\x97", 64, engine::FontStyle::Bold, INK); // the multiplication sign as a cross
    // The listener holds a checked reference instead of the bare pointer, so a click that comes
    // after the overlay has gone does nothing.
    const engine::Ref<AdOverlay> self(overlay);
    overlay->close_->onClick.AddListener([self] {
        if (self) self->Close();
    });
    // An interstitial can be closed once its countdown is over; a video at any time, unpaid.
    close->gameObject()->SetActive(rewarded);

    overlay->countdown_ = Label(Place("Countdown", face, {0.5f, 0}, {CARD_WIDTH - 80, 70}, {0, 170}), "", 40,
                                engine::FontStyle::Bold, Color::white());
    if (rewarded) {
        RectTransform* track = Place("Track", face, {0.5f, 0}, {BAR_WIDTH, BAR_HEIGHT}, {0, 100});
        Box(track, RoundedBox("AdBar", 9), Color{1, 1, 1, 0.18f});
        // Anchored and pivoted at the track's left end with no width yet, so ShowCountdown grows
        // it to the right by setting the width alone. An interstitial has no bar and progress_
        // stays null.
        overlay->progress_ = UiRect("Progress", track);
        overlay->progress_->SetAnchors({0, 0}, {0, 1});
        overlay->progress_->SetPivot({0, 0.5f});
        overlay->progress_->SetSizeDelta({0, 0});
        Box(overlay->progress_, RoundedBox("AdBar", 9), GOLD);
    }
    // Fills in the text at once, so the label is not empty until the first Update. The times and
    // the label must be set before this.
    overlay->ShowCountdown();
    return overlay;
}

void AdOverlay::Install() {
    // The first callback presents an ad, the second shows or hides the banner. The pointer from
    // Present is not kept: the overlay ends itself.
    Root::SdkStubs::AppLovin().SetPresenter(
        {[](bool rewarded, std::function<void()> onRewarded, std::function<void()> onClosed) {
             Present(rewarded, std::move(onRewarded), std::move(onClosed));
         },
         [](bool visible, Root::BannerPosition position) { AdBannerStrip::Show(visible, position); }});
}

void AdOverlay::Update() {
    // Once the time is up nothing below runs again, so the end of the countdown is handled a
    // single time.
    if (secondsLeft_ <= 0) return;
    // Unscaled time keeps the countdown going when the game's time scale is zero. The floor at 0
    // stops a long frame from pushing the bar past its full width.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - engine::Time::unscaledDeltaTime());
    if (secondsLeft_ <= 0) {
        if (rewarded_ && !paid_) {
            // Set before the callback runs and before ShowCountdown below, which picks the earned
            // text by it.
            paid_ = true;
            if (std::function<void()> pay = std::exchange(onRewarded_, nullptr)) pay();
        }
        if (close_) close_->gameObject()->SetActive(true);
    }
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    // Rounded up, so 2.1 seconds left reads as 3 and 0 appears only when the time is really over.
    const int whole = static_cast<int>(std::ceil(secondsLeft_));
    if (countdown_) {
        if (rewarded_) countdown_->SetText(paid_ ? "Reward earned! Close to go on" : "Reward in " + std::to_string(whole));
        else countdown_->SetText(whole > 0 ? "Close in " + std::to_string(whole) : "");
    }
    // The bar fills as time passes: with 3.75 of 5 seconds left it is 700 * (1 - 0.75) = 175 wide.
    if (progress_) progress_->SetSizeDelta({BAR_WIDTH * (1 - secondsLeft_ / seconds_), 0});
}

void AdOverlay::Close() {
    // The callback is moved out first, so OnDestroy finds onClosed_ empty and does not report the
    // same close again.
    if (std::function<void()> closed = std::exchange(onClosed_, nullptr)) closed();
    onRewarded_ = nullptr;
    engine::Destroy(gameObject());
}

// Gone with its scene: the ad has closed, unpaid if its countdown was not over.
void AdOverlay::OnDestroy() {
    // A scene that ends during the countdown drops the reward before the close is reported. After
    // Close both callbacks are already empty and nothing happens here.
    onRewarded_ = nullptr;
    if (std::function<void()> closed = std::exchange(onClosed_, nullptr)) closed();
}

} // namespace app
