/*
 * Drives the AppLovin adapter against its SDK stub, and the editor's mock by itself, checking
 * which result each load or show hands back and when. The fixture resets the shared stub, builds
 * the module on it and gives it padded ids. Calls on the module reach the stub at once, while the
 * answers wait in the main-thread queue until a pump brings them to the recording callback.
 * `Start` therefore both initialises and pumps, and a test that skips it meets an SDK that is not
 * up yet. Results are compared by address with the shared constants.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "services/ads/AdsMock.h"
#include "services/ads/ApplovinModule.h"
#include "services/sdk/SdkStubs.h"

using namespace Root;

namespace {

struct Applovin : ::testing::Test {
    void SetUp() override {
        SdkStubs::Reset();
        config.android = {"  key  ", " inter ", "banner", "reward"};
        module = std::make_unique<ApplovinModule>(SdkStubs::AppLovin());
    }
    void TearDown() override {
        // Runs what is still queued while the fixture exists, since those callbacks write to its
        // members.
        Pump();
        SdkStubs::Reset();
    }
    // The default of four rounds covers a plain answer; a chain of failed loads and reloads needs
    // more, as each answer can queue the next step.
    static void Pump(int times = 4) {
        for (int i = 0; i < times; ++i) engine::MainThreadQueue::Shared().Pump();
    }
    void Start() {
        // `initialised` becomes true only through this callback, which the pump after it lets
        // through.
        ads().Init(config, true, true, [this](bool ok) { initialised = ok; });
        Pump();
    }
    AdsCallback Record() {
        return [this](const AdsEventArgs& result) { results.push_back(&result); };
    }

    AppLovinSdkStub& sdk = SdkStubs::AppLovin();
    AdsConfig config;
    std::unique_ptr<ApplovinModule> module; // made after the stand-in is reset, which forgets listeners
    ApplovinModule& ads() { return *module; }
    bool initialised = false;
    std::vector<const AdsEventArgs*> results;
};

} // namespace

TEST_F(Applovin, BeforeTheSdkIsUpNothingIsLoadedAndEveryShowFailsLater) {
    // No pump follows, so the SDK's own answer is still waiting when the shows are made.
    ads().Init(config, true, true, nullptr);
    for (AdsEnum kind : {AdsEnum::BANNER_TOP, AdsEnum::BANNER_BOTTOM, AdsEnum::INTERSTITIAL, AdsEnum::REWARD}) {
        EXPECT_FALSE(ads().IsLoaded(kind));
        ads().Show(kind, Record());
    }
    EXPECT_TRUE(results.empty()); // answers come through the main-thread queue
    engine::MainThreadQueue::Shared().Pump();
    // Stops the test here if the count is wrong, before the results are looked at one by one.
    ASSERT_EQ(results.size(), 4u);
    for (const AdsEventArgs* result : results) EXPECT_EQ(result, &AdsEventArgs::FAIL);
}

TEST_F(Applovin, TheIdsAreTrimmedAndTheConsentIsPassedOnceUp) {
    Start();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(sdk.sdkKey, "key");
    EXPECT_EQ(ads().GetInfo(AdsEnum::INTERSTITIAL), "inter");
    EXPECT_TRUE(sdk.consentSet);
    // The stub learns of the consent only once the SDK has started, which is why this test pumps
    // through `Start`.
    EXPECT_TRUE(sdk.hasUserConsent);
}

TEST_F(Applovin, WithoutAKeyTheSdkNeverStarts) {
    config.android.appID = "   ";
    ads().Init(config, true, true, [this](bool ok) { initialised = ok; });
    Pump();
    // Holds whether the callback reports false or never comes, as the flag starts out false.
    EXPECT_FALSE(initialised);
    EXPECT_FALSE(sdk.Called("InitializeSdk"));
    ads().Load(AdsEnum::REWARD, Record());
    Pump();
    ASSERT_EQ(results.size(), 1u);
    // A load without a started SDK still answers, so a caller is not left waiting.
    EXPECT_EQ(results[0], &AdsEventArgs::FAIL);
}

TEST_F(Applovin, LoadingAReadyAdAnswersByKind) {
    Start();
    // The first round only makes both ads ready; it passes no callback, so nothing of it is
    // recorded.
    ads().Load(AdsEnum::INTERSTITIAL, nullptr);
    ads().Load(AdsEnum::REWARD, nullptr);
    Pump();
    ads().Load(AdsEnum::INTERSTITIAL, Record());
    ads().Load(AdsEnum::REWARD, Record());
    Pump();
    ASSERT_EQ(results.size(), 1u); // a ready rewarded video posts nothing
    EXPECT_EQ(results[0], &AdsEventArgs::DONE);
}

struct ReloadCase {
    AdsEnum kind;
    const char* loadCall;
    // Start of the log line; the running number of the reload is appended to it.
    const char* reloadLog;
};
struct FailedLoads : Applovin, ::testing::WithParamInterface<ReloadCase> {};

TEST_P(FailedLoads, FourFailuresInARowGetExactlyThreeImmediateReloads) {
    Start();
    // Both kinds are set to fail, so one test body serves either case.
    sdk.interstitialLoadFailures = sdk.rewardedLoadFailures = 4;
    // Must exist before the load, or the first reload lines would not be captured.
    engine::LogCapture log;
    ads().Load(GetParam().kind, nullptr);
    Pump(12);
    // Four calls are the asked load and its three reloads. The log numbers the reloads, so it must
    // reach 3 and not 4.
    EXPECT_EQ(sdk.CallCount(GetParam().loadCall), 4u);
    EXPECT_TRUE(log.Contains(std::string(GetParam().reloadLog) + "3"));
    EXPECT_FALSE(log.Contains(std::string(GetParam().reloadLog) + "4"));
    EXPECT_FALSE(ads().IsLoaded(GetParam().kind)) << "the fourth failure is not retried by itself";
    // The counters only grow: a later failure in the same run is not retried either.
    sdk.interstitialLoadFailures = sdk.rewardedLoadFailures = 1;
    ads().Load(GetParam().kind, nullptr);
    Pump(6);
    // Only the asked load is added to the four; another reload would make six.
    EXPECT_EQ(sdk.CallCount(GetParam().loadCall), 5u);
}

// GoogleTest needs a distinct name for each case, made of letters, digits and underscores, which
// the kind's name supplies.
INSTANTIATE_TEST_SUITE_P(Kinds, FailedLoads,
                         ::testing::Values(ReloadCase{AdsEnum::INTERSTITIAL, "LoadInterstitial inter",
                                                      "Reload full ad after failed to load:"},
                                           ReloadCase{AdsEnum::REWARD, "LoadRewardedAd reward",
                                                      "Reload reward after failed to load:"}),
                         [](const auto& info) { return std::string(AdsEnumName(info.param.kind)); });

TEST_F(Applovin, OneBannerMovesBetweenTopAndBottom) {
    Start();
    ads().Show(AdsEnum::BANNER_BOTTOM, nullptr);
    EXPECT_EQ(sdk.bannerPosition, BannerPosition::BottomCenter);
    ads().Show(AdsEnum::BANNER_TOP, nullptr);
    EXPECT_EQ(sdk.bannerPosition, BannerPosition::TopCenter);
    EXPECT_TRUE(sdk.bannerVisible);
    // The banner stands at the top by now, yet the bottom kind hides it: both kinds steer the same
    // one.
    ads().Hide(AdsEnum::BANNER_BOTTOM);
    EXPECT_FALSE(sdk.bannerVisible);
}

TEST_F(Applovin, OnlyAVideoWatchedToItsRewardIsNotSkipped) {
    Start();
    ads().Load(AdsEnum::REWARD, nullptr);
    Pump();
    ads().Show(AdsEnum::REWARD, Record());
    Pump();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], &AdsEventArgs::DONE_NO_SKIP);
    EXPECT_FALSE(results[0]->isSkip);
    // The second show depends on this: with no ad ready it would answer with a failure and spoil
    // the count below.
    ASSERT_TRUE(ads().IsLoaded(AdsEnum::REWARD)); // reloaded after the close
    sdk.rewardedWatchedToTheEnd = false;
    ads().Show(AdsEnum::REWARD, Record());
    Pump();
    EXPECT_EQ(results.size(), 1u); // closed before its reward: no answer at all
}

// The setting only changes what a load answers, DONE or FAIL. A show answers DONE_NO_SKIP in both
// cases, even when the mock says nothing is loaded.
TEST(AdsMockTest, AnswersAsTheEditorSettingSays) {
    std::vector<const AdsEventArgs*> results;
    for (bool loaded : {true, false}) {
        // Each mock is gone before the pump below, so an answer that is still queued must not need
        // it.
        AdsMock mock(loaded);
        EXPECT_EQ(mock.IsLoaded(AdsEnum::REWARD), loaded);
        mock.Load(AdsEnum::REWARD, [&](const AdsEventArgs& r) { results.push_back(&r); });
        mock.Show(AdsEnum::REWARD, [&](const AdsEventArgs& r) { results.push_back(&r); });
    }
    engine::MainThreadQueue::Shared().Pump();
    EXPECT_EQ(results, (std::vector<const AdsEventArgs*>{&AdsEventArgs::DONE, &AdsEventArgs::DONE_NO_SKIP,
                                                         &AdsEventArgs::FAIL, &AdsEventArgs::DONE_NO_SKIP}));
}
