#include "services/hub/HubAds.h"

#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "services/IDataService.h"
#include "services/ValueText.h"
#include "services/ads/AdsMock.h"
#include "services/ads/ApplovinModule.h"
#include "services/config/ServicesConfig.h"
#include "services/hub/HubAnalytics.h"
#include "services/sdk/SdkStubs.h"

namespace Nalvo2 {

namespace {
void SafeInvoke(const HubAds::Action& action) {
    if (action) action();
}
} // namespace

HubAds::HubAds(HubAnalytics& analytics, std::function<void(GameEvent)> raise)
    : m_Analytics(analytics), m_Raise(std::move(raise)) {}

// Defined here, where the ad service type is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
HubAds::~HubAds() = default;

void HubAds::Clear() { m_Ads.reset(); }

void HubAds::UseMock(bool isLoaded, Root::IDataService& plain) {
    m_Plain = &plain;
    m_Ads = std::make_unique<Root::AdsMock>(isLoaded);
}

void HubAds::Start(const Root::ServicesConfig& config, bool consent) {
    if (isAdsStarted) return;
    isAdsStarted = true;
    if (engine::Platform::IsEditor()) {
        m_Ads = std::make_unique<Root::AdsMock>(config.IsEditorAdsLoaded);
        return;
    }
    auto applovin = std::make_unique<Root::ApplovinModule>(Root::SdkStubs::AppLovin());
    Root::ApplovinModule* module = applovin.get();
    // Stored before Init, so that an answer given during the call already finds this module in
    // m_Ads.
    m_Ads = std::move(applovin);
    module->Init(config.ApplovinConfig, consent, true, alive.Guard([this, module](bool initialised) {
        // A late answer may find m_Ads cleared or replaced; comparing addresses keeps a freed
        // module from being used.
        if (!initialised || m_Ads.get() != module) return;
        module->Load(Root::AdsEnum::BANNER_BOTTOM, nullptr);
        module->Load(Root::AdsEnum::INTERSTITIAL, nullptr);
        module->Load(Root::AdsEnum::REWARD, nullptr);
    }));
}

void HubAds::ShowFull(bool isNoAds, Action closeCallback, Action canShowCallback) {
    if (isNoAds || engine::Platform::IsEditor()) {
        engine::Debug::Log("IsNoAds true");
        SafeInvoke(canShowCallback);
        SafeInvoke(closeCallback);
        return;
    }
    m_Ads->Show(Root::AdsEnum::INTERSTITIAL,
                alive.Guard([this, closeCallback, canShowCallback](const Root::AdsEventArgs& result) {
                    engine::Debug::Log("Show full ads: " + Root::BoolWord(result.isSuccess));
                    if (result.isSuccess) {
                        m_Analytics.PushEvent("show_full_ad", 1);
                        // Only a successful show moves the time, so a failed one does not hold
                        // back the next timed request.
                        lastFullAdsTime = engine::Time::realtimeSinceStartup();
                        ++fullAdCount;
                        // The count grows by one, so equality sends the event at the 50th show and
                        // not again at the 51st.
                        if (fullAdCount == FULL_AD_MILESTONE) m_Analytics.PushEvent("inter_50", 1);
                        if (m_Plain) m_Plain->SetInt(FULL_AD_COUNT, fullAdCount);
                        SafeInvoke(canShowCallback);
                    }
                    SafeInvoke(closeCallback);
                    m_Ads->Load(Root::AdsEnum::INTERSTITIAL, nullptr);
                }));
}

bool HubAds::ShowFullWithTime(bool isNoAds, float timeCondition, Action closeCallback, Action canShowCallback) {
    if (isNoAds) {
        engine::Debug::Log("IsNoAds true");
        SafeInvoke(closeCallback);
        return false;
    }
    const float now = engine::Time::realtimeSinceStartup();
    // A negative time means none was shown yet, so the first request passes. With the last at 100
    // s and a condition of 30, a request at 129 s is refused and one at 130 s goes through. The
    // true below means a show was requested, not that it succeeded.
    if (lastFullAdsTime < 0 || timeCondition <= now - lastFullAdsTime) {
        ShowFull(isNoAds, std::move(closeCallback), std::move(canShowCallback));
        return true;
    }
    SafeInvoke(closeCallback);
    return false;
}

void HubAds::ResetTimeFull() { lastFullAdsTime = engine::Time::realtimeSinceStartup(); }

void HubAds::ShowReward(Action closeCallback, Action skipCallback, Action canShowCallback) {
    engine::Debug::Log("Show reward ads");
    if (engine::Platform::IsEditor()) {
        SafeInvoke(closeCallback);
        return;
    }
    if (!m_Ads->IsLoaded(Root::AdsEnum::REWARD)) {
        SafeInvoke(skipCallback);
        return;
    }
    // Event and count are taken at the request, before the result is known; the editor and
    // not-loaded exits above touch neither.
    m_Analytics.PushEvent("show_reward_ad", 1);
    SafeInvoke(canShowCallback);
    m_Ads->Show(Root::AdsEnum::REWARD, [closeCallback, skipCallback](const Root::AdsEventArgs& result) {
        SafeInvoke(result.isSkip ? skipCallback : closeCallback);
    });
    ++rewardCount;
    if (rewardCount == REWARD_AD_MILESTONE) m_Analytics.PushEvent("reward_15", 1);
    if (m_Plain) m_Plain->SetInt(REWARD_AD_COUNT, rewardCount);
}

bool HubAds::IsRewardLoaded() const { return m_Ads->IsLoaded(Root::AdsEnum::REWARD); }

void HubAds::ShowBannerBot() {
    m_Ads->Show(Root::AdsEnum::BANNER_BOTTOM, nullptr);
    // The logo event reflects the load state at this moment, right after the show request.
    m_Raise(m_Ads->IsLoaded(Root::AdsEnum::BANNER_BOTTOM) ? GameEvent::HIDE_LOGO_AFTER_LOADED_AD
                                                          : GameEvent::SHOW_LOGO_AD_LOAD_FAIL);
}

void HubAds::ShowBannerTop() { m_Ads->Show(Root::AdsEnum::BANNER_TOP, nullptr); }

void HubAds::HideBannerBot() { m_Ads->Hide(Root::AdsEnum::BANNER_BOTTOM); }

void HubAds::HideBannerTop() { m_Ads->Hide(Root::AdsEnum::BANNER_TOP); }

} // namespace Nalvo2
