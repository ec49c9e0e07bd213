// Pictures of the Level loop's popups over a game: the continue offer with its countdown ring,
// the clear panel with three stars and the fail panel. Checked where it matters: the panel
// covers the middle of the screen, the ring is partly spent, the three stars are lit gold.
// With GLIMMER_SHOT_DIR set the pictures are kept (the README's come from here).
#include "tests/app/shots/GameShotFixture.h"

#include "app/SceneRecords.h"
#include "core/driver/EventController.h"
#include "engine/object/World.h"
#include "screens/level/ContinuePopup.h"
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
    static Nalvo2::LevelResults& Results() {
        return *engine::World::Current().FindObjectOfType<Nalvo2::LevelResults>();
    }
};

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
