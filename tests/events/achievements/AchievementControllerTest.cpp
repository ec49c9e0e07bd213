// The achievements in a scene with a real SQLite store: ruby rises counted from the wallet at
// start, wins and finished games by mode, one claim one step saved before the reward, a
// completed achievement, and cloud copies that are short, old or missing.
#include <gtest/gtest.h>

#include <memory>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/achievements/AchievementController.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/cloud/CloudData.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;

namespace {

// Drives the achievement controller through the event bus in a small scene and checks what reaches
// the progress system, the wallet, the store file and the cloud callback. SetUp prepares the
// records and opens the store, but the scene exists only after a test calls Build, which wires the
// controller to the fixture's members. From then on events go in through the bus, and results are
// read back from the shared system and user records. Claims go directly to the controller, because
// they return whether anything was paid.
struct AchievementScene : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        prefs = engine::PlayerPrefs::Open(dir / "prefs.db");
        store = std::make_unique<Root::PrefsStoreModule>(json, *prefs);
        user.Ruby = 100;
        // Thirty skins are fewer than the 35 that Build sets as the first Collect_ball condition;
        // the completed-row test rests on that gap.
        user.IsUnlockBalls.assign(30, false);
        progress.BestPassLevel = 4;
        Components::GameMode = Mode::Level;
    }
    void TearDown() override {
        engine::Runtime::Reset();
        Components::GameMode = Mode::Level;
    }
    void Build() {
        engine::Runtime::Reset();
        engine::GameObject* root = engine::GameObject::Create("EventController");
        bus = root->AddComponent<EventController>();
        controller = engine::GameObject::Create("AchievementController", root->transform())
                         ->AddComponent<AchievementController>();
        // Use_undo asks for 2, then 4, 6, 8 and so on, and its first step pays 25 rubies.
        controller->m_Data[Achievement::Use_undo].ConditionStarts = {2};
        controller->m_Data[Achievement::Use_undo].ConditionStep = 2;
        controller->m_Data[Achievement::Use_undo].RewardStarts = {25};
        controller->m_Data[Achievement::Collect_ball].ConditionStarts = {35};
        controller->m_Data[Achievement::Collect_ball].Detail = "Collect * balls";
        controller->m_DataService = store.get();
        controller->m_System = &system;
        controller->m_UserData = &user;
        controller->m_GameProgress = &progress;
        // Stands in for the cloud save, so a test can count the saves and look at the values each
        // one carried.
        controller->m_SaveCloud = [this](const AchievementCloudValues& v) { cloudSaves.push_back(v); };
        // The first frame comes after the wiring, so the controller's start already finds its
        // store, system and records.
        engine::Runtime::Step(0.1);
    }
    // The record changes before the event, and the event carries the new total, not the
    // difference.
    void Rubies(int now) {
        user.Ruby = now;
        bus->RaiseEvent(GameEvent::UPDATE_RUBY, {}, {now});
    }

    // Members are destroyed in reverse order, so the store goes before the prefs it was built on,
    // and the directory goes last.
    glimmer_test::TempDir dir;
    Root::JsonDotNetModule json;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<Root::PrefsStoreModule> store;
    AchievementSystem system;
    UserData user;
    GameProgressData progress;
    std::vector<AchievementCloudValues> cloudSaves;
    EventController* bus = nullptr;
    AchievementController* controller = nullptr;
};

} // namespace

// From a wallet of 100, 120 adds 20, the fall to 80 adds nothing and the rise to 130 adds 50,
// which makes 70.
TEST_F(AchievementScene, RubyRisesCountFromTheWalletAtStartAndSpendingNever) {
    Build();
    Rubies(120); // the first rise counts too
    Rubies(80);
    Rubies(130);
    EXPECT_EQ(system.GetProgress(Achievement::Collect_ruby), 70);
    EXPECT_EQ(system.GetProgress(Achievement::Clear_level_n), 4) << "the best level, at start";
}

struct ModeCase {
    Mode mode;
    GameEvent event;
    Achievement counted;
};

