/*
 * Serves ads through a single SDK listener and a single SDK key. The constructor listens for the
 * end of SDK start-up, Init starts the SDK, and OnSdkInitialized then passes on the consent,
 * connects the ad events and tells the caller. Until that has happened, Load and Show answer FAIL.
 * For interstitials and rewarded videos the SDK itself is asked whether an ad is ready, while the
 * state records hold the waiting callbacks and prevent a second load during a running one.
 */
#include "services/ads/ApplovinModule.h"

#include <utility>

#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "services/ServiceText.h"

namespace Root {
namespace {

bool IsBanner(AdsEnum kind) { return kind == AdsEnum::BANNER_TOP || kind == AdsEnum::BANNER_BOTTOM; }

} // namespace

// The listener is registered here, ahead of Init, so the start-up event can't be missed.
// SubscribeEvents later fills in the same object, which needs no second registration.
ApplovinModule::ApplovinModule(IAppLovinSdk& sdk) : m_Sdk(sdk), m_Listener(std::make_shared<AppLovinListener>()) {
    m_Listener->onSdkInitialized = [this] { OnSdkInitialized(); };
    m_Sdk.SetListener(m_Listener);
}

// The listener goes with the module, so SDK events that arrive later reach nothing.
ApplovinModule::~ApplovinModule() = default;

void ApplovinModule::Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload,
                          std::function<void(bool)> afterInitCallback) {
    AdsPlatformConfig config = engine::Platform::IsAndroid() ? adsConfig.android : adsConfig.ios;
    config.appID = TrimText(config.appID);
    config.interstitialID = TrimText(config.interstitialID);
    config.bannerID = TrimText(config.bannerID);
    config.rewardID = TrimText(config.rewardID);
    m_AfterInit = std::move(afterInitCallback);
    // Without a key the SDK is never started: m_IsInit stays false and the after-init callback
    // does not run.
    if (!config.appID.empty()) {
        m_Sdk.SetSdkKey(config.appID);
        m_Sdk.InitializeSdk();
    } else {
        engine::Debug::LogWarning("AppLovin: no SDK key configured; ads stay off for this run");
    }
    m_IsAutoReload = isAutoReload;
    m_Config = config;
    m_IsAcceptConsent = isAcceptConsent;
}

// The order matters: the after-init callback may load ads at once, so the consent has to be set
// and the ad events connected before it runs. It is called directly, not through the queue.
void ApplovinModule::OnSdkInitialized() {
    m_IsInit = true;
    m_Sdk.SetHasUserConsent(m_IsAcceptConsent);
    SubscribeEvents();
    if (m_AfterInit) m_AfterInit(true);
}

// Takes the callback out of its field before posting it, so repeated events answer a request once.
void ApplovinModule::Post(AdsCallback& pending, const AdsEventArgs& args) {
    AdsStateData::SafeInvoke(std::exchange(pending, nullptr), args);
}

