#include "services/sdk/AppLovinSdk.h"

namespace Root {
namespace {
const char* PositionName(BannerPosition position) {
    return position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
}
constexpr int LOAD_ERROR_CODE = -1;
constexpr int DISPLAY_ERROR_CODE = -23;
} // namespace

void AppLovinSdkStub::Reset() {
    *this = AppLovinSdkStub{};
    ResetRecord();
}

void AppLovinSdkStub::Raise(std::function<void(AppLovinListener&)> event) {
    Post([this, event = std::move(event)] {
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
    bannerPosition = position;
    Raise([](AppLovinListener& l) {
        if (l.onBannerLoaded) l.onBannerLoaded();
    });
}

void AppLovinSdkStub::UpdateBannerPosition(const std::string& unitId, BannerPosition position) {
    Record("UpdateBannerPosition " + unitId + " " + PositionName(position));
    bannerPosition = position;
}

void AppLovinSdkStub::ShowBanner(const std::string& unitId) {
    Record("ShowBanner " + unitId);
    bannerVisible = true;
}

void AppLovinSdkStub::HideBanner(const std::string& unitId) {
    Record("HideBanner " + unitId);
    bannerVisible = false;
}

void AppLovinSdkStub::LoadInterstitial(const std::string& unitId) {
    Record("LoadInterstitial " + unitId);
    const bool fails = interstitialLoadFailures > 0;
    if (fails) --interstitialLoadFailures;
    Post([this, fails] {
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
    interstitialReady = false;
    Raise([fails](AppLovinListener& l) {
        if (fails && l.onInterstitialDisplayFailed) l.onInterstitialDisplayFailed(DISPLAY_ERROR_CODE);
        if (!fails && l.onInterstitialHidden) l.onInterstitialHidden();
    });
}

void AppLovinSdkStub::LoadRewardedAd(const std::string& unitId) {
    Record("LoadRewardedAd " + unitId);
    const bool fails = rewardedLoadFailures > 0;
    if (fails) --rewardedLoadFailures;
    Post([this, fails] {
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
    const bool watched = rewardedWatchedToTheEnd;
    rewardedReady = false;
    Raise([fails, watched](AppLovinListener& l) {
        if (fails) {
            if (l.onRewardedDisplayFailed) l.onRewardedDisplayFailed(DISPLAY_ERROR_CODE);
            return;
        }
        if (watched && l.onRewardedReceivedReward) l.onRewardedReceivedReward();
        if (l.onRewardedHidden) l.onRewardedHidden();
    });
}

} // namespace Root
