// Ordinary bricks and the items without damage: what a hit does, what a kill counts and scores.
#include <gtest/gtest.h>

#include "GroupBoard.h"
#include "core/components/BallComponents.h"

using namespace Nalvo2;
using glimmer_test::Journal;

namespace {

// GoogleTest makes a new fixture for each test, so the board, its journal and its spawned bricks
// start afresh. Build runs before the test body, which can spawn at once.
struct ObstacleGroupsTest : ::testing::Test {
    void SetUp() override { board.Build(); }
    group_test::GroupBoard board;
};

} // namespace

TEST_F(ObstacleGroupsTest, ABallHitOnALastHitPointDestroysTheBrick) {
    const int brick = board.Spawn(0, 3, 0, 1);
    ASSERT_EQ(Components::MapText->Get(brick).Value->text(), "1"); // written at spawn
    board.BallHit(brick);
    EXPECT_TRUE(board.Retired(brick));
    EXPECT_FALSE(board.Active(brick));
    EXPECT_FALSE(board.HoldsCell(brick));
    EXPECT_EQ(Systems::HitPoint->ScoreTotal(), 10);
    // The brick's single hit point has left the table's total along with it.
    EXPECT_EQ(board.scene.Table().totalHP, 0);
    // The whole journal is compared, so an additional entry or another order fails as well.
    EXPECT_EQ(board.journal, (Journal{"weekly normal", "daily destroy200BricksInLevelMode 1", "achievement level 1"}));
}

TEST_F(ObstacleGroupsTest, DamageByKindOfHit) {
    struct Case {
        const char* what;
        int bonus;
        int left; // of 10
    };
    // Each brick starts with 10. A ball takes 1 plus the bonus, so a bonus of 1 leaves 8; a laser
    // takes 1 whatever the bonus, leaving 9; an explosion takes everything.
    for (Case c :
         {Case{"ball", 0, 9}, Case{"ball after a late continue", 1, 8}, Case{"laser", 1, 9}, Case{"explosion", 0, 0}}) {
        Systems::HitPoint->BonusDam = c.bonus;
        const int brick = board.Spawn(0, 3, 0, 10);
        // Copied into a std::string so that == compares the text and not two pointers.
        const std::string what = c.what;
        if (what == "laser")
            board.GroupsOf(brick).OnLaserHit(5, brick);
        else if (what == "explosion")
            board.GroupsOf(brick).OnExploseHit(0, brick);
        else
            board.BallHit(brick);
        EXPECT_EQ(board.HP(brick), c.left) << c.what;
        EXPECT_EQ(board.Retired(brick), c.left == 0) << c.what;
        // The next case spawns in the same cell, so both the obstacle records and the table's
        // cells have to be emptied first.
        board.scene.Board().ClearOldObstacle();
        board.scene.Table().SetEmptyAll();
    }
}

TEST_F(ObstacleGroupsTest, ATurnScoresTenMoreForEachKill) {
    for (int kills = 1; kills <= 4; ++kills) {
        std::vector<int> scores;
        // Set anew in each pass, because the lambda refers to that pass's own vector.
        Systems::HitPoint->OnRaiseScore = [&](int s) { scores.push_back(s); };
        // Starts the scoring ladder again. Without it the second pass would not begin at 10.
        Systems::HitPoint->NewTurn();
        // The columns run from -2 to 1, one for each kill, and a kill frees its cell for the next
        // pass.
        for (int k = 0; k < kills; ++k) board.BallHit(board.Spawn(0, 2, k - 2, 1));
        // The callback gets the score of the single kill, not the sum: three kills report 10, 20,
        // 30, where a running total would be 10, 30, 60.
        std::vector<int> want;
        for (int k = 1; k <= kills; ++k) want.push_back(10 * k);
        EXPECT_EQ(scores, want) << kills << " kills";
    }
}

TEST_F(ObstacleGroupsTest, KillsCountByModeAndStaticBricksOnlyAsStatic) {
    struct Case {
        Mode mode;
        int type;
        Journal want;
    };
    // The type picks the weekly entry and the mode picks the daily and achievement ones. Type 700
    // shows the exception: even in Level mode it reaches the weekly counter alone.
    const Case cases[] = {
        {Mode::Classic, 0, {"weekly normal", "achievement classic 1"}},
        {Mode::Level, 0, {"weekly normal", "daily destroy200BricksInLevelMode 1", "achievement level 1"}},
        {Mode::OneHundred, 0, {"weekly normal", "achievement 100 1"}},
        {Mode::Rapid, 0, {"weekly normal", "daily destroy50BicksRapidMode 1", "achievement rapid 1"}},
        {Mode::Level, 700, {"weekly static"}},
        {Mode::Classic, 201, {"weekly explosion", "achievement classic 1"}},
    };
    for (const Case& c : cases) {
        // Two mode settings are in play. This one decides which counters hear of the kill and
        // changes with the case, while the hit point system's own stays on Classic.
        Components::GameMode = c.mode;
        Systems::HitPoint->GameMode = Mode::Classic; // no pop-ups, no mission for the score
        board.journal.clear();
        board.BallHit(board.Spawn(c.type, 4, 0, 1));
        Journal counted;
        // rfind with position 0 can match only at the start of the text, so this drops entries by
        // prefix.
        for (const std::string& e : board.journal)
            if (e.rfind("sound", 0) != 0 && e.rfind("daily earn", 0) != 0) counted.push_back(e); // not the score's
        EXPECT_EQ(counted, c.want) << "mode " << static_cast<int>(c.mode) << ", type " << c.type;
    }
}

