#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Debug.h"
#include "tests/gameplay/skills/SkillScene.h"

using namespace Nalvo2;
using skill_test::SkillTest;

namespace {

struct Phase {
    const char* name;
    std::function<void(skill_test::SkillScene&)> run;
    bool lightning, addBalls, undo;
};

TEST(SkillPhaseTest, EachPhaseOffersOnlyItsSkills) {
    skill_test::SkillScene scene;
    scene.Build(true); // the endless stream takes its balls from the ball controller
    scene.Spawn(skill_test::SQUARE, 3, 0, 6);
    const Phase phases[] = {
        {"before a game", [](auto&) {}, false, false, false},
        {"aiming", [](auto& s) { s.StartGame(); }, true, true, false},
        {"after the shot", [](auto& s) { s.Shoot(); }, false, false, true},
        {"next turn", [](auto& s) { s.NextTurn(); }, true, true, false},
        {"endless stream",
         [](auto& s) {
             Components::Level->isEndlessBall = true;
             s.Shoot();
         },
         true, true, false},
        {"after the undo of a shot",
         [](auto& s) {
             Components::Level->isEndlessBall = false;
             s.Shoot();
             s.Raise(GameEvent::SKILL_UNDO_SHOT);
         },
         true, true, false},
        {"game decided", [](auto& s) { s.Raise(GameEvent::TEST_GAME_OVER); }, false, false, false},
    };
    for (const Phase& p : phases) {
        p.run(scene);
        EXPECT_EQ(scene.skills->CanLightning(), p.lightning) << p.name;
        EXPECT_EQ(scene.skills->CanAddBalls(), p.addBalls) << p.name;
        EXPECT_EQ(scene.skills->CanUndo(), p.undo) << p.name;
    }
    engine::Runtime::Reset();
}

TEST_F(SkillTest, LightningIsOfferedOnlyWithAnObstacleInView) {
    scene.StartGame();
    EXPECT_FALSE(scene.skills->CanLightning()); // an empty board: a charge would buy nothing
    const int above = scene.Spawn(skill_test::SQUARE, 12, 0, 6); // beyond the highest row shown
    ASSERT_FALSE(scene.Shown(above));
    EXPECT_FALSE(scene.skills->CanLightning());
    scene.Spawn(skill_test::SQUARE, 2, 0, 6);
    EXPECT_TRUE(scene.skills->CanLightning());
}

TEST_F(SkillTest, LightningKeepsTheFlooredShareAndRetiresWhatReachesZero) {
    const int seven = scene.Spawn(skill_test::SQUARE, 2, -1, 7);
    const int one = scene.Spawn(skill_test::SQUARE, 2, 1, 1);
    const int hidden = scene.Spawn(skill_test::SQUARE, 12, 0, 9);
    scene.StartGame();
    ASSERT_EQ(scene.TotalHp(), 17);

    scene.Raise(GameEvent::SKILL_LIGHTNING);

    EXPECT_EQ(scene.Hp(seven), 3);
    EXPECT_FALSE(scene.Retired(seven));
    EXPECT_EQ(scene.Cell(2, -1), seven);
    EXPECT_EQ(scene.Hp(one), 0);
    EXPECT_TRUE(scene.Retired(one));
    EXPECT_FALSE(scene.Shown(one));
    EXPECT_FALSE(scene.board.Table().IsHasObj(2, scene.board.Table().ConvertTrueColumn(1)));
    EXPECT_EQ(scene.Hp(hidden), 9); // out of view: not struck
    EXPECT_EQ(scene.TotalHp(), 12);
    EXPECT_TRUE(scene.user.IsUseLightning);
    EXPECT_EQ(scene.wins->wins, 0); // obstacles remain
}

TEST_F(SkillTest, LightningAfterTheShotActsNotButStillCounts) {
    const int brick = scene.Spawn(skill_test::SQUARE, 2, 0, 8);
    scene.StartGame();
    scene.Shoot();
    Components::PvpComponent->isPlaying = true; // so the recorder takes the action
    scene.Raise(GameEvent::SKILL_LIGHTNING);
    scene.Raise(GameEvent::SKILL_ADD_BALLS);
    EXPECT_EQ(scene.Hp(brick), 8);
    EXPECT_EQ(scene.ballData.NumberBallsSkill, 0);
    EXPECT_EQ(scene.journal, (glimmer_test::Journal{"weekly lightning", "achievement lightning 1", "weekly add balls",
                                                    "achievement more balls 1"}));
    EXPECT_EQ(Components::History->BotData->actions, (std::vector<int>{10, 11}));
}

TEST_F(SkillTest, TheSkinsLightningStrikesWithoutCounting) {
    const int brick = scene.Spawn(skill_test::SQUARE, 2, 0, 8);
    scene.StartGame();
    scene.Raise(GameEvent::SKILL_LIGHTNING_BALL);
    EXPECT_EQ(scene.Hp(brick), 4);
    EXPECT_TRUE(scene.journal.empty());
    EXPECT_FALSE(scene.user.IsUseLightning);
}

struct WinCase {
    Mode mode;
    GameEvent pickedInMenu; // the last mode picked from the menu, which may be another one
    int wins;
};

TEST_F(SkillTest, LightningThatClearsABoardEndingWhenClearedWinsOnce) {
    const WinCase cases[] = {
        {Mode::Level, GameEvent::CLICK_PLAY_LEVEL, 1},
        {Mode::OneHundred, GameEvent::CLICK_PLAY_100, 1},
        {Mode::Classic, GameEvent::CLICK_PLAY_CLASSIC, 0},
        {Mode::Rapid, GameEvent::CLICK_PLAY_LEVEL, 0}, // Rapid comes with no pick of its own
        {Mode::Level, GameEvent::CLICK_PLAY_CLASSIC, 1},
    };
    for (const WinCase& c : cases) {
        scene.Build();
        scene.Raise(c.pickedInMenu);
        Components::GameMode = c.mode;
        scene.Spawn(skill_test::SQUARE, 2, -1, 1);
        scene.Spawn(skill_test::SQUARE, 3, 1, 1);
        scene.StartGame();
        scene.Raise(GameEvent::SKILL_LIGHTNING);
        EXPECT_EQ(Systems::HitPoint->GetCountObstacleRemain(), 0);
        scene.Raise(GameEvent::SKILL_LIGHTNING); // a second strike on the cleared board
        EXPECT_EQ(scene.wins->wins, c.wins) << static_cast<int>(c.mode);
    }
}

TEST_F(SkillTest, AddBallsByPercentGrowsFromTheShotsBallsAndEndsWithTheTurn) {
    scene.skills->m_SkillData.IsAddBallsByPercent = true;
    scene.skills->m_SkillData.AddBallsPercent = 0.5f;
    scene.StartGame();
    scene.Raise(GameEvent::SKILL_ADD_BALLS);
    EXPECT_EQ(scene.ballData.NumberBallsSkill, 10);
    scene.Raise(GameEvent::SKILL_ADD_BALLS);
    EXPECT_EQ(scene.ballData.NumberBallsSkill, 15); // floor(0.5 x 30)
    scene.Shoot();
    scene.NextTurn();
    EXPECT_EQ(scene.ballData.NumberBallsSkill, 0);
}

TEST_F(SkillTest, AddBallsByNumberAddsEachUse) {
    scene.skills->m_SkillData.IsAddBallsByPercent = false;
    scene.skills->m_SkillData.AddBallsNumber = 10;
    scene.ballData.NumberBallsBonus = 7;
    scene.StartGame();
    scene.Raise(GameEvent::SKILL_ADD_BALLS);
    scene.Raise(GameEvent::SKILL_ADD_BALLS);
    EXPECT_EQ(scene.ballData.NumberBallsSkill, 20);
}

TEST(SkillEndlessTest, AddBallsJoinsTheRunningStream) {
    skill_test::SkillScene scene;
    scene.Build(true);
    scene.StartGame();
    Components::Level->isEndlessBall = true;
    scene.Raise(GameEvent::SKILL_ADD_BALLS);
    EXPECT_EQ(scene.ballData.NumberBallsBonus, SkillController::ENDLESS_ADD_BALLS);
    EXPECT_EQ(scene.ballData.NumberBallsSkill, 0);
    EXPECT_EQ(scene.balls->GetTotalBalls(), 20 + 35);
    engine::Runtime::Reset();
}

TEST(SkillEndlessTest, WithoutABallControllerAddBallsIsNotOffered) {
    skill_test::SkillScene scene;
    scene.Build(false);
    scene.StartGame();
    Components::Level->isEndlessBall = true;
    EXPECT_FALSE(scene.skills->CanAddBalls());
    engine::Runtime::Reset();
}

TEST_F(SkillTest, AMatchHidesTheRubyCounterAndTheSkillButtons) {
    for (bool match : {true, false}) {
        Components::PvpComponent->isPlaying = match;
        scene.StartGame();
        for (engine::GameObject* o : {scene.money, scene.lightning, scene.addBalls, scene.undo})
            EXPECT_EQ(o->activeSelf(), !match) << (match ? "match" : "single player");
    }
}

TEST_F(SkillTest, EverySkillEventIsRecordedDuringAMatch) {
    Components::PvpComponent->isPlaying = true;
    scene.StartGame();
    scene.Raise(GameEvent::SKILL_LIGHTNING);
    scene.Raise(GameEvent::SKILL_ADD_BALLS);
    scene.Raise(GameEvent::SKILL_UNDO_SHOT);
    scene.Raise(GameEvent::SKILL_LIGHTNING_BALL);
    EXPECT_EQ(Components::History->BotData->actions, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(scene.journal.back(), "achievement undo 1");
}

} // namespace
