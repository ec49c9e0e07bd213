// A Level game won headless and the result panel's "next" asked for: the interstitial shows
// first, and only then does the ad policy raise the next level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/BoardScene.h"
#include "app/GameScenes.h"
#include "app/RunSetup.h"
#include "app/SceneRecords.h"
#include "core/driver/EventController.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "gameplay/modes/GameController.h"
#include "services/PrefsHost.h"
#include "services/sdk/SdkStubs.h"
#include "tests/support/TempDir.h"

namespace {

size_t IndexOf(const std::vector<engine::LogLine>& lines, const std::string& fragment) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return i;
    return lines.size();
}

struct AdsAfterWin : ::testing::Test {
    void SetUp() override {
        app::Options options;
        options.autoplay = true;
        Start(options);
    }
    // A headless game of level 1 with `options`.
    void Start(app::Options options) {
        std::ofstream(dir / "settings.json") << R"({"webApiHost": "", "locationHost": ""})";
        ::setenv("GLIMMER_SERVICES_SETTINGS", (dir / "settings.json").c_str(), 1);
        Root::SdkStubs::Reset();
        engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
        options.headless = true;
        options.level = 1;
        options.seed = 1;
        ASSERT_TRUE(app::InstallInput(options));
        Root::PrefsHost::OpenInMemory();
        app::ResetRecords();
        app::RegisterScenes(options, [this](const app::GameResult& r) { result = r; });
        engine::SceneManager::LoadSceneNow(app::BOOT_SCENE);
    }
    void TearDown() override {
        app::EndRun();
        Root::SdkStubs::Reset();
        ::unsetenv("GLIMMER_SERVICES_SETTINGS");
    }
    template <class Condition>
    static bool StepUntil(Condition condition, long maxFrames) {
        for (long i = 0; i < maxFrames && !condition(); ++i) engine::Runtime::Step(1.0 / 60.0);
        return condition();
    }
    static void PressKey(engine::Key key) {
        engine::Input::Queue(engine::KeyEvent{key, true});
        engine::Input::Queue(engine::KeyEvent{key, false});
    }

    glimmer_test::TempDir dir;
    std::optional<app::GameResult> result;
};

// Every rewarded flow of a headless game ends as --ads says.
struct AdsOutcomeCase {
    const char* name;
    app::AdOutcome ads;
    bool paid;
};

struct HeadlessAds : AdsAfterWin, ::testing::WithParamInterface<AdsOutcomeCase> {
    void SetUp() override {
        app::Options options;
        options.ads = GetParam().ads;
        Start(options);
    }
};

} // namespace

TEST_F(AdsAfterWin, TheNextLevelComesFromTheAdPolicyAfterTheInterstitial) {
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, 200'000));
    ASSERT_TRUE(result->won());
    Root::AppLovinSdkStub& sdk = Root::SdkStubs::AppLovin();
    ASSERT_TRUE(sdk.IsInitialized()) << "the stand-in ad network runs without a configured key";
    EXPECT_EQ(app::Records().listLevels.currentIndex, 0);

    engine::LogCapture log;
    PressKey(engine::Key::N);
    ASSERT_TRUE(StepUntil([] { return app::Records().listLevels.currentIndex == 1; }, 600));
    EXPECT_EQ(sdk.CallCount("ShowInterstitial glimmerfall-android-interstitial"), 1u);
    const auto lines = log.Lines();
    const size_t closed = IndexOf(lines, "InterstitialAd_OnAdClosed");
    const size_t followUp = IndexOf(lines, "Game event callback:CLICK_NEXT_LEVEL_SHOW_AD");
    ASSERT_LT(closed, lines.size());
    ASSERT_LT(followUp, lines.size());
    EXPECT_LT(closed, followUp);
    ASSERT_TRUE(StepUntil([] { return app::CurrentBoard().game && app::CurrentBoard().game->IsPlaying(); }, 60));
}

TEST_P(HeadlessAds, ARewardedVideoPaysOnlyWhenTheScriptSaysItWasWatched) {
    // Long enough for the stand-in network's first loads.
    ASSERT_TRUE(StepUntil([] { return app::CurrentBoard().game && app::CurrentBoard().game->IsPlaying(); }, 600));
    StepUntil([] { return false; }, 180);
    const int before = app::Records().userData.Ruby;
    auto* bus = engine::World::Current().FindObjectOfType<Nalvo2::EventController>();
    ASSERT_TRUE(bus);
    bus->RaiseEvent(Nalvo2::GameEvent::REWARD_DAILY_CLICK, {}, {15});
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(app::Records().userData.Ruby, before + (GetParam().paid ? 15 : 0));
    Root::AppLovinSdkStub& sdk = Root::SdkStubs::AppLovin();
    EXPECT_EQ(sdk.CallCount("ShowRewardedAd glimmerfall-android-reward"), GetParam().ads == app::AdOutcome::None ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HeadlessAds,
                         ::testing::Values(AdsOutcomeCase{"Watched", app::AdOutcome::Watched, true},
                                           AdsOutcomeCase{"Skipped", app::AdOutcome::Skipped, false},
                                           AdsOutcomeCase{"Failed", app::AdOutcome::Failed, false},
                                           AdsOutcomeCase{"None", app::AdOutcome::None, false}),
                         [](const auto& info) { return std::string(info.param.name); });
