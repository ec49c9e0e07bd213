// The desktop's AppLovin stand-in: loads answer after the configured real time and fill at the
// configured rate, every call goes to the stand-in log, and a presenter takes shown ads over.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/object/Runtime.h"
#include "services/sdk/SdkStubs.h"
#include "services/sdk/StandInLog.h"
#include "tests/support/TempDir.h"

using namespace Root;

namespace {

struct StandIn : ::testing::Test {
    void SetUp() override {
        // With a manual clock time moves only through `Frames`, so the load delays are exact and
        // need no waiting.
        engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
        SdkStubs::Reset();
        listener->onRewardedLoaded = [this] { ++filled; };
        listener->onRewardedLoadFailed = [this](int) { ++unfilled; };
        listener->onRewardedReceivedReward = [this] { ++rewards; };
        listener->onRewardedHidden = [this] { ++closes; };
        // Set after the stub's reset, which drops any listener it had.
        sdk.SetListener(listener);
    }
    void TearDown() override {
        // Closes the log even when a test stopped early at a failed assertion. Tests that never
        // opened it, or closed it themselves, pass here as well.
        StandInLog::Close();
        SdkStubs::Reset();
        engine::Runtime::Reset();
    }
    // A frame is a quarter of a second, so four frames make one second.
    static void Frames(int count) { engine::Runtime::Steps(count, 0.25); }

    AppLovinSdkStub& sdk = SdkStubs::AppLovin();
    std::shared_ptr<AppLovinListener> listener = std::make_shared<AppLovinListener>();
    int filled = 0, unfilled = 0, rewards = 0, closes = 0;
};

struct FillCase {
    double rate;
    int filledOfEight;
};
struct FillRate : StandIn, ::testing::WithParamInterface<FillCase> {};

// The expected counts are exact, so fills follow the rate by a fixed rule and not by chance: at
// 0.25, two of the eight loads fill and the other six must report a failure. Each load gets its
// own answer, even though all eight name the same ad unit.
TEST_P(FillRate, LoadsFillAtTheConfiguredRate) {
    sdk.fillRate = GetParam().rate;
    for (int i = 0; i < 8; ++i) sdk.LoadRewardedAd("reward");
    Frames(2);
    EXPECT_EQ(filled, GetParam().filledOfEight);
    EXPECT_EQ(unfilled, 8 - GetParam().filledOfEight);
}

// Rates outside 0 to 1 act as the nearest end: 7.0 fills all eight and -1.0 fills none.
INSTANTIATE_TEST_SUITE_P(Rates, FillRate,
                         ::testing::Values(FillCase{1.0, 8}, FillCase{0.5, 4}, FillCase{0.25, 2}, FillCase{0.0, 0},
                                           FillCase{7.0, 8}, FillCase{-1.0, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace

TEST_F(StandIn, ALoadAnswersOnceItsRealTimeHasPassed) {
    sdk.loadSeconds = 1.5;
    sdk.LoadRewardedAd("reward");
    Frames(5); // 1.25 s
    EXPECT_EQ(filled, 0);
    EXPECT_FALSE(sdk.IsRewardedAdReady("reward"));
    // Seven frames make 1.75 s, past the 1.5 s asked for; the five before fell short of it.
    Frames(2);
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(sdk.IsRewardedAdReady("reward"));
}

TEST_F(StandIn, APresenterDecidesWhenAShownVideoPaysAndCloses) {
    std::function<void()> pay, close;
    std::vector<std::string> banners;
    // The presenter only stores the two callbacks, so the test itself chooses the moment of the
    // reward and of the close.
    sdk.SetPresenter({[&](bool rewarded, std::function<void()> onRewarded, std::function<void()> onClosed) {
                          EXPECT_TRUE(rewarded);
                          pay = std::move(onRewarded);
                          close = std::move(onClosed);
                      },
                      [&](bool visible, BannerPosition at) {
                          banners.push_back(!visible ? "hidden" : at == BannerPosition::TopCenter ? "top" : "bottom");
                      }});
    sdk.LoadRewardedAd("reward");
    Frames(1);
    sdk.ShowRewardedAd("reward");
    // A full second passes, in which the stub must neither pay nor close by its own account.
    Frames(4);
    EXPECT_EQ(rewards + closes, 0) << "nothing happens until the player watches or closes";
    pay();
    close();
    // The listener's counts are read only after one more frame, which gives queued answers time to
    // arrive.
    Frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);

    sdk.ShowBanner("banner");
    sdk.UpdateBannerPosition("banner", BannerPosition::TopCenter);
    sdk.HideBanner("banner");
    // A banner shown without any position given appears at the bottom, and each of the three calls
    // reaches the presenter.
    EXPECT_EQ(banners, (std::vector<std::string>{"bottom", "top", "hidden"}));
}

TEST_F(StandIn, EveryCallGoesToTheStandInLogWithItsTime) {
    glimmer_test::TempDir dir;
    ASSERT_TRUE(StandInLog::Open(dir / "sdk.jsonl"));
    sdk.SetSdkKey("secret-key");
    sdk.LoadInterstitial("inter");
    // Gives the interstitial time to load before it is shown.
    Frames(2);
    sdk.ShowInterstitial("inter");
    // Closed before reading, so that every line is in the file by then.
    StandInLog::Close();
    std::ifstream in(dir / "sdk.jsonl");
    std::vector<std::string> calls;
    // The log holds one JSON object per line, so each line is parsed by itself.
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        EXPECT_EQ(entry["sdk"], "applovin");
        EXPECT_TRUE(entry["time"].is_number());
        calls.push_back(entry["call"]);
    }
    // The key's value must not appear in the log, only the mark that one was set.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetSdkKey <set>", "LoadInterstitial inter", "ShowInterstitial inter"}));
}
