// The ad wrappers: the interstitial pacing by real time, the no-ads flags, the counters and
// their milestone events, the rewarded video's outcomes and the bottom banner.
#include <map>
#include <memory>

#include "core/systems/Systems.h"
#include "engine/device/Platform.h"
#include "engine/object/Time.h"
#include "events/progress/ProgressSystems.h"
#include "services/IDataService.h"
#include "services/ads/ApplovinModule.h"
#include "tests/support/ServicesScene.h"

using namespace Nalvo2;

namespace {

// Stands in for the mission system and adds up the values per key. A key not seen before starts at
// 0, so a test can also read one that was never raised.
class MissionLog : public DailyMissionSystem {
public:
    std::map<std::string, int> added;
    void AddValueMission(const std::string& keyName, int value) override { added[keyName] += value; }
};

// Counts how often each callback runs. The actions it hands out capture this, so the object has to
// outlive each ad that may still call back; as a fixture member it does.
struct Calls {
    int close = 0, skip = 0, canShow = 0;
    ServicesManager::Action Close() {
        return [this] { ++close; };
    }
    ServicesManager::Action Skip() {
        return [this] { ++skip; };
    }
    ServicesManager::Action CanShow() {
        return [this] { ++canShow; };
    }
};

struct AdWrappers : glimmer_test::ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        // The second name is the interstitial's id, which Shows() looks for in the SDK stub's
        // calls, so the two must be changed together.
        config.ApplovinConfig.android = {"test-sdk-key", "inter", "banner", "reward"};
        // A stored answer starts the ad network with the start-up.
        Root::PrefsHost::Prefs().SetInt(config.GDPR_KEY, 1);
    }
    // The driver's start makes the systems afresh: the mission log goes in after it.
    void UseMissionLog() { Systems::DailyMission = missions; }
    void StartWithAds() {
        BuildAndStart();
        UseMissionLog();
        // Loading takes a few frames. Both ads must be ready, or the tests would go down the path
        // for a missing ad.
        Frames(3);
        ASSERT_TRUE(hub->Ads()->IsLoaded(Root::AdsEnum::INTERSTITIAL));
        ASSERT_TRUE(hub->Ads()->IsLoaded(Root::AdsEnum::REWARD));
    }
    // Real seconds since the last shown interstitial.
    float SinceLastAd() const { return engine::Time::realtimeSinceStartup() - hub->LastFullAdsTime(); }
    // The clock moves with the frames, so the loop has to run them. It stops at the first frame
    // that reaches the wanted time, which may lie a little beyond it.
    void WaitUntilSinceLastAd(float seconds) {
        while (SinceLastAd() < seconds) Frames(1);
    }
    size_t Shows() const { return Root::SdkStubs::AppLovin().CallCount("ShowInterstitial inter"); }

    std::shared_ptr<MissionLog> missions = std::make_shared<MissionLog>();
    Calls calls;
};

} // namespace

TEST_F(AdWrappers, TheFirstInterstitialOfARunAlwaysTriesAndThenTheTimeConditionHolds) {
    StartWithAds();
    // A negative time means that no interstitial has been shown in this run, and that is what lets
    // the first one through whatever the wait.
    EXPECT_LT(hub->LastFullAdsTime(), 0.0f);
    EXPECT_TRUE(hub->ShowFullAdsWithTime(60, calls.Close(), calls.CanShow()));
    Frames(2);
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.canShow, 1);
    EXPECT_GE(hub->LastFullAdsTime(), 0.0f);
    EXPECT_EQ(hub->FullAdCount(), 1);
    EXPECT_EQ(ServicesManager::DataNormal()->GetInt(ServicesManager::FULL_AD_COUNT, 0), 1);

    WaitUntilSinceLastAd(59.75f);
    // One more frame below leads from 59.75 to exactly 60, so a frame lasts a quarter of a second
    // here. Such steps have no rounding in a float, which is why the times can be compared for
    // equality.
    ASSERT_EQ(SinceLastAd(), 59.75f);
    EXPECT_FALSE(hub->ShowFullAdsWithTime(60, calls.Close(), calls.CanShow()));
    EXPECT_EQ(calls.close, 2); // at once, without an ad
    EXPECT_EQ(Shows(), 1u);

    Frames(1);
    ASSERT_EQ(SinceLastAd(), 60.0f);
    // The limit is inclusive: exactly 60 seconds are enough, while 59.75 were not.
    EXPECT_TRUE(hub->ShowFullAdsWithTime(60, calls.Close(), calls.CanShow()));
    Frames(2);
    EXPECT_EQ(Shows(), 2u);
    // Two shown ads and the refusal between them make three closes, but only the two shown ads are
    // counted.
    EXPECT_EQ(calls.close, 3);
    EXPECT_EQ(hub->FullAdCount(), 2);
}

