/*
 * Keeps one banner, one interstitial and one rewarded video, each with its own SDK view, listener
 * and state record. Init must come first, since the ids it stores decide which kinds can load. A
 * load creates the view, subscribes a listener and sends the request; the listener's events then
 * update the state flags that later Show and IsLoaded calls read. Callbacks wait in the state
 * record until an event takes them out and posts them.
 */
#include "services/ads/AdmobModule.h"

#include <utility>

#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "services/ServiceText.h"

namespace Root {
namespace {

bool IsBanner(AdsEnum kind) { return kind == AdsEnum::BANNER_TOP || kind == AdsEnum::BANNER_BOTTOM; }

AdmobPosition PositionOf(AdsEnum kind) {
    return kind == AdsEnum::BANNER_TOP ? AdmobPosition::Top : AdmobPosition::Bottom;
}

} // namespace

// The SDK is held by reference, so it has to outlive the module and the views it creates for it.
AdmobModule::AdmobModule(IAdmobSdk& sdk) : m_Sdk(sdk) {}

// The listeners go with the module, so SDK events that arrive later reach nothing.
AdmobModule::~AdmobModule() = default;

void AdmobModule::Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload, double ecpm) {
    // On iOS this pauses the app while a full-screen ad covers it, as Android does by itself.
    m_Sdk.SetiOSAppPauseOnBackground(true);
    // Works on a copy, so trimming leaves the caller's config as it was. An id that is empty after
    // TrimText switches its kind off: loads of that kind answer FAIL_NO_ID.
    AdsPlatformConfig config = engine::Platform::IsAndroid() ? adsConfig.android : adsConfig.ios;
    config.appID = TrimText(config.appID);
    config.interstitialID = TrimText(config.interstitialID);
    config.bannerID = TrimText(config.bannerID);
    config.rewardID = TrimText(config.rewardID);
    if (!config.appID.empty()) m_Sdk.Initialize(config.appID);
    m_Ecpm = ecpm;
    m_Config = config;
    m_IsAutoReload = isAutoReload;
    m_IsAcceptConsent = isAcceptConsent;
}

// Built anew for each load from the consent given to Init. Before Init the flag is false, so a
// request built then carries "npa".
AdmobRequest AdmobModule::GetAdRequest() const {
    AdmobRequest request;
    if (!m_IsAcceptConsent) request.extras["npa"] = "1";
    return request;
}

std::string AdmobModule::GetInfo(AdsEnum kind) const {
    if (IsBanner(kind)) return m_Config.bannerID;
    return kind == AdsEnum::INTERSTITIAL ? m_Config.interstitialID : m_Config.rewardID;
}

// std::as_const selects the const overload, which holds the actual lookup; without it this method
// would call itself forever. Casting const away is allowed because the module is not const here.
AdsStateData* AdmobModule::StateOf(AdsEnum kind) {
    return const_cast<AdsStateData*>(std::as_const(*this).StateOf(kind));
}

const AdsStateData* AdmobModule::StateOf(AdsEnum kind) const {
    // Both banner kinds share one state, so loading BANNER_TOP also makes BANNER_BOTTOM read as
    // loaded.
    if (IsBanner(kind)) return &m_BannerAdsState;
    return kind == AdsEnum::INTERSTITIAL ? &m_FullAdsState : &m_RewardAdsState;
}

// Empties the field before posting, so a stored callback runs at most once. A second event finds
// nothing in the field, and SafeInvoke drops the empty callback.
void AdmobModule::Post(AdsCallback& pending, const AdsEventArgs& args) {
    AdsStateData::SafeInvoke(std::exchange(pending, nullptr), args);
}

// Unlike the load and show callbacks this one is not used up: the banner and interstitial
// listeners post a copy each time the player leaves the app through the ad.
void AdmobModule::SetOnClick(AdsEnum kind, std::function<void()> callback) { StateOf(kind)->onClick = std::move(callback); }

bool AdmobModule::IsLoaded(AdsEnum kind) const { return StateOf(kind)->isLoaded; }

void AdmobModule::Hide(AdsEnum kind) {
    // The view and its loaded flag stay, so a later Show brings the banner back without a new
    // request.
    if (IsBanner(kind) && m_BannerAdsView) m_BannerAdsView->Hide();
}

// ---- Loading ----

