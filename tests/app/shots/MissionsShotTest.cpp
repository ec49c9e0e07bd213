// Pictures of the Missions tab as the game scene builds it: the achievements page under the
// weekly event's banner, and the weekly event panel with some missions done, one claimed and
// the bar at its share of twenty. Checked where it matters: the panel covers the middle of the
// screen, the banner and the rows stand where the player looks. With GLIMMER_SHOT_DIR set the
// pictures are kept (the README's come from here).
#include "tests/app/shots/GameShotFixture.h"

#include <string>

#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "engine/object/World.h"
#include "events/progress/AchievementSystem.h"
#include "events/progress/WeeklyEventSystem.h"
#include "events/weekly/PersonalEventController.h"
#include "events/weekly/WeeklyReceivers.h"
#include "screens/missions/MissionsScreen.h"
#include "screens/missions/PersonalEventPanelUI.h"

namespace {

using Nalvo2::GameEvent;

class MissionsShotTest : public glimmer_test::GameShotTest {
protected:
    MissionsShotTest() {
        level_ = 0;
        firstRun_ = false;
    }
    static void Raise(GameEvent e, const Nalvo2::Params& p = {}) {
        engine::World::Current().FindObjectOfType<Nalvo2::EventController>()->RaiseEvent(e, {}, p);
    }
    engine::Rgba8 AtReference(float x, float yFromTop) const {
        return frame_->PixelAt(static_cast<int>(x * W / 1080.0f), static_cast<int>(yFromTop * H / 1920.0f));
    }
    void Shoot(const std::string& name) {
        frame_->Draw();
        if (const char* dir = std::getenv("GLIMMER_SHOT_DIR")) frame_->SavePng(std::string(dir) + "/" + name + ".png");
    }
    // A week under way: as the week clock reports it, with some missions and achievements reached.
    static void AWeekUnderWay() {
        Raise(GameEvent::NEW_WEEK);
        Nalvo2::WeeklyEventSystem& weekly = *Nalvo2::Systems::WeeklyEvent;
        const auto& missions = weekly.Data()->ListMission();
        weekly.UpdateMission(missions[0], missions[0]->MaxValue);
        weekly.UpdateMission(missions[1], missions[1]->MaxValue);
        weekly.UpdateMission(missions[2], missions[2]->MaxValue / 3);
        weekly.UpdateMission(missions[3], 1);
        auto* personal = engine::World::Current().FindObjectOfType<Nalvo2::PersonalEventController>();
        personal->ClaimMission(missions[1], true);
        Nalvo2::AchievementSystem& steps = *Nalvo2::Systems::Achievement;
        steps.AddProgress(Nalvo2::Achievement::Clear_level_mode_count, 12, false);
        steps.AddProgress(Nalvo2::Achievement::Destroy_brick_level, 180, false);
        steps.AddProgress(Nalvo2::Achievement::Use_undo, 5, false);
        Raise(GameEvent::HIDE_REWARD_EFFECT); // the claim's reward seen
    }
    // The week clock's report (offline it has none): the icon on, three days and more to go.
    static void ClockReports() {
        Raise(GameEvent::ACTIVE_EVENT, {Nalvo2::WeeklyReceiver::PersonalEventTag(), true});
        Raise(GameEvent::SET_TIME_LEFT_EVENT, {Nalvo2::WeeklyReceiver::PersonalEventTag(), 3 * 86400 + 7 * 3600 + 125});
        Raise(GameEvent::ONE_SEC);
        Step(2);
    }
    static bool IsBanner(engine::Rgba8 c) { return c.r > 130 && c.b > 200 && c.g < 120; }
    static bool IsDeepPanel(engine::Rgba8 c) { return c.r < 70 && c.g < 60 && c.b > 60 && c.b < 110; }
};

TEST_F(MissionsShotTest, TheAchievementsPageUnderTheWeeklyBannerAndTheWeeklyPanel) {
    Step(90);
    AWeekUnderWay();
    Raise(GameEvent::CLICK_TAB_MISSION);
    Step(120);
    ClockReports();
    Shoot("missions-achievements");
    EXPECT_TRUE(IsBanner(AtReference(800, 420))) << "the weekly banner: " << AtReference(800, 420);

    auto* screen = engine::World::Current().FindObjectOfType<Nalvo2::MissionsScreen>();
    ASSERT_NE(screen, nullptr);
    screen->m_IconWeekly->Click();
    Step(40);
    ClockReports();
    Shoot("weekly-event");
    ASSERT_TRUE(screen->m_PanelUI->IsShown());
    EXPECT_FLOAT_EQ(screen->m_PanelUI->BarFill(), 1.0f / 20.0f);
    EXPECT_TRUE(IsDeepPanel(AtReference(100, 960))) << AtReference(100, 960);
}

} // namespace