void ApplovinModule::SubscribeEvents() {
    AppLovinListener& l = *m_Listener;
    // The banner events are only logged. Load and Show answer banner requests themselves, without
    // waiting for any of these.
    l.onBannerClicked = [] { AdsStateData::DebugLog("BannerAd_OnAdClicked"); };
    l.onBannerLoaded = [] { AdsStateData::DebugLog("BannerAd_OnAdLoaded"); };
    l.onBannerLoadFailed = [](int code) {
        AdsStateData::DebugLog("BannerAd_OnAdFailedToLoad:" + std::to_string(code));
    };
    l.onBannerCollapsed = [] { AdsStateData::DebugLog("BannerAd_OnAdCollapsed"); };
    l.onBannerExpanded = [] { AdsStateData::DebugLog("BannerAd_OnAdExpanded"); };

    l.onInterstitialLoaded = [this] {
        AdsStateData::DebugLog("InterstitialAd_OnAdLoaded");
        m_FullAdsState.isLoading = false;
        m_FullAdsState.isLoaded = true;
        Post(m_FullAdsState.onLoad, AdsEventArgs::DONE);
    };
    l.onInterstitialLoadFailed = [this](int code) {
        AdsStateData::DebugLog("InterstitialAd_OnAdFailedToLoad : " + std::to_string(code));
        // Cleared before the retry below, since Load returns early while isLoading is set.
        m_FullAdsState.isLoading = false;
        m_FullAdsState.isLoaded = false;
        // Posted before the retry, because Load(kind, nullptr) overwrites onLoad. The caller hears
        // of the first failure, and the retries run without a callback.
        Post(m_FullAdsState.onLoad, AdsEventArgs::FAIL);
        // Retries happen with or without auto reload. A successful load does not reset the count,
        // so the limit covers all failures since the last ResetLoadCount.
        if (m_LoadFullAdCount < MAX_FAILED_RELOADS) {
            ++m_LoadFullAdCount;
            AdsStateData::DebugLog("Reload full ad after failed to load:" + std::to_string(m_LoadFullAdCount));
            Load(AdsEnum::INTERSTITIAL, nullptr);
        }
    };
    l.onInterstitialDisplayFailed = [this](int) {
        AdsStateData::DebugLog("InterstitialAd_OnAdFailedToDisplay");
        Post(m_FullAdsState.onShow, AdsEventArgs::FAIL);
        m_FullAdsState.isLoading = false;
        m_FullAdsState.isLoaded = false;
        if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
    };
    // The show callback is answered at closing, so DONE for an interstitial means it has left the
    // screen. The flags are cleared first so that the reload is not turned away.
    l.onInterstitialHidden = [this] {
        AdsStateData::DebugLog("InterstitialAd_OnAdClosed");
        m_FullAdsState.isLoading = false;
        m_FullAdsState.isLoaded = false;
        Post(m_FullAdsState.onShow, AdsEventArgs::DONE);
        if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
    };

    l.onRewardedLoaded = [this] {
        AdsStateData::DebugLog("RewardedAdsView_OnAdLoaded");
        m_RewardAdsState.isLoaded = true;
        m_RewardAdsState.isLoading = false;
        Post(m_RewardAdsState.onLoad, AdsEventArgs::DONE);
    };
    l.onRewardedLoadFailed = [this](int code) {
        AdsStateData::DebugLog("RewardedAdsView_OnAdFailedToLoad : " + std::to_string(code));
        m_RewardAdsState.isLoading = false;
        m_RewardAdsState.isLoaded = false;
        Post(m_RewardAdsState.onLoad, AdsEventArgs::FAIL);
        // Rewarded videos have their own count, so failing interstitials don't use up these
        // retries.
        if (m_LoadRewardCount < MAX_FAILED_RELOADS) {
            ++m_LoadRewardCount;
            AdsStateData::DebugLog("Reload reward after failed to load:" + std::to_string(m_LoadRewardCount));
            Load(AdsEnum::REWARD, nullptr);
        }
    };
    l.onRewardedDisplayFailed = [this](int code) {
        m_RewardAdsState.isLoading = false;
        m_RewardAdsState.isLoaded = false;
        AdsStateData::DebugLog("RewardedAdsView_OnAdFailedToShow : " + std::to_string(code));
        Post(m_RewardAdsState.onShow, AdsEventArgs::FAIL);
    };
    // The only event here that reports a video as watched; no other result posted by this module
    // has isSkip false.
    l.onRewardedReceivedReward = [this] { Post(m_RewardAdsState.onShow, AdsEventArgs::DONE_NO_SKIP); };
    l.onRewardedHidden = [this] {
        AdsStateData::DebugLog("RewardedAdsView_OnAdClosed");
        m_RewardAdsState.isLoading = false;
        m_RewardAdsState.isLoaded = false;
        if (m_IsAutoReload) Load(AdsEnum::REWARD, nullptr);
    };
}

std::string ApplovinModule::GetInfo(AdsEnum kind) const {
    if (IsBanner(kind)) return m_Config.bannerID;
    return kind == AdsEnum::INTERSTITIAL ? m_Config.interstitialID : m_Config.rewardID;
}

// Every kind but BANNER_TOP maps to the bottom; Load and Show call this for banner kinds only.
BannerPosition ApplovinModule::ConvertBannerPos(AdsEnum kind) {
    return kind == AdsEnum::BANNER_TOP ? BannerPosition::TopCenter : BannerPosition::BottomCenter;
}