void AdmobModule::Load(AdsEnum kind, AdsCallback callback) {
    if (IsBanner(kind)) {
        m_BannerAdsPos = PositionOf(kind);
        LoadBannerAds(std::move(callback));
    } else if (kind == AdsEnum::INTERSTITIAL) {
        LoadFullAds(std::move(callback));
    } else {
        LoadRewardAds(std::move(callback));
    }
}

void AdmobModule::LoadBannerAds(AdsCallback callback) {
    AdsStateData& state = m_BannerAdsState;
    // The newest callback replaces a pending one, also while a load is running, so a single load
    // answers only its last caller.
    state.onLoad = std::move(callback);
    if (state.isLoading) return;
    if (m_Config.bannerID.empty()) return Post(state.onLoad, AdsEventArgs::FAIL_NO_ID);
    if (m_BannerAdsView || state.isLoaded) return Post(state.onLoad, AdsEventArgs::DONE);
    // Bottom is just a starting value; the wanted position is set right before each showing of the
    // banner.
    m_BannerAdsView = m_Sdk.CreateBanner(m_Config.bannerID, AdmobPosition::Bottom);
    // The listener is attached before the request goes out, so even an immediate result is
    // received.
    SubscribeBanner();
    // Forgets a Show made before there was a view, which was already answered with FAIL. Only a
    // Show made during this load displays the banner on arrival.
    state.isWaitToShow = false;
    state.isLoading = true;
    state.isLoaded = false;
    m_BannerAdsView->Load(GetAdRequest());
}

void AdmobModule::LoadFullAds(AdsCallback callback) {
    AdsStateData& state = m_FullAdsState;
    state.onLoad = std::move(callback);
    if (state.isLoading) return;
    if (m_Config.interstitialID.empty()) return Post(state.onLoad, AdsEventArgs::FAIL_NO_ID);
    // An interstitial object serves for one showing, so each load creates a new one and drops the
    // previous one.
    m_FullAdsView = m_Sdk.CreateInterstitial(m_Config.interstitialID);
    SubscribeFull();
    state.isWaitToShow = false;
    state.isLoading = true;
    state.isLoaded = false;
    m_FullAdsView->Load(GetAdRequest());
}

void AdmobModule::LoadRewardAds(AdsCallback callback) {
    AdsStateData& state = m_RewardAdsState;
    state.onLoad = std::move(callback);
    if (state.isLoading) return;
    if (m_Config.rewardID.empty()) return Post(state.onLoad, AdsEventArgs::FAIL_NO_ID);
    m_RewardAdsView = m_Sdk.CreateRewarded(m_Config.rewardID);
    SubscribeReward();
    state.isLoading = true;
    state.isLoaded = false;
    m_RewardAdsView->Load(GetAdRequest());
}

// ---- Showing ----

void AdmobModule::Show(AdsEnum kind, AdsCallback callback) {
    if (IsBanner(kind)) {
        m_BannerAdsPos = PositionOf(kind);
        ShowBanner(std::move(callback));
    } else if (kind == AdsEnum::INTERSTITIAL) {
        ShowFullAds(std::move(callback));
    } else {
        ShowRewardAds(std::move(callback));
    }
}

void AdmobModule::ShowBanner(AdsCallback callback) {
    // Set before the checks, so that a call made while the banner is loading is remembered and
    // served by onLoaded.
    m_BannerAdsState.isWaitToShow = true;
    if (!m_BannerAdsView) return AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL);
    if (m_BannerAdsState.isLoaded) {
        m_BannerAdsView->SetPosition(m_BannerAdsPos);
        m_BannerAdsView->Show();
        return AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::DONE);
    }
    m_BannerAdsState.onShow = std::move(callback); // shown once it loads
}

void AdmobModule::ShowFullAds(AdsCallback callback) {
    m_FullAdsState.isWaitToShow = true;
    // An interstitial that is not ready is refused and not queued, unlike a banner that is still
    // loading.
    if (!m_FullAdsView || !m_FullAdsState.isLoaded)
        return AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL);
    m_FullAdsView->Show();
    AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::DONE);
}

void AdmobModule::ShowRewardAds(AdsCallback callback) {
    if (!m_RewardAdsView) return AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL);
    // Reached with a view that is still loading, failed to load, or was closed without a reload.
    if (!m_RewardAdsState.isLoaded) return AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::FAIL_NOT_LOADED);
    // Stored before the view is shown, because the result comes from a later listener event that
    // looks for it here.
    m_RewardAdsState.onShow = std::move(callback);
    m_RewardAdsView->Show();
}

