/*
 * Tests the random level draw on bare lists, then the mode's controller on a running board. The
 * draw tests identify a level by its index in the list, since the levels they use have identical
 * content. The controller tests go through a scene helper that starts a game with hand-written
 * levels. They then raise a next-turn event or read the spawned obstacles, and judge the outcome
 * by the recorded events and component maps.
 */
#include "gameplay/modes/OneHundredBallController.h"

#include "core/board/BoardComponent.h"
#include "tests/gameplay/modes/ModeScene.h"

namespace {

using Nalvo2::GameEvent;
using Nalvo2::LevelData;
using Nalvo2::ListLevelBalls100;
using Nalvo2::OneHundredBallController;
using mode_test::ModeScene;

std::shared_ptr<const LevelData> Level(std::vector<Nalvo2::ObstacleData> obstacles, std::string name = "L") {
    auto level = std::make_shared<LevelData>();
    level->name = std::move(name);
    level->ObsData = std::move(obstacles);
    return level;
}

// Compares pointers, not contents, so two levels built from the same data still count as
// different. A null level, or one from another list, gives -1.
int IndexOf(const ListLevelBalls100& list, const std::shared_ptr<const LevelData>& level) {
    for (size_t i = 0; i < list.allLevels.size(); ++i)
        if (list.allLevels[i] == level) return static_cast<int>(i);
    return -1;
}

TEST(ListLevelBalls100, OneLevelIsAlwaysThatLevel) {
    ListLevelBalls100 list{{Level({})}, {}};
    Nalvo2::Random random(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(IndexOf(list, list.GetRandom(random)), 0);
}

// The first draw leaves one index in the bag. The second draw discards it and refills with every
// index but that one, which leaves just the first draw's index.
TEST(ListLevelBalls100, TwoLevelsRepeatTheFirstDraw) {
    for (int seed = 1; seed <= 20; ++seed) {
        ListLevelBalls100 list{{Level({}), Level({})}, {}};
        Nalvo2::Random random(seed);
        const int first = IndexOf(list, list.GetRandom(random));
        EXPECT_EQ(IndexOf(list, list.GetRandom(random)), first) << "the last index is dropped; the refill excludes it";
    }
}

TEST(ListLevelBalls100, ThreeLevelsDropTheLastRemainingIndex) {
    for (int seed = 1; seed <= 20; ++seed) {
        ListLevelBalls100 list{{Level({}), Level({}), Level({})}, {}};
        Nalvo2::Random random(seed);
        const int a = IndexOf(list, list.GetRandom(random));
        const int b = IndexOf(list, list.GetRandom(random));
        EXPECT_NE(a, b);
        // Has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(list.m_ListID.size(), 1u);
        const int left = list.m_ListID.front();
        const int c = IndexOf(list, list.GetRandom(random));
        EXPECT_NE(c, left);
        // With a = 0 and b = 2, index 1 is left over. The third draw drops it, refills with 0 and
        // 2 and takes one of them, so one index remains again.
        EXPECT_TRUE(c == a || c == b);
        EXPECT_EQ(list.m_ListID.size(), 1u);
    }
}

TEST(ListLevelBalls100, NoLevelsDrawsNone) {
    ListLevelBalls100 list;
    Nalvo2::Random random(1);
    EXPECT_EQ(list.GetRandom(random), nullptr);
}

struct BallsScene : ModeScene {
    // Hides the base template of the same name, hence the qualified call below. The list and seed
    // are set before the start event, which is raised once the scene is running.
    void Build(std::vector<std::shared_ptr<const LevelData>> levels) {
        list.allLevels = std::move(levels);
        balls = ModeScene::Build<OneHundredBallController>();
        balls->m_ListLevels = &list;
        balls->SetSeedSource(4);
        Start();
        Raise(GameEvent::TEST_START_NEW);
    }
    ListLevelBalls100 list;
    OneHundredBallController* balls = nullptr;
};

TEST(OneHundredBall, GridHasAtLeastTheViewsRows) {
    {
        // The inner block destroys this scene, and so resets the runtime, before the next one is
        // built.
        BallsScene s;
        s.Build({Level({{0, 0, 0, 3}, {0, 2, 1, 3}})});
        EXPECT_EQ(Nalvo2::Components::GameMode, Nalvo2::Mode::OneHundred);
        EXPECT_EQ(Nalvo2::Components::LevelTable->Rows, 11) << "a level of 3 rows gets the view's rows";
    }
    BallsScene s;
    // Rows count from 0, so an obstacle in row 14 needs 15 rows, more than the view's 11.
    s.Build({Level({{0, 0, 0, 3}, {0, 14, -2, 3}})});
    EXPECT_EQ(Nalvo2::Components::LevelTable->Rows, 15);
    for (int id : s.LiveIds()) EXPECT_TRUE(Nalvo2::Components::MapIsActive->Get(id).Value()) << "no view rule";
}

TEST(OneHundredBall, LossIsGameOverWithoutParameters) {
    BallsScene s;
    s.Build({Level({{0, 3, 0, 5}})});
    s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    ASSERT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 1);
    const mode_test::Heard* over = s.recorder->Last(GameEvent::TEST_GAME_OVER);
    EXPECT_TRUE(over->sender.Is<OneHundredBallController*>());
    EXPECT_TRUE(over->param.empty());
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_WIN), 0);
    EXPECT_TRUE(s.LiveIds().empty()) << "the board is cleared before the result";
    s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 1) << "one decision a game";
}

TEST(OneHundredBall, OnlyObstaclesWithoutHitPointsLeftIsAWin) {
    BallsScene s;
    s.Build({Level({{300, 3, 0, 0}, {0, 5, 1, 1}})});
    // LiveIds returns a copy, so a hit may retire an obstacle during the loop. One hit is enough
    // for the obstacle with 1 hit point; the type 300 one is skipped.
    for (int id : s.LiveIds())
        if (Nalvo2::Components::MapHitPoint->IsContain(id)) Nalvo2::Components::MapObstacleGroup->Get(id).OnObstacleHit(0, id);
    s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_WIN), 1);
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 0);
}

TEST(OneHundredBall, HolesArePaired) {
    BallsScene s;
    s.Build({Level({{800, 3, -2, 0}, {801, 8, 2, 0}, {0, 5, 0, 10}})});
    const int black = s.balls->BlackHoleObjID(), white = s.balls->WhiteHoleObjID();
    ASSERT_NE(black, 0);
    ASSERT_NE(white, 0);
    const Nalvo2::HoleComponent* b = Nalvo2::Components::MapHole->Find(black);
    const Nalvo2::HoleComponent* w = Nalvo2::Components::MapHole->Find(white);
    ASSERT_TRUE(b && w);
    EXPECT_TRUE(b->IsBlackHole);
    EXPECT_FALSE(w->IsBlackHole);
    const engine::Vector3 whitePos = Nalvo2::Components::MapTransform->Get(white).Value->position();
    // The black hole's destination is the white hole's position.
    EXPECT_NEAR(b->DesPos.x, whitePos.x, 1e-5);
    EXPECT_NEAR(b->DesPos.y, whitePos.y, 1e-5);
    EXPECT_TRUE(Nalvo2::Components::MapObstacleGroup->IsContain(black));
    EXPECT_TRUE(Nalvo2::Components::MapObstacleGroup->IsContain(white));
}

} // namespace
