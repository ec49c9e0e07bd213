/*
 * Plays the mediation SDK with one shared state per ad type: unit ids are recorded but do not
 * separate one ad from another. A load decides its outcome at once, then sets the ready flag and
 * tells the listener after loadSeconds. A show uses that flag up and either hands the ad to the
 * presenter, whose callbacks become listener events, or raises the ending itself. Banner calls
 * store visibility and position and pass both to the presenter.
 */
#include "services/sdk/AppLovinSdk.h"

#include <algorithm>
#include <cmath>

namespace Root {
namespace {
const char* PositionName(BannerPosition position) {
    return position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
}
constexpr int LOAD_ERROR_CODE = -1;
constexpr int DISPLAY_ERROR_CODE = -23;
} // namespace

// The presenter and the listener are replaced with empty ones too, so both have to be set again
// after a reset.
void AppLovinSdkStub::Reset() {
    *this = AppLovinSdkStub{};
    ResetRecord();
}

bool AppLovinSdkStub::Fills() {
    const double rate = std::clamp(fillRate, 0.0, 1.0);
    ++loadsAnswered;
    // A load fills when the running total of count times rate passes a whole number. At a rate of
    // 0.25, loads 1 to 3 stay below 1 and fail, and load 4 reaches 1 and fills; at 1 every load
    // fills, at 0 none.
    return std::floor(static_cast<double>(loadsAnswered) * rate) > std::floor(static_cast<double>(loadsAnswered - 1) * rate);
}

void AppLovinSdkStub::PresentBanner() {
    if (presenter.banner) presenter.banner(bannerVisible, bannerPosition);
}

void AppLovinSdkStub::Raise(std::function<void(AppLovinListener&)> event) {
    Post([this, event = std::move(event)] {
        // The listener is looked up at delivery, so an event goes to whichever one is set by then.
        if (std::shared_ptr<AppLovinListener> heard = listener.lock()) event(*heard);
    });
}

void AppLovinSdkStub::SetSdkKey(const std::string& key) {
    // The key itself is a secret: only whether one was given is recorded.
    Record(key.empty() ? "SetSdkKey <empty>" : "SetSdkKey <set>");
    sdkKey = key;
}

void AppLovinSdkStub::InitializeSdk() {
    Record("InitializeSdk");
    // Without a key, or with initializes off, no event follows and IsInitialized does not change.
    if (!initializes || sdkKey.empty()) return;
    Post([this] {
        initialized = true;
        if (std::shared_ptr<AppLovinListener> heard = listener.lock(); heard && heard->onSdkInitialized)
            heard->onSdkInitialized();
    });
}

void AppLovinSdkStub::SetHasUserConsent(bool hasConsent) {
    Record(std::string("SetHasUserConsent ") + (hasConsent ? "true" : "false"));
    hasUserConsent = hasConsent;
    consentSet = true;
}

void AppLovinSdkStub::CreateBanner(const std::string& unitId, BannerPosition position) {
    Record("CreateBanner " + unitId + " " + PositionName(position));
    // Only stored: the presenter learns of the position with the next show, hide or position
    // update.
    bannerPosition = position;
    Raise([](AppLovinListener& l) {
        if (l.onBannerLoaded) l.onBannerLoaded();
    });
}

void AppLovinSdkStub::UpdateBannerPosition(const std::string& unitId, BannerPosition position) {
    Record("UpdateBannerPosition " + unitId + " " + PositionName(position));
    bannerPosition = position;
    PresentBanner();
}

void AppLovinSdkStub::ShowBanner(const std::string& unitId) {
    Record("ShowBanner " + unitId);
    bannerVisible = true;
    PresentBanner();
}

void AppLovinSdkStub::HideBanner(const std::string& unitId) {
    Record("HideBanner " + unitId);
    bannerVisible = false;
    PresentBanner();
}

void AppLovinSdkStub::LoadInterstitial(const std::string& unitId) {
    Record("LoadInterstitial " + unitId);
    bool fails = interstitialLoadFailures > 0;
    // A scripted failure does not call Fills, so it leaves the fill-rate count where it was.
    if (fails) --interstitialLoadFailures;
    else fails = !Fills();
    PostAfter(loadSeconds, [this, fails] {
        // The flag changes even when no listener is left to hear of it.
        interstitialReady = !fails;
        if (std::shared_ptr<AppLovinListener> l = listener.lock()) {
            if (fails && l->onInterstitialLoadFailed) l->onInterstitialLoadFailed(LOAD_ERROR_CODE);
            if (!fails && l->onInterstitialLoaded) l->onInterstitialLoaded();
        }
    });
}

void AppLovinSdkStub::ShowInterstitial(const std::string& unitId) {
    Record("ShowInterstitial " + unitId);
    const bool fails = showFails || !interstitialReady;
    // Cleared whether or not the show succeeds, so a failed show also needs a new load.
    interstitialReady = false;
    if (!fails && presenter.present) {
        presenter.present(false, nullptr, [this] {
            Raise([](AppLovinListener& l) {
                if (l.onInterstitialHidden) l.onInterstitialHidden();
            });
        });
        return;
    }
    Raise([fails](AppLovinListener& l) {
        if (fails && l.onInterstitialDisplayFailed) l.onInterstitialDisplayFailed(DISPLAY_ERROR_CODE);
        if (!fails && l.onInterstitialHidden) l.onInterstitialHidden();
    });
}

void AppLovinSdkStub::LoadRewardedAd(const std::string& unitId) {
    Record("LoadRewardedAd " + unitId);
    bool fails = rewardedLoadFailures > 0;
    if (fails) --rewardedLoadFailures;
    else fails = !Fills();
    PostAfter(loadSeconds, [this, fails] {
        rewardedReady = !fails;
        if (std::shared_ptr<AppLovinListener> l = listener.lock()) {
            if (fails && l->onRewardedLoadFailed) l->onRewardedLoadFailed(LOAD_ERROR_CODE);
            if (!fails && l->onRewardedLoaded) l->onRewardedLoaded();
        }
    });
}

void AppLovinSdkStub::ShowRewardedAd(const std::string& unitId) {
    Record("ShowRewardedAd " + unitId);
    const bool fails = showFails || !rewardedReady;
    // Read now, so changing the setting before the event is delivered does not alter this show. It
    // matters only without a presenter, which otherwise reports the reward through its own
    // callback.
    const bool watched = rewardedWatchedToTheEnd;
    rewardedReady = false;
    if (!fails && presenter.present) {
        presenter.present(
            true,
            [this] {
                Raise([](AppLovinListener& l) {
                    if (l.onRewardedReceivedReward) l.onRewardedReceivedReward();
                });
            },
            [this] {
                Raise([](AppLovinListener& l) {
                    if (l.onRewardedHidden) l.onRewardedHidden();
                });
            });
        return;
    }
    Raise([fails, watched](AppLovinListener& l) {
        if (fails) {
            if (l.onRewardedDisplayFailed) l.onRewardedDisplayFailed(DISPLAY_ERROR_CODE);
            return;
        }
        // The reward comes before the hidden event, so a listener may settle the outcome when the
        // ad closes.
        if (watched && l.onRewardedReceivedReward) l.onRewardedReceivedReward();
        if (l.onRewardedHidden) l.onRewardedHidden();
    });
}

} // namespace Root