// ---- SDK events ----

void AdmobModule::SubscribeBanner() {
    // Every view gets a fresh listener, and the assignment gives up the module's hold on the
    // previous one.
    m_BannerListener = std::make_shared<AdmobListener>();
    m_BannerListener->onLoaded = [this] {
        AdsStateData& state = m_BannerAdsState;
        state.isLoading = false;
        state.isLoaded = true;
        Post(state.onLoad, AdsEventArgs::DONE);
        if (state.isWaitToShow) {
            m_BannerAdsView->SetPosition(m_BannerAdsPos);
            m_BannerAdsView->Show();
            Post(state.onShow, AdsEventArgs::DONE);
        } else {
            // A loaded banner would appear by itself, so one that nobody has asked to show is
            // hidden.
            m_BannerAdsView->Hide();
        }
    };
    m_BannerListener->onFailedToLoad = [this](const std::string& message) {
        AdsStateData::DebugLog("BannerView_OnAdFailedToLoad : " + message);
        m_BannerAdsState.isLoading = false;
        Post(m_BannerAdsState.onLoad, AdsEventArgs::FAIL);
    };
    m_BannerListener->onLeavingApplication = [this] {
        AdsStateData::DebugLog("BannerView_OnAdLeavingApplication");
        AdsStateData::SafeInvoke(m_BannerAdsState.onClick);
    };
    m_BannerAdsView->SetListener(m_BannerListener);
}

void AdmobModule::SubscribeFull() {
    m_FullListener = std::make_shared<AdmobListener>();
    m_FullListener->onLoaded = [this] {
        m_FullAdsState.isLoading = false;
        m_FullAdsState.isLoaded = true;
        Post(m_FullAdsState.onLoad, AdsEventArgs::DONE);
    };
    m_FullListener->onFailedToLoad = [this](const std::string& message) {
        AdsStateData::DebugLog("InterstitialAd_OnAdFailedToLoad : " + message);
        // isLoaded needs no change, because it was cleared when this load began.
        m_FullAdsState.isLoading = false;
        Post(m_FullAdsState.onLoad, AdsEventArgs::FAIL);
    };
    m_FullListener->onLeavingApplication = [this] {
        AdsStateData::DebugLog("InterstitialAd_OnAdLeavingApplication");
        AdsStateData::SafeInvoke(m_FullAdsState.onClick);
    };
    m_FullListener->onClosed = [this] {
        Post(m_FullAdsState.onShow, AdsEventArgs::DONE);
        // With auto reload the next load starts at closing, with no caller to answer. Otherwise
        // the used view is dropped, and Show answers FAIL until the next Load.
        if (m_IsAutoReload) {
            LoadFullAds(nullptr);
        } else {
            m_FullAdsView.reset();
            m_FullAdsState.isLoaded = false;
        }
    };
    m_FullAdsView->SetListener(m_FullListener);
}

void AdmobModule::SubscribeReward() {
    m_RewardListener = std::make_shared<AdmobListener>();
    m_RewardListener->onFailedToShow = [this](const std::string& message) {
        AdsStateData::DebugLog("RewardedAdsView_OnAdFailedToShow : " + message);
        Post(m_RewardAdsState.onShow, AdsEventArgs::DONE_SKIP);
    };
    // The one event in this module that reports a video as watched to its reward.
    m_RewardListener->onUserEarnedReward = [this] { Post(m_RewardAdsState.onShow, AdsEventArgs::DONE_NO_SKIP); };
    m_RewardListener->onFailedToLoad = [this](const std::string& message) {
        AdsStateData::DebugLog("RewardedAdsView_OnAdFailedToLoad : " + message);
        m_RewardAdsState.isLoading = false;
        Post(m_RewardAdsState.onLoad, AdsEventArgs::FAIL);
    };
    m_RewardListener->onLoaded = [this] {
        m_RewardAdsState.isLoaded = true;
        m_RewardAdsState.isLoading = false;
        Post(m_RewardAdsState.onLoad, AdsEventArgs::DONE);
    };
    m_RewardListener->onClosed = [this] {
        // Without auto reload the view is kept, but the cleared flag makes the next Show answer
        // FAIL_NOT_LOADED.
        if (m_IsAutoReload) LoadRewardAds(nullptr);
        else m_RewardAdsState.isLoaded = false;
    };
    m_RewardAdsView->SetListener(m_RewardListener);
}

} // namespace Root
