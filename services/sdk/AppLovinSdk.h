#pragma once
// What the AppLovin adapter uses of the AppLovin MAX SDK: the SDK key and start-up, the consent
// flag, one banner unit, and interstitial and rewarded ads, each with the events it raises.
// Events reach the listener later, on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "services/sdk/SdkStub.h"

namespace Root {

enum class BannerPosition { TopCenter, BottomCenter };

// The SDK's events; the listener is held weakly, so an adapter that is gone hears nothing.
struct AppLovinListener {
    std::function<void()> onSdkInitialized;
    std::function<void()> onBannerClicked, onBannerLoaded, onBannerCollapsed, onBannerExpanded;
    std::function<void(int)> onBannerLoadFailed;
    std::function<void()> onInterstitialLoaded, onInterstitialHidden;
    std::function<void(int)> onInterstitialLoadFailed, onInterstitialDisplayFailed;
    std::function<void()> onRewardedLoaded, onRewardedHidden, onRewardedReceivedReward;
    std::function<void(int)> onRewardedLoadFailed, onRewardedDisplayFailed;
};

class IAppLovinSdk {
public:
    virtual ~IAppLovinSdk() = default;
    virtual void SetListener(std::weak_ptr<AppLovinListener> listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual bool IsTablet() const = 0;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void UpdateBannerPosition(const std::string& unitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;
};

// How the desktop shows the stand-in's ads over the game. Without a presenter (headless) a
// shown ad ends at once, as the stub's outcomes say.
struct AppLovinPresenter {
    // A full-screen ad: `onRewarded` (rewarded videos only) when it was watched to its end,
    // `onClosed` when the player closes it, before or after.
    std::function<void(bool rewarded, std::function<void()> onRewarded, std::function<void()> onClosed)> present;
    // The banner unit is shown or hidden, at the top or the bottom.
    std::function<void(bool visible, BannerPosition position)> banner;
};

class AppLovinSdkStub final : public IAppLovinSdk, public SdkStub {
public:
    // The stand-in takes any key; builds without a configured one use this. It is no secret.
    static constexpr const char* STAND_IN_KEY = "local-stand-in";

    AppLovinSdkStub() : SdkStub("applovin") {}

    // Outcomes of the next calls.
    bool initializes = true;          // InitializeSdk raises the initialised event
    int interstitialLoadFailures = 0; // that many next interstitial loads fail (code -1)
    int rewardedLoadFailures = 0;
    bool rewardedWatchedToTheEnd = true; // a shown video grants its reward before it closes
    bool showFails = false;              // a show reports failed to display (code -23)
    double loadSeconds = 0;              // real time before a load answers
    double fillRate = 1;                 // the share of loads that fill, spread evenly (0 to 1)

    void SetPresenter(AppLovinPresenter presenter) { this->presenter = std::move(presenter); }

    // What the SDK holds now.
    bool hasUserConsent = false;
    bool consentSet = false;
    bool bannerVisible = false;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    std::string sdkKey;

    void Reset();

    void SetListener(std::weak_ptr<AppLovinListener> listener) override { this->listener = std::move(listener); }
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized; }
    void SetHasUserConsent(bool hasConsent) override;
    bool IsTablet() const override { return false; }

    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void UpdateBannerPosition(const std::string& unitId, BannerPosition position) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& unitId) override;

    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& unitId) override;

private:
    // Posts an event to the listener, if it still exists when the queue is pumped.
    void Raise(std::function<void(AppLovinListener&)> event);
    // Whether the next load fills, by the fill rate.
    bool Fills();
    void PresentBanner();

    AppLovinPresenter presenter;
    long loadsAnswered = 0;

    std::weak_ptr<AppLovinListener> listener;
    bool initialized = false;
    bool interstitialReady = false;
    bool rewardedReady = false;
};

} // namespace Root
