// The desktop's stand-in ads in the game, drawn by SDL's software renderer: the rewarded video's
// countdown pays only at its end, the interstitial's close button waits for its countdown, and
// the banner strip is labelled as an ad. Clicks reach the overlays like any player's.
#include "GameShotFixture.h"

#include "app/AdBannerStrip.h"
#include "app/AdOverlay.h"
#include "app/SceneRecords.h"
#include "core/driver/EventController.h"
#include "engine/object/World.h"
#include "services/hub/ServicesManager.h"
#include "services/sdk/SdkStubs.h"

namespace {

using glimmer_test::GameShotTest;
using Nalvo2::GameEvent;

// Expected colours of the ad card, its badge and the banner strip. Pixels are compared with a
// tolerance of 8, not for equality.
const engine::Rgba8 INK{0x2B, 0x22, 0x50, 255};
const engine::Rgba8 GOLD{0xFF, 0xCC, 0x33, 255};
const engine::Rgba8 PANEL{0xF4, 0xF1, 0xFB, 255};

class AdOverlayShot : public GameShotTest {
protected:
    // The game has to stand before the overlay is installed into it. The wait gives up quietly
    // after MAX_WAIT_FRAMES, so a test that depends on the loaded video should assert that it is
    // ready.
    void SetUp() override {
        GameShotTest::SetUp();
        app::AdOverlay::Install();
        // The stand-in network loads its first video after its load time.
        for (int i = 0; i < MAX_WAIT_FRAMES && !Root::SdkStubs::AppLovin().IsRewardedAdReady("glimmerfall-android-reward"); ++i)
            Step();
    }
    // The stub network is reached through a static accessor, not through the game, so its
    // presenter is cleared before the game is torn down and cannot be called for a game that is
    // gone.
    void TearDown() override {
        Root::SdkStubs::AppLovin().SetPresenter({});
        GameShotTest::TearDown();
    }
    static void Raise(GameEvent gameEvent, const Nalvo2::Params& param = {}) {
        engine::World::Current().FindObjectOfType<Nalvo2::EventController>()->RaiseEvent(gameEvent, {}, param);
    }
    // Looked up afresh on each call, because the overlay goes away when the ad closes; null means
    // that no ad is on the screen.
    static app::AdOverlay* Overlay() { return engine::World::Current().FindObjectOfType<app::AdOverlay>(); }
    static engine::GameObject* Part(const std::string& name) {
        return PartOf(Overlay() ? Overlay()->gameObject() : nullptr, name);
    }
    // Turns seconds into frames at 60 a second. Adding a half rounds to the nearest frame, so 3.2
    // seconds give 192 frames even if the float product falls just short.
    static void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static int Rubies() { return app::Records().userData.Ruby; }
};

} // namespace

TEST_F(AdOverlayShot, TheRewardedVideoCountsDownOverTheGameAndPaysOnlyAtItsEnd) {
    ASSERT_TRUE(Root::SdkStubs::AppLovin().IsRewardedAdReady("glimmerfall-android-reward"));
    const int before = Rubies();
    Raise(GameEvent::REWARD_DAILY_CLICK, {15});
    Step(2);
    ASSERT_TRUE(Overlay());
    ASSERT_TRUE(Overlay()->IsRewarded());
    Seconds(2);
    // The pixel checks below read this picture, so it is drawn once the countdown stands where the
    // test wants it.
    Draw();
    // The card in the look's ink, its gold ad badge, the countdown in white, and the game hidden.
    const engine::Vector2 aboveBricks = MiddleOf(Part("Face")) + engine::Vector2{0, 125};
    EXPECT_TRUE(glimmer_test::Near(AtScreen(aboveBricks), INK, 8)) << AtScreen(aboveBricks);
    EXPECT_TRUE(glimmer_test::Near(AtScreen(MiddleOf(Part("AdBadge")) + engine::Vector2{-20, 10}), GOLD, 8))
        << AtScreen(MiddleOf(Part("AdBadge")) + engine::Vector2{-20, 10});
    EXPECT_EQ(Overlay()->CountdownText(), "Reward in 3");
    const engine::Rgba8 corner = AtScreen({4, 4});
    // The three channels together stay under 90, an average below 30 each, so the corner is nearly
    // black and the board does not show through.
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 30) << corner;
    EXPECT_EQ(Rubies(), before) << "nothing is paid before the end";

    // With the two seconds above, this passes the end of the countdown, which had three left.
    Seconds(3.2f);
    EXPECT_EQ(Overlay()->CountdownText(), "Reward earned! Close to go on");
    Click(MiddleOf(Part("Close")));
    Step(3);
    EXPECT_FALSE(Overlay());
    // The reward is the 15 sent with the event, counted after the overlay has closed.
    EXPECT_EQ(Rubies(), before + 15);
}

