#pragma once
// The desktop's full-window ads of the stand-in ad network: an interstitial with a countdown to
// its close button, or a rewarded video whose countdown pays when it runs out; closing the video
// before that pays nothing. Nothing is fetched: the ad is drawn from the game's own look.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {

class AdOverlay final : public engine::Component {
public:
    static constexpr float INTERSTITIAL_SECONDS = 3.0f; // before the close button shows
    static constexpr float REWARDED_SECONDS = 5.0f;     // before the reward is earned
    static constexpr int ORDER = 1100;                  // above every game canvas and panel

    // Shows the ad in the loaded scene. `onRewarded` (rewarded only) runs once when the countdown
    // runs out; `onClosed` once when the player closes it, or when it goes with its scene.
    static AdOverlay* Present(bool rewarded, std::function<void()> onRewarded, std::function<void()> onClosed);
    // Makes the stand-in ad network show its ads and its banner over the window.
    static void Install();

    void Update() override;
    void OnDestroy() override;
    void Close();

    bool IsRewarded() const { return rewarded_; }
    float SecondsLeft() const { return secondsLeft_; }
    engine::Button* CloseButton() const { return close_; }
    const std::string& CountdownText() const { return countdown_->text(); }

private:
    void ShowCountdown();

    bool rewarded_ = false;
    float seconds_ = 0;
    float secondsLeft_ = 0;
    bool paid_ = false;
    std::function<void()> onRewarded_;
    std::function<void()> onClosed_;
    engine::Text* countdown_ = nullptr;
    engine::RectTransform* progress_ = nullptr;
    engine::Button* close_ = nullptr;
};

} // namespace app
