#pragma once
// The ad service over the Google Mobile Ads (AdMob) SDK, with a fixed eCPM so that it can serve
// as one network of an eCPM waterfall. Without the player's consent every request asks for
// non-personalised ads. Every answer is posted to the main-thread queue.
#include <memory>

#include "services/ads/IAdsService.h"
#include "services/config/AdsConfig.h"
#include "services/sdk/AdmobSdk.h"

namespace Root {

class AdmobModule final : public IAdsService {
public:
    explicit AdmobModule(IAdmobSdk& sdk);
    ~AdmobModule() override;

    // Picks the running platform's ids (trimmed) and starts the SDK when there is an app id.
    void Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload, double ecpm);

    std::string GetInfo(AdsEnum kind) const override;
    bool IsAcceptGDPR() const override { return m_IsAcceptConsent; }
    void Load(AdsEnum kind, AdsCallback callback) override;
    void Show(AdsEnum kind, AdsCallback callback) override;
    void SetOnClick(AdsEnum kind, std::function<void()> callback) override;
    bool IsLoaded(AdsEnum kind) const override;
    void Hide(AdsEnum kind) override;
    double GetEcpm(AdsEnum) const override { return m_Ecpm; }

    void LoadBannerAds(AdsCallback callback);
    void LoadFullAds(AdsCallback callback);
    void LoadRewardAds(AdsCallback callback);
    void ShowBanner(AdsCallback callback);
    void ShowFullAds(AdsCallback callback);
    void ShowRewardAds(AdsCallback callback);
    // A plain request with consent, else one asking for non-personalised ads ("npa" = "1").
    AdmobRequest GetAdRequest() const;

private:
    AdsStateData* StateOf(AdsEnum kind);
    const AdsStateData* StateOf(AdsEnum kind) const;
    static void Post(AdsCallback& pending, const AdsEventArgs& args);
    void SubscribeBanner();
    void SubscribeFull();
    void SubscribeReward();

    IAdmobSdk& m_Sdk;
    AdsPlatformConfig m_Config;
    double m_Ecpm = 0;
    bool m_IsAutoReload = false;
    bool m_IsAcceptConsent = false;
    std::unique_ptr<IAdmobAd> m_BannerAdsView;
    std::unique_ptr<IAdmobAd> m_FullAdsView;
    std::unique_ptr<IAdmobAd> m_RewardAdsView;
    AdsStateData m_BannerAdsState;
    AdsStateData m_FullAdsState;
    AdsStateData m_RewardAdsState;
    AdmobPosition m_BannerAdsPos = AdmobPosition::Bottom;
    std::shared_ptr<AdmobListener> m_BannerListener, m_FullListener, m_RewardListener;
};

} // namespace Root
