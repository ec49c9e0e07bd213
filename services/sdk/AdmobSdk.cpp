/*
 * Plays the ad SDK in memory: every call is recorded by name, and its outcome comes back as a
 * posted event rather than from within the call. The stub's factory methods all go through Create,
 * and each ad keeps a reference to the stub, so the stub must outlive its ads. Ads share the
 * stub's outcome settings, while each holds its own listener and loaded flag. A full-screen ad is
 * used up by being shown and needs another Load.
 */
#include "services/sdk/AdmobSdk.h"

namespace Root {

// One ad object of the stand-in: loads fail as the SDK's outcomes say, a shown rewarded ad
// earns its reward when watched to the end, and a shown full-screen ad closes.
class AdmobSdkStub::Ad final : public IAdmobAd {
public:
    Ad(AdmobSdkStub& sdk, std::string kind, std::string unitId)
        : sdk_(sdk), kind_(std::move(kind)), unitId_(std::move(unitId)) {}

    void SetListener(std::weak_ptr<AdmobListener> listener) override { listener_ = std::move(listener); }
    void Load(const AdmobRequest& request) override {
        std::string call = "Load " + kind_ + " " + unitId_;
        for (const auto& [key, value] : request.extras) call += " " + key + "=" + value;
        sdk_.Record(call);
        const bool fails = sdk_.loadFailures > 0;
        // The counter belongs to the stub, so loadFailures = 2 fails the next two loads whichever
        // ads make them. It is spent at the call, not when the event is delivered.
        if (fails) --sdk_.loadFailures;
        Raise([this, fails](AdmobListener& l) {
            // Set before the callbacks, so a listener that asks IsLoaded from within its event
            // gets the new state.
            loaded_ = !fails;
            if (fails && l.onFailedToLoad) l.onFailedToLoad("No fill");
            if (!fails && l.onLoaded) l.onLoaded();
        });
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        sdk_.Record("Show " + kind_ + " " + unitId_);
        // A banner stays on screen, so showing it neither clears the loaded flag nor raises a
        // reward or close event.
        if (kind_ == "Banner") return;
        const bool watched = sdk_.rewardedWatchedToTheEnd;
        loaded_ = false;
        Raise([this, watched](AdmobListener& l) {
            if (kind_ == "Rewarded" && watched && l.onUserEarnedReward) l.onUserEarnedReward();
            if (l.onClosed) l.onClosed();
        });
    }
    void Hide() override { sdk_.Record("Hide " + kind_ + " " + unitId_); }
    void SetPosition(AdmobPosition position) override {
        sdk_.Record("SetPosition " + kind_ + " " + (position == AdmobPosition::Top ? "Top" : "Bottom"));
    }

private:
    // Delivered at the next pump if the ad object and its listener still exist.
    void Raise(std::function<void(AdmobListener&)> event) {
        // The event captures the ad's raw pointer, so the weak token is tested first; it expires
        // with the ad. The listener is the one set when the event was raised: a later SetListener
        // does not redirect events already queued.
        sdk_.Post([alive = std::weak_ptr<int>(alive_), listener = listener_, event = std::move(event)] {
            if (alive.expired()) return;
            if (std::shared_ptr<AdmobListener> heard = listener.lock()) event(*heard);
        });
    }

    AdmobSdkStub& sdk_;
    std::string kind_;
    std::string unitId_;
    std::weak_ptr<AdmobListener> listener_;
    bool loaded_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

void AdmobSdkStub::Reset() {
    *this = AdmobSdkStub{};
    ResetRecord();
}

void AdmobSdkStub::SetiOSAppPauseOnBackground(bool pause) {
    Record(std::string("SetiOSAppPauseOnBackground ") + (pause ? "true" : "false"));
}

// The app id is a configuration value, not logged.
void AdmobSdkStub::Initialize(const std::string& appId) { Record(appId.empty() ? "Initialize <empty>" : "Initialize <set>"); }

std::unique_ptr<IAdmobAd> AdmobSdkStub::Create(std::string kind, const std::string& unitId) {
    Record("Create " + kind + " " + unitId);
    return std::make_unique<Ad>(*this, std::move(kind), unitId);
}

// The position goes unrecorded here; a SetPosition call on the ad does record one.
std::unique_ptr<IAdmobAd> AdmobSdkStub::CreateBanner(const std::string& unitId, AdmobPosition) {
    return Create("Banner", unitId);
}
std::unique_ptr<IAdmobAd> AdmobSdkStub::CreateInterstitial(const std::string& unitId) {
    return Create("Interstitial", unitId);
}
std::unique_ptr<IAdmobAd> AdmobSdkStub::CreateRewarded(const std::string& unitId) { return Create("Rewarded", unitId); }

} // namespace Root
