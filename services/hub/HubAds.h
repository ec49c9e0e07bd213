#pragma once
// The hub's ads: the editor's stand-in until the ads start, then, once per hub, the network for
// the platform told the player's consent; the interstitial and rewarded-video wrappers the ad
// policy calls, with their spacing and milestone counts, and the banners.
#include <functional>
#include <memory>

#include "core/events/GameEvent.h"
#include "services/AliveToken.h"

namespace Root {
class IAdsService;
class IDataService;
struct ServicesConfig;
} // namespace Root

namespace Nalvo2 {

class HubAnalytics;

class HubAds {
public:
    static constexpr const char* FULL_AD_COUNT = "FullAdCount";
    static constexpr const char* REWARD_AD_COUNT = "RewardCount";
    static constexpr int FULL_AD_MILESTONE = 50;
    static constexpr int REWARD_AD_MILESTONE = 15;

    using Action = std::function<void()>;

    // Shows go to `analytics`; banner results are raised through `raise`.
    HubAds(HubAnalytics& analytics, std::function<void(GameEvent)> raise);
    ~HubAds();

    // The editor's stand-in, loaded or not as the settings say, with the counts kept in `plain`.
    void UseMock(bool isLoaded, Root::IDataService& plain);
    // Once per hub, however many answers arrive: the network for the platform, told `consent`.
    void Start(const Root::ServicesConfig& config, bool consent);

    Root::IAdsService* Ads() const { return m_Ads.get(); }

    // An interstitial; closeCallback always runs, canShowCallback when one was shown.
    void ShowFull(bool isNoAds, Action closeCallback, Action canShowCallback);
    // The same, only once `timeCondition` real seconds have passed since the last one.
    bool ShowFullWithTime(bool isNoAds, float timeCondition, Action closeCallback, Action canShowCallback);
    void ShowReward(Action closeCallback, Action skipCallback, Action canShowCallback);
    void ResetTimeFull();
    bool IsRewardLoaded() const;
    void ShowBannerBot();
    void ShowBannerTop();
    void HideBannerBot();
    void HideBannerTop();

    float LastFullAdsTime() const { return lastFullAdsTime; }
    int FullAdCount() const { return fullAdCount; }
    int RewardCount() const { return rewardCount; }

    void Clear();

private:
    HubAnalytics& m_Analytics;
    std::function<void(GameEvent)> m_Raise;
    Root::IDataService* m_Plain = nullptr;
    std::unique_ptr<Root::IAdsService> m_Ads;
    float lastFullAdsTime = -1.0f;
    int fullAdCount = 0;
    int rewardCount = 0;
    bool isAdsStarted = false;
    Root::AliveToken alive;
};

} // namespace Nalvo2