TEST_F(ObstacleGroupsTest, BlocksWithoutHitPointsTakeNoDamage) {
    const int stone = board.Spawn(300, 2, 0), glass = board.Spawn(302, 2, 1), spinner = board.Spawn(600, 2, 2);
    for (int id : {stone, glass, spinner}) {
        board.BallHit(id);
        board.GroupsOf(id).OnLaserHit(1, id);
        board.GroupsOf(id).OnExploseHit(1, id);
        EXPECT_FALSE(board.Retired(id));
        EXPECT_TRUE(board.HoldsCell(id));
    }
    // Nine hits in all, three on each block, and none of them scored.
    EXPECT_EQ(Systems::HitPoint->ScoreTotal(), 0);
    board.GroupsOf(spinner).DisableObstacle(spinner); // the generic retire
    EXPECT_TRUE(board.Retired(spinner));
    EXPECT_FALSE(board.HoldsCell(spinner));
}

TEST_F(ObstacleGroupsTest, ADirectionChangerHitTwiceStaysMarkedUntilTheModeRetiresIt) {
    const int changer = board.Spawn(500, 3, 1);
    board.BallHit(changer);
    // A second hit must neither clear the mark nor retire the changer. Leaving the board takes the
    // separate DisableObstacle call below.
    board.BallHit(changer);
    EXPECT_TRUE(Components::MapChangeDirection->Get(changer).IsActivated);
    EXPECT_FALSE(board.Retired(changer));
    board.GroupsOf(changer).DisableObstacle(changer);
    EXPECT_TRUE(board.Retired(changer));
    EXPECT_FALSE(board.HoldsCell(changer));
    // Exactly one burst after two hits and one retire.
    EXPECT_EQ(ScenePool::CountSpawned(board.config.BonusExploseFx.Get()), 1); // the item burst
}

TEST_F(ObstacleGroupsTest, ABlackHoleSendsTheBallToTheWhiteHole) {
    // Hole records come from the 100 Balls board; here one is made by hand.
    engine::GameObject* white = engine::GameObject::Create("white");
    white->transform()->SetPosition({1, 4, 0});
    engine::GameObject* black = engine::GameObject::Create("black");
    // The black hole's instance id is the key of the record, and the same id is passed to the
    // group as the obstacle hit.
    const int hole = black->GetInstanceID();
    Components::MapHole->Add(hole, std::make_shared<HoleComponent>(true, white->transform(), black->transform()));
    auto ball = std::make_shared<BallComponent>(engine::Vector3{0, 1, 0}, false, false, nullptr);
    // Both positions start away from the target, so the checks below fail if the jump moves one
    // and leaves the other behind.
    ball->Position = ball->Position0 = {3, 3, 0};
    Components::MapBall->Add(9, ball);
    Groups::BlackHole->OnObstacleHit(9, hole);
    EXPECT_EQ(ball->Position, engine::Vector3(1, 4, 0));
    EXPECT_EQ(ball->Position0, engine::Vector3(1, 4, 0));
    Groups::BlackHole->OnObstacleHit(10, hole); // no such ball: nothing
}

TEST_F(ObstacleGroupsTest, AnObstacleWithoutGroupsRetiresAtTheBottomAndClearsCleanly) {
    const int hole = board.Spawn(800, 1, 2);
    // With no groups on record, there is no DisableObstacle to call for this obstacle, so the
    // board has to retire it by itself.
    ASSERT_FALSE(Components::MapObstacleGroup->IsContain(hole));
    // One step takes it from row 1 to row 0.
    EXPECT_FALSE(board.scene.Board().MoveAllObstacleDown());
    EXPECT_TRUE(board.Retired(hole));
    EXPECT_FALSE(board.Active(hole));
    // Spawn counts columns from the middle, with negative ones to the left, while the table has
    // its own numbering, hence the conversion.
    EXPECT_FALSE(board.scene.Table().IsHasObj(0, board.scene.Table().ConvertTrueColumn(2)));
    board.scene.Board().ClearOldObstacle();
    // Walks the list of all registered maps, so a record left behind in a single one is enough to
    // fail.
    for (IComponentMap* map : Components::s_ListMap) EXPECT_FALSE(map->IsContain(hole));
}