TEST_F(AdOverlayShot, AVideoClosedBeforeItsEndPaysNothing) {
    const int before = Rubies();
    Raise(GameEvent::REWARD_DAILY_CLICK, {15});
    Step(2);
    ASSERT_TRUE(Overlay());
    Seconds(1);
    Click(MiddleOf(Part("Close")));
    // Runs well past the moment the countdown would have ended, so a payment that came late would
    // be caught too.
    Seconds(6);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Rubies(), before);
}

TEST_F(AdOverlayShot, TheInterstitialCanBeClosedOnceItsCountdownIsOverAndThenTheRetryComes) {
    // SetUp waits only for the rewarded video; the interstitial reports its own readiness.
    for (int i = 0; i < MAX_WAIT_FRAMES && !Root::SdkStubs::AppLovin().IsInterstitialReady("glimmerfall-android-interstitial"); ++i)
        Step();
    Raise(GameEvent::CLICK_RETRY_GAME_OVER);
    Step(2);
    ASSERT_TRUE(Overlay());
    EXPECT_FALSE(Overlay()->IsRewarded());
    EXPECT_FALSE(Part("Close")->activeSelf()) << "no close button during the countdown";
    // The extra 0.2 seconds, 12 frames, keep the check clear of the exact frame on which the
    // button appears.
    Seconds(app::AdOverlay::INTERSTITIAL_SECONDS + 0.2f);
    ASSERT_TRUE(Part("Close")->activeSelf());
    Click(MiddleOf(Part("Close")));
    Step(3);
    EXPECT_FALSE(Overlay());
}

TEST_F(AdOverlayShot, TheBannerIsAStripLabelledAsAnAdAtTheTopOrTheBottom) {
    Nalvo2::ServicesManager::Instance()->ShowBannerTop();
    Step(2);
    app::AdBannerStrip* strip = app::AdBannerStrip::Current();
    ASSERT_TRUE(strip);
    ASSERT_TRUE(strip->IsShown());
    Draw();
    // Screen y grows upwards, so H - 6 lies just under the top edge.
    EXPECT_TRUE(glimmer_test::Near(AtScreen({W / 2.0f + 60, H - 6}), PANEL, 8)) << AtScreen({W / 2.0f + 60, H - 6});
    engine::GameObject* badge = PartOf(strip->gameObject(), "AdBadge");
    EXPECT_GT(MiddleOf(badge).y, H - app::AdBannerStrip::HEIGHT / 2) << "at the top";
    EXPECT_TRUE(glimmer_test::Near(AtScreen(MiddleOf(badge) + engine::Vector2{-20, 8}), GOLD, 8));

    // One strip serves both places: the strip and badge pointers taken at the top are used again
    // at the bottom. A frame is stepped before the badge's new position is read.
    Nalvo2::ServicesManager::Instance()->HideBannerTop();
    Nalvo2::ServicesManager::Instance()->ShowBannerBot();
    Step();
    EXPECT_TRUE(strip->IsShown());
    EXPECT_LT(MiddleOf(badge).y, app::AdBannerStrip::HEIGHT / 2) << "at the bottom";
    Nalvo2::ServicesManager::Instance()->HideBannerBot();
    // No frame is stepped here, so hiding has to take effect at once.
    EXPECT_FALSE(strip->IsShown());
}
