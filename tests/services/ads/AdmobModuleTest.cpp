// The AdMob adapter over its stand-in SDK: consent decides personalised requests, and each kind
// answers through the main-thread queue.
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/MainThreadQueue.h"
#include "services/ads/AdmobModule.h"
#include "services/sdk/SdkStubs.h"

using namespace Root;

namespace {

// Each test works on the one shared SDK stub, so the fixture resets it before and after. TearDown
// drains the queue first, because a waiting answer may still hold the `Record` callback, which
// writes to this fixture's `results`.
struct Admob : ::testing::Test {
    void SetUp() override {
        SdkStubs::Reset();
        config.android = {" app ", "inter", "banner", "reward"};
    }
    void TearDown() override {
        Pump();
        module.reset();
        SdkStubs::Reset();
    }
    static void Pump() {
        // Several rounds, so that work queued by one round's callback still gets its turn in a
        // later one.
        for (int i = 0; i < 4; ++i) engine::MainThreadQueue::Shared().Pump();
    }
    void Start(bool consent) {
        module = std::make_unique<AdmobModule>(sdk);
        // The 4.5 is the fixed eCPM that `GetEcpm` must give back.
        module->Init(config, consent, true, 4.5);
    }
    AdsCallback Record() {
        // Keeps the address, not a copy: the tests compare by identity with shared constants such
        // as `AdsEventArgs::FAIL`. This holds only for results that outlive the callback.
        return [this](const AdsEventArgs& result) { results.push_back(&result); };
    }

    AdmobSdkStub& sdk = SdkStubs::Admob();
    AdsConfig config;
    std::unique_ptr<AdmobModule> module;
    std::vector<const AdsEventArgs*> results;
};

struct ConsentCase {
    bool consent;
    // Text that ends each expected load call: refused consent gives "Load Banner banner npa=1".
    const char* suffix;
};
struct AdmobConsent : Admob, ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdmobConsent, WithoutConsentEveryRequestAsksForNonPersonalisedAds) {
    Start(GetParam().consent);
    module->Load(AdsEnum::BANNER_BOTTOM, nullptr);
    module->Load(AdsEnum::INTERSTITIAL, nullptr);
    module->Load(AdsEnum::REWARD, nullptr);
    const std::string s = GetParam().suffix;
    EXPECT_TRUE(sdk.Called("Load Banner banner" + s));
    EXPECT_TRUE(sdk.Called("Load Interstitial inter" + s));
    EXPECT_TRUE(sdk.Called("Load Rewarded reward" + s));
}

INSTANTIATE_TEST_SUITE_P(Answers, AdmobConsent, ::testing::Values(ConsentCase{true, ""}, ConsentCase{false, " npa=1"}),
                         [](const auto& info) { return info.param.consent ? "Consent" : "NoConsent"; });

} // namespace

TEST_F(Admob, StartsWithTheTrimmedAppIdAndAnswersItsFixedEcpm) {
    Start(true);
    EXPECT_TRUE(sdk.Called("SetiOSAppPauseOnBackground true"));
    EXPECT_TRUE(sdk.Called("Initialize <set>"));
    EXPECT_DOUBLE_EQ(module->GetEcpm(AdsEnum::REWARD), 4.5);
    EXPECT_EQ(module->GetInfo(AdsEnum::BANNER_TOP), "banner");
}

TEST_F(Admob, MissingIdsAndUnloadedAdsFailThroughTheQueue) {
    // An id of blanks only counts as no id, so its load answers FAIL_NO_ID and not the plain FAIL.
    config.android.rewardID = " ";
    Start(true);
    module->Load(AdsEnum::REWARD, Record());
    module->Show(AdsEnum::INTERSTITIAL, Record());
    module->Show(AdsEnum::BANNER_TOP, Record());
    // No callback may run inside the call that was given it; the answers arrive with the pump, in
    // the order of the calls.
    EXPECT_TRUE(results.empty());
    Pump();
    EXPECT_EQ(results, (std::vector<const AdsEventArgs*>{&AdsEventArgs::FAIL_NO_ID, &AdsEventArgs::FAIL, &AdsEventArgs::FAIL}));
}

TEST_F(Admob, ARewardedVideoPaysOnlyWhenWatchedToItsReward) {
    Start(true);
    module->Show(AdsEnum::REWARD, Record());
    module->Load(AdsEnum::REWARD, Record());
    module->Show(AdsEnum::REWARD, Record()); // created but not loaded yet
    Pump();
    // The first show finds no ad at all and fails. The load's own DONE comes last, although it was
    // asked before the second show, because that show's failure is queued ahead of it.
    EXPECT_EQ(results, (std::vector<const AdsEventArgs*>{&AdsEventArgs::FAIL, &AdsEventArgs::FAIL_NOT_LOADED,
                                                         &AdsEventArgs::DONE}));
    results.clear();
    module->Show(AdsEnum::REWARD, Record());
    Pump();
    EXPECT_EQ(results, std::vector<const AdsEventArgs*>{&AdsEventArgs::DONE_NO_SKIP});
    // One load was asked above and the second follows the close. The show that failed at the start
    // added none.
    EXPECT_EQ(sdk.CallCount("Load Rewarded reward"), 2u) << "closed: a new one loads";

    results.clear();
    sdk.rewardedWatchedToTheEnd = false;
    module->Show(AdsEnum::REWARD, Record());
    Pump();
    // An ad that was not ready would have answered with a failure, so the empty list also tells
    // that the replacement had loaded.
    EXPECT_TRUE(results.empty()) << "closed before its reward: no answer at all";
}

TEST_F(Admob, ABannerAskedBeforeItLoadsShowsOnceLoadedAtTheAskedPlace) {
    Start(true);
    module->Load(AdsEnum::BANNER_BOTTOM, nullptr);
    // The load named the bottom and the show names the top: both mean the same banner, and the
    // place of the show wins. A show with a load under way waits for it, while one without any
    // load fails.
    module->Show(AdsEnum::BANNER_TOP, Record());
    EXPECT_FALSE(sdk.Called("Show Banner banner"));
    Pump();
    EXPECT_TRUE(sdk.Called("SetPosition Banner Top"));
    EXPECT_TRUE(sdk.Called("Show Banner banner"));
    EXPECT_EQ(results, std::vector<const AdsEventArgs*>{&AdsEventArgs::DONE});
    // Hiding by the other place works too, since there is only one banner to hide.
    module->Hide(AdsEnum::BANNER_BOTTOM);
    EXPECT_TRUE(sdk.Called("Hide Banner banner"));
}

TEST_F(Admob, ALoadedInterstitialShowsAndAFailedLoadIsReported) {
    Start(true);
    sdk.loadFailures = 1;
    module->Load(AdsEnum::INTERSTITIAL, Record());
    Pump();
    module->Load(AdsEnum::INTERSTITIAL, Record());
    Pump();
    module->Show(AdsEnum::INTERSTITIAL, Record());
    Pump();
    EXPECT_EQ(results, (std::vector<const AdsEventArgs*>{&AdsEventArgs::FAIL, &AdsEventArgs::DONE, &AdsEventArgs::DONE}));
    // The three loads are the failed one, the one that filled and the one made after the close.
    EXPECT_EQ(sdk.CallCount("Load Interstitial inter"), 3u) << "closed: a new one loads";
}