TEST_F(AdWrappers, ResetTimeFullAdsRestartsTheWait) {
    StartWithAds();
    // Starts the wait from now although nothing was shown, so even the first interstitial is
    // refused and its caller closed at once.
    hub->ResetTimeFullAds();
    EXPECT_FALSE(hub->ShowFullAdsWithTime(30, calls.Close(), calls.CanShow()));
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(Shows(), 0u);
}

struct NoAdsCase {
    const char* name;
    bool settingsNoAds;
    bool playerNoAds;
};

struct AdWrappersNoAds : AdWrappers, ::testing::WithParamInterface<NoAdsCase> {};

TEST_P(AdWrappersNoAds, NoInterstitialIsShownAndTheCallerIsClosed) {
    config.IsNoAds = GetParam().settingsNoAds;
    userData.IsNoAds = GetParam().playerNoAds;
    StartWithAds();
    engine::LogCapture log;
    EXPECT_FALSE(hub->ShowFullAdsWithTime(60, calls.Close(), calls.CanShow()));
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.canShow, 0);
    // The untimed call differs from the timed one above: with ads switched off it runs canShow as
    // well as close. Each of the two calls logs the flag once, hence the count of 2 below.
    hub->ShowFullAds(calls.Close(), calls.CanShow());
    EXPECT_EQ(calls.close, 2);
    EXPECT_EQ(calls.canShow, 1);
    Frames(2);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_EQ(log.Count("IsNoAds true"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Flags, AdWrappersNoAds,
                         ::testing::Values(NoAdsCase{"Settings", true, false}, NoAdsCase{"Player", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdWrappers, TheFiftiethInterstitialIsReportedOnce) {
    StartWithAds();
    engine::LogCapture log;
    // Goes one past the milestone, so the test would notice a report that is repeated at 51 as
    // well as one that never comes at 50.
    for (int i = 0; i < 51; ++i) {
        hub->ShowFullAds(calls.Close(), calls.CanShow());
        Frames(3);
    }
    EXPECT_EQ(hub->FullAdCount(), 51);
    EXPECT_EQ(calls.close, 51);
    EXPECT_EQ(log.Count("push event inter_50"), 1u);
    EXPECT_EQ(log.Count("push event show_full_ad"), 51u);
}

TEST_F(AdWrappers, AnInterstitialThatFailsToShowStillClosesAndReloads) {
    StartWithAds();
    // Set only after the ads have loaded, so it is the showing that fails. The caller is still
    // closed, but neither the counter nor the time of the last ad moves, so the next timed call
    // would not have to wait.
    Root::SdkStubs::AppLovin().showFails = true;
    hub->ShowFullAds(calls.Close(), calls.CanShow());
    Frames(3);
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.canShow, 0);
    EXPECT_EQ(hub->FullAdCount(), 0);
    EXPECT_LT(hub->LastFullAdsTime(), 0.0f);
}

TEST_F(AdWrappers, ARewardedVideoEndsInCloseOrSkip) {
    StartWithAds();
    hub->ShowRewardAds(calls.Close(), calls.Skip(), calls.CanShow());
    // Runs within the call itself, before any frame; close follows only when the video has ended.
    EXPECT_EQ(calls.canShow, 1);
    Frames(3);
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.skip, 0);
    EXPECT_EQ(hub->RewardCount(), 1);
    EXPECT_EQ(ServicesManager::DataNormal()->GetInt(ServicesManager::REWARD_AD_COUNT, 0), 1);

    Root::SdkStubs::AppLovin().showFails = true;
    hub->ShowRewardAds(calls.Close(), calls.Skip(), calls.CanShow());
    Frames(3);
    EXPECT_EQ(calls.skip, 1);
    // Both attempts count towards the mission, the failed one too.
    EXPECT_EQ(missions->added["watchAnAds"], 2);
}

TEST_F(AdWrappers, WithoutALoadedVideoOnlySkipRunsButTheMissionCounts) {
    // Enough failures to leave no video ready after the six frames below; set before the start
    // because loading begins there.
    Root::SdkStubs::AppLovin().rewardedLoadFailures = 10;
    BuildAndStart();
    UseMissionLog();
    Frames(6);
    ASSERT_FALSE(hub->IsRewardLoaded());
    hub->ShowRewardAds(calls.Close(), calls.Skip(), calls.CanShow());
    EXPECT_EQ(calls.skip, 1);
    EXPECT_EQ(calls.close + calls.canShow, 0);
    EXPECT_EQ(missions->added["watchAnAds"], 1);
    EXPECT_EQ(hub->RewardCount(), 0);
}

TEST_F(AdWrappers, AVideoClosedBeforeItsRewardRunsNeitherAction) {
    StartWithAds();
    // A video left early is not a failed one, so skip stays silent as well as close.
    Root::SdkStubs::AppLovin().rewardedWatchedToTheEnd = false;
    hub->ShowRewardAds(calls.Close(), calls.Skip(), calls.CanShow());
    Frames(3);
    EXPECT_EQ(calls.close + calls.skip, 0);
}

TEST_F(AdWrappers, TheFifteenthRewardedVideoIsReportedOnce) {
    StartWithAds();
    engine::LogCapture log;
    // Again one past the milestone, to catch a second report at 16.
    for (int i = 0; i < 16; ++i) {
        hub->ShowRewardAds(calls.Close(), calls.Skip(), calls.CanShow());
        Frames(3);
    }
    EXPECT_EQ(hub->RewardCount(), 16);
    EXPECT_EQ(log.Count("push event reward_15"), 1u);
}

TEST_F(AdWrappers, TheBottomBannerTellsWhetherItLoaded) {
    StartWithAds();
    hub->ShowBannerBot();
    EXPECT_EQ(events->Count(GameEvent::HIDE_LOGO_AFTER_LOADED_AD), 1u);
    EXPECT_TRUE(Root::SdkStubs::AppLovin().bannerVisible);
    hub->HideBannerBot();
    EXPECT_FALSE(Root::SdkStubs::AppLovin().bannerVisible);

    userData.IsNoAds = true;
    hub->ShowBannerBot();
    // Still the 1 from the first banner: with ads switched off the call raises no further event of
    // this kind.
    EXPECT_EQ(events->Count(GameEvent::HIDE_LOGO_AFTER_LOADED_AD), 1u);
    EXPECT_FALSE(Root::SdkStubs::AppLovin().bannerVisible);
}

TEST_F(AdWrappers, BeforeTheAdNetworkStartsTheBannerReportsAFailedLoad) {
    // Takes back the answer stored by SetUp(), before the start would read it, so the ad network
    // is not running when the banner is asked for.
    Root::PrefsHost::Prefs().DeleteKey(config.GDPR_KEY);
    config.locationHost = ""; // the lookup fails next frame; until then the mock serves
    BuildAndStart();
    hub->ShowBannerBot();
    EXPECT_EQ(events->Count(GameEvent::SHOW_LOGO_AD_LOAD_FAIL), 1u);
}

TEST_F(AdWrappers, InTheEditorNothingIsShown) {
    // Must be in force before the scene is built, since the last check wants no SDK call at all,
    // not even from the start-up.
    engine::ScopedEditorProfile editor;
    BuildAndStart();
    UseMissionLog();
    hub->ShowFullAds(calls.Close(), calls.CanShow());
    EXPECT_EQ(calls.canShow, 1);
    EXPECT_EQ(calls.close, 1);
    hub->ShowRewardAds(calls.Close(), calls.Skip(), calls.CanShow());
    // The rewarded video closes at once as if it had been watched, and it counts for the mission
    // too.
    EXPECT_EQ(calls.close, 2);
    EXPECT_EQ(missions->added["watchAnAds"], 1);
    Frames(2);
    EXPECT_TRUE(Root::SdkStubs::AppLovin().calls.empty());
}
