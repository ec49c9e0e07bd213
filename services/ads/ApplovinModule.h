#pragma once
// The ad service over the AppLovin MAX SDK: one banner unit shown at the top or the bottom, an
// interstitial and a rewarded video, each with its load and show state. Every answer is
// posted to the main-thread queue.
#include <memory>

#include "services/ads/IAdsService.h"
#include "services/config/AdsConfig.h"
#include "services/sdk/AppLovinSdk.h"

namespace Root {

class ApplovinModule final : public IAdsService {
public:
    // Immediate reloads after failed loads, per kind, for the whole run.
    static constexpr int MAX_FAILED_RELOADS = 3;

    explicit ApplovinModule(IAppLovinSdk& sdk);
    ~ApplovinModule() override;

    // Picks the running platform's ids (trimmed), and starts the SDK when there is a key.
    // `afterInitCallback(true)` runs once the SDK reports initialised; never without a key.
    void Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload,
              std::function<void(bool)> afterInitCallback);

    std::string GetInfo(AdsEnum kind) const override;
    bool IsAcceptGDPR() const override { return m_IsAcceptConsent; }
    void Load(AdsEnum kind, AdsCallback callback) override;
    void Show(AdsEnum kind, AdsCallback callback) override;
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum kind) const override;
    void Hide(AdsEnum kind) override;
    double GetEcpm(AdsEnum) const override { return 0; }

    void ResetLoadCount();
    float GetBannerHeight(float screenDpi) const;
    static BannerPosition ConvertBannerPos(AdsEnum kind);
    bool IsInitialised() const { return m_IsInit; }

private:
    void OnSdkInitialized();
    void SubscribeEvents();
    static void Post(AdsCallback& pending, const AdsEventArgs& args);

    IAppLovinSdk& m_Sdk;
    AdsPlatformConfig m_Config;
    bool m_IsAutoReload = false;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    int m_LoadFullAdCount = 0;
    int m_LoadRewardCount = 0;
    AdsStateData m_FullAdsState;
    AdsStateData m_RewardAdsState;
    std::function<void(bool)> m_AfterInit;
    std::shared_ptr<AppLovinListener> m_Listener;
};

} // namespace Root