TEST_F(AchievementScene, WinsAndFinishedGamesCountByMode) {
    Build();
    // The rows share one system with no reset between them, so each needs its own achievement for
    // the expected count of 1.
    const std::vector<ModeCase> cases{{Mode::Level, GameEvent::TEST_WIN, Achievement::Clear_level_mode_count},
                                      {Mode::Classic, GameEvent::TEST_GAME_OVER, Achievement::Play_classic},
                                      {Mode::OneHundred, GameEvent::TEST_WIN, Achievement::Play_100_balls},
                                      {Mode::Rapid, GameEvent::TEST_GAME_OVER, Achievement::Play_rapid}};
    for (const ModeCase& c : cases) {
        Components::GameMode = c.mode;
        bus->RaiseEvent(c.event);
        EXPECT_EQ(system.GetProgress(c.counted), 1) << AchievementName(c.counted);
    }
    // The OneHundred row raises TEST_WIN as well; if the mode were ignored, this count would be 2.
    EXPECT_EQ(system.GetProgress(Achievement::Clear_level_mode_count), 1) << "only a Level win clears a level";
}

TEST_F(AchievementScene, AClaimPaysOneStepOnceAndSavesItFirst) {
    Build();
    EXPECT_FALSE(controller->Claim(Achievement::Use_undo));
    // Three undos cover step 0, which needs 2, but not step 1, which needs 4, so exactly one claim
    // is open.
    system.UseUndo(3);
    EXPECT_TRUE(controller->IsNoti());
    ASSERT_TRUE(controller->Claim(Achievement::Use_undo));
    EXPECT_FALSE(controller->Claim(Achievement::Use_undo)) << "3 < 4: a second claim pays nothing";
    EXPECT_EQ(user.Ruby, 125);
    EXPECT_EQ(system.GetProgress(Achievement::Collect_ruby), 25) << "the reward's rubies count as a rise";
    // The test never calls Save, so a second handle on the same file finds the step only if the
    // claim itself wrote it out.
    auto reread = engine::PlayerPrefs::Open(dir / "prefs.db");
    EXPECT_EQ(reread->GetInt("AchievementStep19", 0), 1) << "the step was saved with the claim";
    ASSERT_EQ(cloudSaves.size(), 1u);
    // Slot 19 of the cloud array matches the 19 in the store key: both number the achievement by
    // its enum value.
    EXPECT_EQ(cloudSaves[0].S[19], 1);
}

TEST_F(AchievementScene, TheSkinCollectionIsCompletedPastTheNumberOfSkins) {
    Build();
    // Thirty is still under the configured condition of 35, yet the row must read as completed and
    // refuse a claim.
    system.CollectBall(30);
    const AchievementController::Row row = controller->RowOf(Achievement::Collect_ball);
    EXPECT_EQ(row.look, AchievementController::RowLook::Completed);
    EXPECT_EQ(row.detail, "Collect 30/30 balls");
    EXPECT_FALSE(controller->Claim(Achievement::Collect_ball));
}

TEST_F(AchievementScene, ShortOldOrMissingCloudCopiesNeitherCrashNorReopenAStep) {
    Build();
    // Progress 9 with three steps claimed leaves the fourth open at 8, so a lost step or lost
    // progress would show.
    system.UseUndo(9);
    system.SetStep(Achievement::Use_undo, 3);
    // The payload is a receiver tag followed by an optional record; an empty optional means that
    // the cloud had no copy.
    const auto sync = [&](std::optional<Root::CloudAchievementData> record) {
        bus->RaiseEvent(GameEvent::SYNC_CLOUD, {},
                        {std::type_index(typeid(Root::CloudReceiver::AchievementController)), record});
    };
    // Slot 0 gets progress 5 and step 1, while slot 1 has progress but no matching step entry.
    sync(Root::CloudAchievementData{{5, 1}, {1}});
    // Twenty-one zeros do reach slot 19, so this copy holds lower values for Use_undo instead of
    // merely lacking them.
    sync(Root::CloudAchievementData{std::vector<int>(21, 0), std::vector<int>(21, 0)});
    sync(std::nullopt);
    EXPECT_EQ(system.GetProgress(Achievement::Use_undo), 9);
    EXPECT_EQ(system.GetStep(Achievement::Use_undo), 3);
    // Slot 0 took its values from the first copy and kept them through the zeros of the second.
    EXPECT_EQ(system.GetProgress(Achievement::Clear_level_mode_count), 5);
    EXPECT_EQ(system.GetStep(Achievement::Clear_level_mode_count), 1);
}
