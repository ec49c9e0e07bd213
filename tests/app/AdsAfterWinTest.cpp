// A Level game won headless and the result panel's "next" asked for: the interstitial shows
// first, and only then does the ad policy raise the next level. Also the ads' side of the game
// scene: rewarded outcomes as scripted, and the tall-screen layout with its banner variant.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "app/BoardScene.h"
#include "app/GameScenes.h"
#include "app/RunSetup.h"
#include "app/SceneRecords.h"
#include "core/board/BoardController.h"
#include "core/driver/EventController.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/Screen.h"
#include "gameplay/modes/GameController.h"
#include "services/PrefsHost.h"
#include "services/adpolicy/ABTestController.h"
#include "services/adpolicy/AdsController.h"
#include "services/sdk/SdkStubs.h"
#include "screens/level/LevelPlayButton.h"
#include "screens/level/LevelResults.h"
#include "screens/look/Layouts.h"
#include "tests/support/PressButton.h"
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

// The tall-screen layout test in the game scene: a tall screen raises the play area from where
// the scene put it to the board's layout, and the walls, stop line and launch zone follow it; a
// 4:3 one keeps it lower, where the scene put it.
struct LayoutCase {
    int width, height;
    bool raised;
};

struct TallScreenScene : AdsAfterWin, ::testing::WithParamInterface<LayoutCase> {
    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        AdsAfterWin::SetUp();
    }
    void TearDown() override {
        AdsAfterWin::TearDown();
        engine::Screen::Reset();
    }
    // The y of each object the board keeps beside the play area, by name.
    static std::map<std::string, float> AnchoredY() {
        std::map<std::string, float> at;
        for (const auto& anchor : app::CurrentBoard().board->m_AnchorsPlayArea)
            if (Nalvo2::AnchorByPlayArea* a = anchor.Get()) at[a->gameObject()->name()] = a->transform()->position().y;
        return at;
    }
};

} // namespace

TEST_P(TallScreenScene, TheChosenLayoutPlacesThePlayAreaAndTheWallsFollow) {
    ASSERT_TRUE(StepUntil([] { return app::CurrentBoard().game && app::CurrentBoard().game->IsPlaying(); }, 600));
    StepUntil([] { return false; }, 2); // the board's set-up waits a frame
    using Layout = app::BoardLayout;
    // The layout is drawn for tall screens; wider ones keep the play area where the scene put it.
    const float raise = GetParam().raised ? 0.0f : -Nalvo2::ABTestController::TALL_PLAY_AREA_RAISE.y;
    const float centre = Layout::CENTRE_Y + raise;
    EXPECT_FLOAT_EQ(app::CurrentBoard().board->m_PlayArea->transform()->position().y, centre);
    // The walls are a unit thick: their centres lie half a unit outside.
    const std::map<std::string, float> expected{{"LaunchZone", centre},
                                                {"Left", centre},
                                                {"Right", centre},
                                                {"Top", Layout::TOP + raise + 0.5f},
                                                {"Stop", Layout::BOTTOM + raise - 0.5f}};
    const std::map<std::string, float> anchored = AnchoredY();
    ASSERT_EQ(anchored.size(), expected.size());
    for (const auto& [name, y] : expected) EXPECT_FLOAT_EQ(anchored.at(name), y) << name;
    auto* ads = engine::World::Current().FindObjectOfType<Nalvo2::AdsController>();
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->abTestBanner, GetParam().raised ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, TallScreenScene,
                         ::testing::Values(LayoutCase{1080, 1920, true}, LayoutCase{1536, 2048, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(AdsAfterWin, TheNextLevelComesFromTheAdPolicyAfterTheInterstitial) {
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, 200'000));
    ASSERT_TRUE(result->won());
    Root::AppLovinSdkStub& sdk = Root::SdkStubs::AppLovin();
    ASSERT_TRUE(sdk.IsInitialized()) << "the stand-in ad network runs without a configured key";
    EXPECT_EQ(app::Records().listLevels.currentIndex, 0);

    auto* results = engine::World::Current().FindObjectOfType<Nalvo2::LevelResults>();
    ASSERT_TRUE(results);
    ASSERT_TRUE(StepUntil([results] { return results->IsClearShown(); }, 60)) << "the win opens the clear panel";
    StepUntil([] { return false; }, 30); // the panel scales in
    engine::LogCapture log;
    glimmer_test::PressButton(results->m_LevelClear->m_NextBtn.Get(), [] { engine::Runtime::Step(1.0 / 60.0); });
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

// The other way on after a win: the menu, then the play button, which plays the next level
// (the best reached) under its label, not the won one again.
TEST_F(AdsAfterWin, AfterAWinTheMenusPlayButtonPlaysTheLevelItNames) {
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, 200'000));
    ASSERT_TRUE(result->won());
    auto* results = engine::World::Current().FindObjectOfType<Nalvo2::LevelResults>();
    auto* play = engine::World::Current().FindObjectOfType<Nalvo2::LevelPlayButton>(true);
    ASSERT_TRUE(results && play);
    ASSERT_TRUE(StepUntil([results] { return results->IsClearShown(); }, 60));
    StepUntil([] { return false; }, 30);
    engine::GameObject* menu = Nalvo2::Layouts::Find(results->m_ClearPopup->transform(), "Panel/Menu")->gameObject();
    glimmer_test::PressButton(menu, [] { engine::Runtime::Step(1.0 / 60.0); });
    ASSERT_TRUE(StepUntil([play] { return play->gameObject()->activeInHierarchy(); }, 600)) << "the menu comes back";
    EXPECT_FALSE(results->IsClearShown());
    EXPECT_EQ(play->m_LevelText->text(), "LEVEL 2");
    StepUntil([] { return false; }, 30);
    glimmer_test::PressButton(play->gameObject(), [] { engine::Runtime::Step(1.0 / 60.0); });
    ASSERT_TRUE(StepUntil([] { return app::CurrentBoard().game && app::CurrentBoard().game->IsPlaying(); }, 120));
    EXPECT_EQ(app::Records().listLevels.currentIndex, 1);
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
