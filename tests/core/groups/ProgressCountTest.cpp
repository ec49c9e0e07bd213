// A Level board's kills reach the real progress counters: three ordinary bricks, a static one
// and an explosive one count 3, 1 and 1 in this week's missions and four bricks for the Level
// achievement (a static obstacle is no brick there).
#include <gtest/gtest.h>

#include "GroupBoard.h"
#include "events/progress/AchievementSystem.h"
#include "events/progress/WeeklyEventSystem.h"

using namespace Nalvo2;

namespace {

MissionConfig Mission(const std::string& name) {
    MissionConfig m;
    m.name = name;
    m.MaxValue = 100;
    return m;
}

} // namespace

TEST(ProgressCount, ALevelBoardsKillsCountInTheWeeklyMissionsAndTheAchievements) {
    group_test::GroupBoard board;
    board.Build();
    WeeklyMissionConfig set;
    set.Set(WeeklyMission::DestroyNormalBrick_1, Mission("Normal"));
    set.Set(WeeklyMission::DestroyStaticBrick, Mission("Static"));
    set.Set(WeeklyMission::DestroyExplosionBrick, Mission("Explosive"));
    auto weekly = std::make_shared<WeeklyEventSystem>();
    weekly->SetupSystem(&set, {{"Normal", 0}, {"Static", 0}, {"Explosive", 0}}, {}, {}, 0);
    AchievementData data;
    auto achievements = std::make_shared<AchievementSystem>();
    achievements->Init(&data, {}, {}, nullptr);
    Systems::WeeklyEvent = weekly;
    Systems::Achievement = achievements;
    Components::GameMode = Mode::Level;

    for (int col : {-3, -2, -1}) board.BallHit(board.Spawn(0, 2, col, 1));
    board.BallHit(board.Spawn(700, 4, 0, 1));
    board.BallHit(board.Spawn(201, 6, 2, 1)); // alone in its row: its blast destroys nothing more
    board.scene.Frames(0.5);

    EXPECT_EQ(weekly->GetValue(set.Get(WeeklyMission::DestroyNormalBrick_1)), 3);
    EXPECT_EQ(weekly->GetValue(set.Get(WeeklyMission::DestroyStaticBrick)), 1);
    EXPECT_EQ(weekly->GetValue(set.Get(WeeklyMission::DestroyExplosionBrick)), 1);
    EXPECT_EQ(achievements->GetProgress(Achievement::Destroy_brick_level), 4);
    Systems::WeeklyEvent.reset();
    Systems::Achievement.reset();
}