void ApplovinModule::Load(AdsEnum kind, AdsCallback callback) {
    if (!m_IsInit) {
        AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL);
        return;
    }
    if (IsBanner(kind)) {
        if (m_Config.bannerID.empty()) {
            AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL_NO_ID);
            return;
        }
        // DONE below means the banner was created, not that its content has arrived.
        m_Sdk.CreateBanner(m_Config.bannerID, ConvertBannerPos(kind));
        AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::DONE);
        return;
    }
    if (kind == AdsEnum::INTERSTITIAL) {
        if (m_Config.interstitialID.empty()) {
            AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL_NO_ID);
            return;
        }
        // Replaces the callback of an earlier caller that is still waiting, so one load answers
        // only the latest request.
        m_FullAdsState.onLoad = std::move(callback);
        if (m_FullAdsState.isLoading) return;
        // An ad that is already available is kept and reported at once, with no new request.
        if (m_Sdk.IsInterstitialReady(m_Config.interstitialID)) {
            Post(m_FullAdsState.onLoad, AdsEventArgs::DONE);
            return;
        }
        m_FullAdsState.isWaitToShow = false;
        m_FullAdsState.isLoading = true;
        m_FullAdsState.isLoaded = false;
        m_Sdk.LoadInterstitial(m_Config.interstitialID);
        return;
    }
    if (m_Config.rewardID.empty()) {
        AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL_NO_ID);
        return;
    }
    m_RewardAdsState.onLoad = std::move(callback);
    if (m_RewardAdsState.isLoading || m_Sdk.IsRewardedAdReady(m_Config.rewardID)) return;
    m_RewardAdsState.isLoading = true;
    m_RewardAdsState.isLoaded = false;
    // The answer comes later, from onRewardedLoaded or onRewardedLoadFailed.
    m_Sdk.LoadRewardedAd(m_Config.rewardID);
}

void ApplovinModule::Show(AdsEnum kind, AdsCallback callback) {
    if (!m_IsInit) {
        AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL);
        return;
    }
    if (IsBanner(kind)) {
        // Both banner kinds use one ad id, so the position is set on each show. A banner created
        // for BANNER_TOP moves to BottomCenter when BANNER_BOTTOM is shown.
        m_Sdk.UpdateBannerPosition(m_Config.bannerID, ConvertBannerPos(kind));
        m_Sdk.ShowBanner(m_Config.bannerID);
        AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::DONE);
        return;
    }
    if (kind == AdsEnum::INTERSTITIAL) {
        m_FullAdsState.isWaitToShow = true;
        // Asks the SDK and not isLoaded, so the decision rests on what can be shown right now.
        if (!m_Sdk.IsInterstitialReady(m_Config.interstitialID)) {
            AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL);
            return;
        }
        // Stored before the ad is shown, so the hidden or display-failed event finds it however
        // soon it comes.
        m_FullAdsState.onShow = std::move(callback);
        m_Sdk.ShowInterstitial(m_Config.interstitialID);
        return;
    }
    if (!m_Sdk.IsRewardedAdReady(m_Config.rewardID)) {
        AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL_NOT_LOADED);
        return;
    }
    m_RewardAdsState.onShow = std::move(callback);
    m_Sdk.ShowRewardedAd(m_Config.rewardID);
}

bool ApplovinModule::IsLoaded(AdsEnum kind) const {
    if (!m_IsInit) return false;
    // Banners read as loaded as soon as the SDK has started, whether or not one has been created.
    if (IsBanner(kind)) return true;
    if (kind == AdsEnum::INTERSTITIAL) return m_Sdk.IsInterstitialReady(m_Config.interstitialID);
    return m_Sdk.IsRewardedAdReady(m_Config.rewardID);
}

void ApplovinModule::Hide(AdsEnum kind) {
    // Only banners can be hidden from code; for the other kinds the call does nothing.
    if (IsBanner(kind) && m_IsInit) m_Sdk.HideBanner(m_Config.bannerID);
}

// Gives both kinds their full number of retries again. It starts no load itself, so the next Load
// has to come from elsewhere.
void ApplovinModule::ResetLoadCount() {
    m_LoadFullAdCount = 0;
    m_LoadRewardCount = 0;
}

// Turns the banner height of 50 units, or 90 on tablets, into pixels, with one unit equal to one
// pixel at 160 dpi. At 320 dpi a phone gets 320 / 160 * 50 = 100 pixels and a tablet 180.
float ApplovinModule::GetBannerHeight(float screenDpi) const {
    return screenDpi / 160.0f * (m_Sdk.IsTablet() ? 90.0f : 50.0f);
}

} // namespace Root
