/*
 * Checks the hundred-ball screen's scoring, undo and result panel against a real ball controller
 * running a small one-level list. The scene wires both to local data, hides the result panel,
 * starts, and then raises the events that open the mode and begin a game. Kills go through the
 * obstacles' own hit handling, so the score reaches the progress record by way of the game's
 * events. One scene leaves the mode unopened to show that the screen then ignores the game over.
 */
#include "screens/modes/OneHundredScreenController.h"

#include <gtest/gtest.h>

#include "core/hitpoint/HitPointSystem.h"
#include "gameplay/modes/OneHundredBallController.h"
#include "screens/modes/OneHundredResultUI.h"
#include "services/records/GameProgressData.h"
#include "tests/gameplay/modes/ModeScene.h"

namespace {

using Nalvo2::GameEvent;
using Nalvo2::OneHundredScreenController;

engine::GameObject* Ui(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent);
}

// Owns the level list and the progress record that the two controllers point to, so both must stay
// in place as long as the controllers use them.
struct ScreenScene : mode_test::ModeScene {
    void Build(bool active = true) {
        auto level = std::make_shared<Nalvo2::LevelData>();
        // Columns -3 to 3 give seven obstacles, more than the three that the largest Kill asks
        // for, so obstacles remain after each test's kills.
        for (int c = -3; c <= 3; ++c) level->ObsData.push_back({0, 5, c, 1});
        list.allLevels = {level};
        balls = ModeScene::Build<Nalvo2::OneHundredBallController>();
        balls->m_ListLevels = &list;
        screen = engine::GameObject::Create("Screen", board.eventController->transform())
                     ->AddComponent<OneHundredScreenController>();
        screen->m_GameProgress = &progress;
        screen->m_Score = Ui("Score", nullptr)->AddComponent<engine::Text>();
        screen->m_BestScore = Ui("Best", nullptr)->AddComponent<engine::Text>();
        auto* panel = Ui("Result", nullptr);
        Ui("Score", panel->transform())->AddComponent<engine::Text>();
        Ui("RemoveAds", panel->transform());
        screen->m_Result = panel->AddComponent<Nalvo2::OneHundredResultUI>();
        // Hidden beforehand, so a panel found active later can only have been opened during the
        // test.
        panel->SetActive(false);
        Start();
        Raise(GameEvent::CLICK_TAB_CHALLENGE);
        // Without this event the game still starts below, but the screen isn't active. That is how
        // a game over can be raised with no result shown.
        if (active) Raise(GameEvent::CLICK_PRE_PLAY_100);
        Raise(GameEvent::TEST_START_NEW);
    }
    // Hits live objects until n of them have been struck, passing over ids that have no hit points
    // without counting them. If fewer than n qualify it simply stops short, so tests check the
    // score afterwards.
    void Kill(int n) {
        int killed = 0;
        for (int id : LiveIds())
            if (killed < n && Nalvo2::Components::MapHitPoint->IsContain(id)) {
                Nalvo2::Components::MapObstacleGroup->Get(id).OnObstacleHit(0, id);
                ++killed;
            }
    }
    Nalvo2::ListLevelBalls100 list;
    Nalvo2::GameProgressData progress;
    Nalvo2::OneHundredBallController* balls = nullptr;
    OneHundredScreenController* screen = nullptr;
};

TEST(OneHundredScreen, BestLabelIsPoints) { EXPECT_EQ(OneHundredScreenController::BestLabel(340), "340 pts"); }

TEST(OneHundredScreen, TheNthKillOfATurnIsWorthTenTimesN) {
    ScreenScene s;
    s.Build();
    s.Kill(3);
    // Each kill within one turn is worth ten more than the last: 10, then 20, then 30, which makes
    // the label read 60.
    EXPECT_EQ(s.progress.ScoreBalls100, 10 + 20 + 30);
    EXPECT_EQ(s.screen->m_Score->text(), "60");
}

TEST(OneHundredScreen, UndoResetsTheScore) {
    ScreenScene s;
    s.Build();
    s.Kill(2);
    // Makes sure there is a score to lose, or the zero after the undo would prove nothing.
    ASSERT_EQ(s.progress.ScoreBalls100, 30);
    s.Raise(GameEvent::SKILL_UNDO_SHOT);
    EXPECT_EQ(s.progress.ScoreBalls100, 0);
    EXPECT_EQ(s.screen->m_Score->text(), "0");
    // If undo cleared only the score, this would be the third kill of the turn and give 30 instead
    // of 10.
    s.Kill(1);
    EXPECT_EQ(s.progress.ScoreBalls100, 10) << "the count of kills starts again too";
}

TEST(OneHundredScreen, ResultShowsTheScoreAndAsksForTheReward) {
    ScreenScene s;
    s.Build();
    s.Kill(2);
    // Obstacles are still left when the turn passes, so this game over is a loss.
    s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    ASSERT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 1);
    EXPECT_FALSE(s.screen->IsWin());
    EXPECT_TRUE(s.screen->m_Result->gameObject()->activeSelf());
    const mode_test::Heard* reward = s.recorder->Last(GameEvent::UPDATE_REWARD_PROGRESS);
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->param.at(0).As<bool>()) << "isClear is false after a loss and after a win";
    // The score label counts up over time, so the clock is moved on before its final text is read.
    s.Seconds(1);
    EXPECT_EQ(s.screen->m_Result->m_Score->text(), "30") << "the count-up ends at the score";
}

TEST(OneHundredScreen, ResultWhileNotActiveShowsNothing) {
    ScreenScene s;
    s.Build(false);
    s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    // The game over itself is still raised, which shows that the silence below comes from the
    // inactive screen and not from a game that never ended.
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 1);
    EXPECT_EQ(s.recorder->Count(GameEvent::UPDATE_REWARD_PROGRESS), 0);
    EXPECT_FALSE(s.screen->m_Result->gameObject()->activeSelf());
}

} // namespace
