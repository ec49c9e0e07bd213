// Lasers and explosions: which cells they reach, in which order, on grids of any height.
#include <gtest/gtest.h>

#include <map>

#include "GroupBoard.h"
#include "tests/support/ScopedGroup.h"

using namespace Nalvo2;

namespace {

// Stands in for the hit pulse (second group of bricks and explosives) to note in which order
// the obstacles hear an explosion.
class ExplosionOrder : public IObstacleGroup {
public:
    void OnNewObstacle(int) override {}
    void OnObstacleHit(int, int) override {}
    void OnLaserHit(int, int) override {}
    void OnExploseHit(int ball, int id) override { heard.emplace_back(id, ball); }
    void OnLightningHit(int) override {}
    void DisableObstacle(int) override {}
    std::vector<std::pair<int, int>> heard;
};

struct PathGroupsTest : ::testing::Test {
    // A brick of 100 hit points in every cell of the rows and columns given, so each hit shows.
    std::map<std::pair<int, int>, int> FillColumn(int col, int rows) {
        std::map<std::pair<int, int>, int> bricks;
        for (int row = 0; row < rows; ++row)
            if (!board.scene.Table().IsHasObj(row, board.scene.Table().ConvertTrueColumn(col)))
                bricks[{row, col}] = board.Spawn(0, row, col, 100);
        return bricks;
    }
    int Lost(int id) const { return 100 - board.HP(id); }
    group_test::GroupBoard board;
};

} // namespace

TEST_F(PathGroupsTest, AColumnLaserHitsEveryCoveredCellOfItsColumnUpToTheView) {
    board.Build(14, 10);
    const int laser = board.Spawn(100, 3, 1);
    auto bricks = FillColumn(1, 14);
    const int side = board.Spawn(0, 3, 2, 100);
    board.BallHit(laser, 42);
    for (auto [cell, id] : bricks) EXPECT_EQ(Lost(id), cell.first <= 10 ? 1 : 0) << "row " << cell.first;
    EXPECT_EQ(Lost(side), 0);
    EXPECT_FALSE(board.Retired(laser)); // no damage; the mode retires it at the end of the turn
    const LaserComponent& record = Components::MapLaser->Get(laser);
    EXPECT_TRUE(record.IsActivated);
    EXPECT_TRUE(record.ObjV->activeSelf());
    EXPECT_TRUE(record.EffectV->isPlaying());
    EXPECT_EQ(board.Count("sound laser"), 1);
}

TEST_F(PathGroupsTest, LaserPathsOnAShortGridStayInsideIt) {
    board.Build(4, 10, 5); // a short level: four rows under a view of eleven
    const int column = board.Spawn(100, 1, -2);
    const int row = board.Spawn(101, 3, 0);
    const int cross = board.Spawn(102, 0, 2);
    auto left = FillColumn(-2, 4);
    auto right = FillColumn(2, 4);
    std::map<std::pair<int, int>, int> top;
    for (int col = -1; col <= 1; ++col)
        if (col != 0) top[{3, col}] = board.Spawn(0, 3, col, 100);
    board.BallHit(column);
    board.BallHit(row);
    board.BallHit(cross);
    // Column -2 from its laser, row 0 from the cross laser's row, row 3 from the row laser; the
    // cross laser's column 2 above it; nothing above the grid's top row.
    for (auto [cell, id] : left)
        EXPECT_EQ(Lost(id), 1 + (cell.first == 3) + (cell.first == 0)) << "left row " << cell.first;
    for (auto [cell, id] : right) EXPECT_EQ(Lost(id), 1 + (cell.first == 3)) << "right row " << cell.first;
    for (auto [cell, id] : top) EXPECT_EQ(Lost(id), 1) << "top col " << cell.second;
    EXPECT_EQ(board.Count("sound laser"), 3);
}

TEST_F(PathGroupsTest, ARowLaserHitsAWideBrickOncePerCoveredCell) {
    board.Build();
    const int laser = board.Spawn(101, 2, -4);
    const int wide = board.Spawn(7, 2, 0, 100); // three cells wide
    const int above = board.Spawn(0, 3, 0, 100);
    board.BallHit(laser);
    EXPECT_EQ(Lost(wide), 3);
    EXPECT_EQ(Lost(above), 0);
}

