// Pictures of the Level loop over a game: the head-up panel with its score bar and stars, and its popups: the continue offer with its countdown ring,
// the clear panel with three stars and the fail panel. Checked where it matters: the panel
// covers the middle of the screen, the ring is partly spent, the three stars are lit gold.
// With GLIMMER_SHOT_DIR set the pictures are kept (the README's come from here).
#include "tests/app/shots/GameShotFixture.h"

#include "app/SceneRecords.h"
#include "core/driver/EventController.h"
#include "engine/object/World.h"
#include "screens/level/ContinuePopup.h"
#include "screens/level/LevelHeadUp.h"
#include "screens/level/LevelResults.h"

namespace {

using Nalvo2::GameEvent;

class LevelPanelShotTest : public glimmer_test::GameShotTest {
protected:
    static void Raise(GameEvent e, const Nalvo2::Params& p = {}) {
        engine::World::Current().FindObjectOfType<Nalvo2::EventController>()->RaiseEvent(e, {}, p);
    }
    engine::Rgba8 AtReference(float x, float yFromTop) const {
        return frame_->PixelAt(static_cast<int>(x * W / 1080.0f), static_cast<int>(yFromTop * H / 1920.0f));
    }
    static bool IsPanel(engine::Rgba8 c) { return c.r > 225 && c.g > 220 && c.b > 230; }
    static bool IsGold(engine::Rgba8 c) { return c.r > 220 && c.g > 150 && c.b < 120; }
    // The middle of a part on screen (the canvas's units are the screen's pixels).
    engine::Rgba8 AtMiddle(engine::Transform* part, float alongX = 0.5f) const {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(part)->GetWorldCorners(c);
        return AtScreen({c[0].x + (c[2].x - c[0].x) * alongX, (c[0].y + c[2].y) / 2});
    }
    static Nalvo2::LevelResults& Results() {
        return *engine::World::Current().FindObjectOfType<Nalvo2::LevelResults>();
    }
};

TEST_F(LevelPanelShotTest, TheHeadUpPanelShowsTheScoreBarAndItsStars) {
    WaitForAim();
    auto& headUp = *engine::World::Current().FindObjectOfType<Nalvo2::LevelHeadUp>();
    const std::array<int, 3> stars = headUp.Thresholds();
    app::Records().gameProgress.NewScore = (stars[1] + stars[2]) / 2; // between the second and third star
    Raise(GameEvent::UPDATE_LINEDOWN, {20});
    Step(90);
    Draw();
    EXPECT_EQ(headUp.StarsLit(), 2);
    EXPECT_EQ(headUp.m_LineDownTxt->text(), "7");
    EXPECT_EQ(headUp.m_ScoreTxt->text(), std::to_string((stars[1] + stars[2]) / 2));
    engine::Transform* bar = headUp.m_ProgressBar->transform();
    EXPECT_TRUE(IsGold(AtMiddle(bar, 0.1f))) << "filled: " << AtMiddle(bar, 0.1f);
    EXPECT_FALSE(IsGold(AtMiddle(bar, 0.97f))) << "empty: " << AtMiddle(bar, 0.97f);
    EXPECT_TRUE(IsGold(AtMiddle(headUp.m_StarImgs[0]->transform()))) << AtMiddle(headUp.m_StarImgs[0]->transform());
    EXPECT_TRUE(IsGold(AtMiddle(headUp.m_StarImgs[1]->transform()))) << AtMiddle(headUp.m_StarImgs[1]->transform());
    EXPECT_FALSE(IsGold(AtMiddle(headUp.m_StarImgs[2]->transform()))) << AtMiddle(headUp.m_StarImgs[2]->transform());
}

TEST_F(LevelPanelShotTest, TheContinueOfferStandsOverTheBoardWithItsRing) {
    WaitForAim();
    auto* popup = engine::World::Current().FindObjectOfType<Nalvo2::ContinuePopup>();
    ASSERT_TRUE(popup);
    Raise(GameEvent::SHOW_CONTINUE);
    Step(90); // 1.5 s of the 5 s countdown
    ASSERT_TRUE(popup->IsOpen());
    Draw();
    EXPECT_TRUE(IsPanel(AtReference(160, 960))) << AtReference(160, 960);
    EXPECT_NEAR(popup->m_ContinueCountOld->m_CircleCount->fillAmount(), 0.7f, 0.03f);
}

TEST_F(LevelPanelShotTest, TheClearPanelShowsThreeStarsAndTheScore) {
    WaitForAim();
    app::Records().gameProgress.NewScore = 2450;
    app::Records().gameProgress.StarLevel = 3;
    Results().OnEventRaise(GameEvent::TEST_WIN, {}, {});
    Step(90);
    ASSERT_TRUE(Results().IsClearShown());
    Draw();
    EXPECT_TRUE(IsPanel(AtReference(160, 1100))) << AtReference(160, 1100);
    EXPECT_EQ(Results().m_LevelClear->StarsLit(), 3);
    EXPECT_EQ(Results().m_LevelClear->m_Score->text(), "2450");
    EXPECT_TRUE(IsGold(AtReference(540, 700))) << AtReference(540, 700);
}

TEST_F(LevelPanelShotTest, TheFailPanelOffersTheRetry) {
    WaitForAim();
    app::Records().gameProgress.NewScore = 830;
    Results().OnEventRaise(GameEvent::TEST_GAME_OVER, {}, {});
    Step(90);
    ASSERT_TRUE(Results().IsFailShown());
    Draw();
    EXPECT_TRUE(IsPanel(AtReference(160, 1100))) << AtReference(160, 1100);
    EXPECT_EQ(Results().m_LevelFail->m_Score->text(), "830");
}

} // namespace
