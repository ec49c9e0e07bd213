// Pictures of the screen shell as the game scene builds it: the menu on each of its five tabs,
// the settings, pause and reward popups. Checked where it matters: the selected tab's plate
// stands in its slot and nowhere else, each popup's panel covers the middle of the screen.
// With GLIMMER_SHOT_DIR set the pictures are kept (the README's come from here).
#include "tests/app/shots/GameShotFixture.h"

#include <string>

#include "app/SceneRecords.h"
#include "core/driver/EventController.h"
#include "engine/input/Key.h"
#include "engine/object/World.h"
#include "screens/popups/TargetEffect.h"
#include "screens/shell/ScreenController.h"

namespace {

using Nalvo2::GameEvent;

class MenuShotTest : public glimmer_test::GameShotTest {
protected:
    MenuShotTest() {
        level_ = 0;
        firstRun_ = false;
    }

    static void Raise(GameEvent e, const Nalvo2::Params& p = {}) {
        engine::World::Current().FindObjectOfType<Nalvo2::EventController>()->RaiseEvent(e, {}, p);
    }
    static Nalvo2::ScreenController& Screens() {
        return *engine::World::Current().FindObjectOfType<Nalvo2::ScreenController>();
    }
    // The picture's pixel at reference-screen coordinates (1080 x 1920, y from the top).
    engine::Rgba8 AtReference(float x, float yFromTop) const {
        return frame_->PixelAt(static_cast<int>(x * W / 1080.0f), static_cast<int>(yFromTop * H / 1920.0f));
    }
    void Shoot(const std::string& name) {
        frame_->Draw();
        if (const char* dir = std::getenv("GLIMMER_SHOT_DIR")) frame_->SavePng(std::string(dir) + "/" + name + ".png");
    }
    static bool IsPlate(engine::Rgba8 c) { return c.b > 150 && c.r > 60 && c.r < 140; }
    static bool IsPanel(engine::Rgba8 c) { return c.r > 225 && c.g > 220 && c.b > 230; }
};

TEST_F(MenuShotTest, TheMenuOnEachTabShowsItsPageAndThePlateInItsSlot) {
    Step(90);
    ASSERT_TRUE(Screens().m_MenuScreen->activeSelf()) << "a later start without a level shows the menu";
    const GameEvent tabs[] = {GameEvent::CLICK_TAB_SHOP, GameEvent::CLICK_TAB_MISSION, GameEvent::CLICK_TAB_LEVEL,
                              GameEvent::CLICK_TAB_CHALLENGE, GameEvent::CLICK_TAB_LB};
    const char* const names[] = {"menu-shop", "menu-missions", "menu-levels", "menu-modes", "menu-leaderboards"};
    // The selected tab's plate, beside its icon: 150 reference pixels up from the bottom, 120
    // right of the slot's centre.
    const float slotX[] = {540 - 384 + 120, 540 - 192 + 120, 540 + 120, 540 + 192 + 120, 540 + 384 + 120};
    for (int i = 0; i < 5; ++i) {
        Raise(tabs[i]);
        Step(120);
        Shoot(names[i]);
        EXPECT_TRUE(IsPlate(AtReference(slotX[i], 1920 - 150))) << names[i] << ": " << AtReference(slotX[i], 1920 - 150);
        const int other = (i + 2) % 5;
        EXPECT_FALSE(IsPlate(AtReference(slotX[other], 1920 - 150))) << names[i] << ": slot " << other;
    }
}

TEST_F(MenuShotTest, TheSettingsPauseAndRewardPopupsStandOverTheScreen) {
    Step(90);
    ASSERT_TRUE(Screens().m_MenuScreen->activeSelf());
    Raise(GameEvent::CLICK_SETTING);
    Step(30);
    Shoot("popup-settings");
    EXPECT_TRUE(IsPanel(AtReference(190, 960))) << AtReference(190, 960);
    Raise(GameEvent::CLICK_CLOSE_SETTING);
    Step(30);

    auto* reward = engine::World::Current().FindObjectOfType<Nalvo2::TargetEffect>(true);
    ASSERT_NE(reward, nullptr);
    reward->Show(0, {{Nalvo2::RewardType::Ruby, 250}, {Nalvo2::RewardType::Lightning, 3}, {Nalvo2::RewardType::AddBall, 2}},
                 nullptr);
    Step(30);
    Shoot("popup-reward");
    EXPECT_TRUE(IsPanel(AtReference(190, 960))) << AtReference(190, 960);
    reward->Close();
    Step(30);

    // In a game: the pause button's popup over the board.
    Raise(GameEvent::CLICK_PRE_PLAY_LEVEL);
    Raise(GameEvent::CLICK_PLAY_LEVEL, {0});
    WaitForAim();
    ASSERT_TRUE(Screens().m_IngameScreen->activeSelf());
    Shoot("ingame");
    Raise(GameEvent::CLICK_PAUSE);
    Step(30);
    Shoot("popup-pause");
    EXPECT_TRUE(IsPanel(AtReference(190, 960))) << AtReference(190, 960);
}

// The desktop's keys go through the skill buttons: a charge is taken when the skill acts; with
// the shot in flight lightning cannot act and takes none, while undo acts and takes one.
// Escape is the pause button.
TEST_F(MenuShotTest, SkillKeysTakeAChargeOnlyWhenTheSkillActsAndEscapePauses) {
    Step(90);
    Raise(GameEvent::CLICK_PRE_PLAY_LEVEL);
    Raise(GameEvent::CLICK_PLAY_LEVEL, {0});
    WaitForAim();
    Nalvo2::UserData& user = app::Records().userData;
    const int before = user.LightningSkillCount;
    ASSERT_GT(before, 0);
    auto press = [](engine::Key key) {
        engine::Input::Queue(engine::KeyEvent{key, true});
        engine::Input::Queue(engine::KeyEvent{key, false});
        Step(3);
    };
    press(engine::Key::L);
    EXPECT_EQ(user.LightningSkillCount, before - 1);
    EXPECT_EQ(Screens().m_LightningCount->text(), std::to_string(before - 1));
    const engine::Vector3 aim = AimPoint(70.0f, 3.0f);
    HoldAim(aim);
    Pointer(engine::PointerKind::Up, aim);
    Step(10);
    const int undoBefore = user.UndoSkillCount;
    press(engine::Key::L);
    EXPECT_EQ(user.LightningSkillCount, before - 1) << "a lightning that cannot act takes no charge";
    press(engine::Key::U);
    EXPECT_EQ(user.UndoSkillCount, undoBefore - 1);
    press(engine::Key::Escape);
    EXPECT_TRUE(Screens().m_PausePopup->activeSelf());
}

} // namespace