TEST_F(PathGroupsTest, AnExplosionChainRunsDepthFirstAndOnlyMarksALaser) {
    board.Build();
    auto order = std::make_shared<ExplosionOrder>();
    glimmer_test::ScopedGroup standIn(Groups::ObstacleHitEffect, order);
    const int first = board.Spawn(201, 2, -4, 1); // a row explosive
    const int a = board.Spawn(0, 2, -3, 100);
    const int column = board.Spawn(200, 2, -1, 50); // set off at once, keeping its hit points
    const int b = board.Spawn(0, 2, 1, 100);
    const int laser = board.Spawn(100, 2, 3);
    const int row = board.Spawn(201, 2, 4, 3); // a second row explosive in the same row
    const int c = board.Spawn(0, 6, -1, 100);  // in the column explosive's column
    const int d = board.Spawn(0, 6, 3, 100);   // in the laser's column
    const int totalBefore = board.scene.Table().totalHP;
    board.BallHit(first, 42);

    // The column explosive's own column is visited before the row goes on; the first explosive's
    // cell is free by then, so the second one's blast never comes back to it. (The laser has no
    // pulse, so this stand-in does not hear it.)
    const std::vector<std::pair<int, int>> want{{a, 42}, {c, 42}, {column, 42}, {b, 42}, {row, 42}};
    EXPECT_EQ(order->heard, want);
    EXPECT_EQ(board.HP(column), 50);
    EXPECT_EQ(board.scene.Table().totalHP, totalBefore - 1 - 3 - 100 * 3);
    for (int id : {first, a, column, b, row, c}) EXPECT_TRUE(board.Retired(id)) << id;
    EXPECT_FALSE(board.Retired(laser));
    EXPECT_TRUE(Components::MapLaser->Get(laser).IsActivated);
    EXPECT_TRUE(Components::MapLaser->Get(laser).ObjV->activeSelf());
    EXPECT_EQ(board.HP(d), 100); // the laser fired nothing
    EXPECT_EQ(board.Count("weekly explosion"), 3);
    EXPECT_EQ(board.Count("sound explose"), 3);
}

TEST_F(PathGroupsTest, AnAreaBlastKeepsToTheCellsThatExist) {
    board.Build(3, 10);
    struct Case {
        int row, col;
        std::vector<std::pair<int, int>> hit; // cells around that must be hit
    };
    const Case cases[] = {
        {0, 0, {{0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}},
        {1, -4, {{0, -4}, {0, -3}, {1, -3}, {2, -4}, {2, -3}}},
        {2, 4, {{1, 3}, {1, 4}, {2, 3}}}, // the grid's top row under a taller view
    };
    for (const Case& c : cases) {
        std::map<std::pair<int, int>, int> around;
        for (int r = c.row - 1; r <= c.row + 1; ++r)
            for (int col = c.col - 1; col <= c.col + 1; ++col)
                if ((r != c.row || col != c.col) && r >= 0 && r < 3 && col >= -4 && col <= 4)
                    around[{r, col}] = board.Spawn(0, r, col, 100);
        const int area = board.Spawn(203, c.row, c.col, 1);
        const int outside = board.Spawn(0, c.row, c.col + (c.col > 0 ? -2 : 2), 100);
        board.BallHit(area);
        EXPECT_EQ(around.size(), c.hit.size()) << c.row << "," << c.col;
        for (auto [cell, id] : around) EXPECT_TRUE(board.Retired(id)) << cell.first << "," << cell.second;
        EXPECT_FALSE(board.Retired(outside));
        board.scene.Board().ClearOldObstacle();
        board.scene.Table().SetEmptyAll();
    }
}

TEST_F(PathGroupsTest, TheVerticalExplosiveDiffersFromItsSiblings) {
    board.Build();
    struct Case {
        const char* what;
        int type;
        int lostByLaser; // with BonusDam 1
    };
    Systems::HitPoint->BonusDam = 1;
    for (Case c : {Case{"column", 200, 2}, Case{"row", 201, 1}, Case{"cross", 202, 1}, Case{"area", 203, 1}}) {
        const int id = board.Spawn(c.type, 5, 0, 10);
        board.GroupsOf(id).OnLaserHit(1, id);
        EXPECT_EQ(10 - board.HP(id), c.lostByLaser) << c.what;
        board.scene.Board().ClearOldObstacle();
        board.scene.Table().SetEmptyAll();
    }
    Systems::HitPoint->BonusDam = 0;
    board.scene.Table().totalHP = 0;

    // Reached by an explosion: it blasts at once, its hit points stay on the total, no score.
    const int column = board.Spawn(200, 5, 0, 10);
    const int above = board.Spawn(0, 8, 0, 4);
    board.GroupsOf(column).OnExploseHit(0, column);
    EXPECT_TRUE(board.Retired(column));
    EXPECT_TRUE(board.Retired(above));
    EXPECT_EQ(board.HP(column), 10);
    EXPECT_EQ(board.scene.Table().totalHP, 10);
    EXPECT_EQ(Systems::HitPoint->ScoreTotal(), 10);         // the brick above only
    ASSERT_TRUE(Components::MapExplose->Get(column).ObjFX); // its blast look, once, from the look group
    EXPECT_EQ(ScenePool::CountSpawned(board.config.ExploseV.Get()), 1);

    // Killed by a ball, it scores and leaves the total.
    const int killed = board.Spawn(200, 5, 2, 1);
    board.BallHit(killed);
    EXPECT_EQ(board.scene.Table().totalHP, 10);
    EXPECT_EQ(Systems::HitPoint->ScoreTotal(), 30);
    EXPECT_EQ(ScenePool::CountSpawned(board.config.ExploseV.Get()), 2); // one look kept per explosive

    // Lightning that took its last hit points: it blasts with ball id 0.
    const int struck = board.Spawn(201, 7, 3, 2);
    const int beside = board.Spawn(0, 7, -3, 2);
    Systems::HitPoint->SetHP(struck, 0);
    board.GroupsOf(struck).OnLightningHit(struck);
    EXPECT_TRUE(board.Retired(struck));
    EXPECT_TRUE(board.Retired(beside));
    const int survivor = board.Spawn(202, 9, 3, 2);
    board.GroupsOf(survivor).OnLightningHit(survivor);
    EXPECT_FALSE(board.Retired(survivor));
}
