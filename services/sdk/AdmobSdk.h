#pragma once
// What the AdMob adapter uses of the Google Mobile Ads SDK: start-up with the app id, and one ad
// object per banner, interstitial or rewarded ad, loaded with a request and raising its events
// later on the main thread. The stand-in records every call, the request's extras with it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/sdk/SdkStub.h"

namespace Root {

enum class AdmobPosition { Top, Bottom };

// A request's extras; "npa" = "1" asks for non-personalised ads.
struct AdmobRequest {
    std::map<std::string, std::string> extras;
};

// An ad object's events; the listener is held weakly, so an adapter that is gone hears nothing.
struct AdmobListener {
    std::function<void()> onLoaded, onLeavingApplication, onClosed, onUserEarnedReward;
    std::function<void(const std::string&)> onFailedToLoad, onFailedToShow;
};

class IAdmobAd {
public:
    virtual ~IAdmobAd() = default;
    virtual void SetListener(std::weak_ptr<AdmobListener> listener) = 0;
    virtual void Load(const AdmobRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdmobPosition position) = 0;
};

class IAdmobSdk {
public:
    virtual ~IAdmobSdk() = default;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<IAdmobAd> CreateBanner(const std::string& unitId, AdmobPosition position) = 0;
    virtual std::unique_ptr<IAdmobAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<IAdmobAd> CreateRewarded(const std::string& unitId) = 0;
};

class AdmobSdkStub final : public IAdmobSdk, public SdkStub {
public:
    AdmobSdkStub() : SdkStub("admob") {}

    // Outcomes of the next calls.
    int loadFailures = 0;                // that many next loads fail
    bool rewardedWatchedToTheEnd = true; // a shown video earns its reward before it closes

    void Reset();

    void SetiOSAppPauseOnBackground(bool pause) override;
    void Initialize(const std::string& appId) override;
    std::unique_ptr<IAdmobAd> CreateBanner(const std::string& unitId, AdmobPosition position) override;
    std::unique_ptr<IAdmobAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<IAdmobAd> CreateRewarded(const std::string& unitId) override;

private:
    class Ad;
    friend class Ad;
    std::unique_ptr<IAdmobAd> Create(std::string kind, const std::string& unitId);
};

} // namespace Root
