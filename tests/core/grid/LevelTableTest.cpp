#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/grid/LevelTableComponent.h"
#include "core/grid/LevelTableSystem.h"
#include "core/obstacles/ObstacleComponents.h"

using namespace Nalvo2;

TEST(LevelTableTest, ColumnsAreCentredOnTheMiddleColumn) {
    LevelTableComponent nine(10, 9), eight(10, 8);
    EXPECT_EQ(nine.m_HalfCols, 4);
    EXPECT_EQ(nine.ConvertTrueColumn(-4), 0);
    EXPECT_EQ(nine.ConvertTrueColumn(4), 8);
    EXPECT_EQ(nine.ConvertTrueColumn(-3), 1);
    EXPECT_EQ(nine.ConvertNormalColumn(8), 4);
    EXPECT_EQ(eight.m_HalfCols, 4);
    EXPECT_EQ(eight.ConvertTrueColumn(3), 7);
    EXPECT_EQ(eight.ConvertTrueColumn(-4), 0);
    EXPECT_EQ(nine.ObjIDs.size(), 90u);
}

TEST(LevelTableTest, BlocksCoverTheirCellsAndAreFreedWhole) {
    LevelTableComponent t(6, 5);
    t.SetObjID(7, 1, 2, 2, 3); // rows 1-3, stored columns 2-3
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) {
            bool inside = r >= 1 && r <= 3 && c >= 2 && c <= 3;
            EXPECT_EQ(t.IsHasObj(r, c), inside) << r << "," << c;
            EXPECT_EQ(t.GetObjID(r, c), inside ? 7 : 0) << r << "," << c;
        }
    t.SetNoObj(1, 2, 2, 1);
    EXPECT_FALSE(t.IsHasObj(1, 3));
    EXPECT_TRUE(t.IsHasObj(2, 3));
    t.SetEmptyAll();
    EXPECT_FALSE(t.IsHasObj(3, 2));
    EXPECT_EQ(t.GetObjID(3, 2), 0);
}

TEST(LevelTableTest, CellsOutsideTheGridReadEmptyAndTakeNoWrites) {
    LevelTableComponent t(4, 3);
    t.SetObjID(5, -1, 0, 1, 2); // an obstacle sent below row 0: only its row-0 cell exists
    EXPECT_TRUE(t.IsHasObj(0, 0));
    EXPECT_EQ(t.GetObjID(-1, 0), 0);
    EXPECT_FALSE(t.IsHasObj(-1, 0));
    t.SetObjID(6, 3, 2, 2, 2); // sticks out at the top right
    EXPECT_EQ(t.GetObjID(3, 2), 6);
    EXPECT_FALSE(t.IsHasObj(4, 2));
    EXPECT_FALSE(t.IsHasObj(3, 3));
    EXPECT_FALSE(t.IsHasObj(0, -1));
    t.SetNoObj(-5, -5, 20, 20); // clears what is inside, nothing else
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(t.IsHasObj(r, c));
    LevelTableComponent empty(-2, -3); // a nonsense size gives an empty grid, not a crash
    EXPECT_EQ(empty.Rows, 0);
    EXPECT_FALSE(empty.IsHasObj(0, 0));
}

TEST(LevelTableTest, ClearCallbackRunsOnEveryReductionThatEndsAtZeroOrBelow) {
    LevelTableComponent t(1, 1);
    int calls = 0;
    t.ReduceTotalHP(1); // no callback set: nothing to run
    t.totalHP = 3;
    t.onClearHP = [&] { ++calls; };
    t.ReduceTotalHP(2);
    EXPECT_EQ(calls, 0);
    t.ReduceTotalHP(1); // exactly 0
    EXPECT_EQ(calls, 1);
    t.totalHP = 3;
    t.ReduceTotalHP(5); // 3 -> -2
    EXPECT_EQ(calls, 2);
    t.ReduceTotalHP(3); // -2 -> -5: again
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(t.totalHP, -5);
}

TEST(LevelTableTest, SortByRowIsTheExchangeSortOverTheSharedIdArray) {
    Components::Init();
    auto add = [](int id, int row) {
        Components::MapObstacle->Add(id, std::make_shared<ObstacleComponent>(row, 0, 1, 1));
    };
    add(1, 2); // a
    add(2, 2); // b
    add(3, 1); // c
    LevelTableComponent t(5, 3);
    t.SortByRow();
    // The swap of a and c puts b before a: the exchange sort is not stable.
    EXPECT_EQ(*Components::MapObstacle->GetArrayObjID(), (std::vector<int>{3, 2, 1}));
    add(4, 0); // a change brings the map's own order back
    EXPECT_EQ(*Components::MapObstacle->GetArrayObjID(), (std::vector<int>{1, 2, 3, 4}));

    ComponentMap<BrickComponent> bricks;
    for (auto [id, row] : {std::pair{10, 4}, {11, 0}, {12, 4}, {13, 3}}) {
        auto b = std::make_shared<BrickComponent>();
        b->row = row;
        bricks.Add(id, b);
    }
    t.SortByRow(bricks);
    EXPECT_EQ(*bricks.GetArrayObjID(), (std::vector<int>{11, 13, 12, 10}));
}

TEST(LevelTableSystemTest, FreesOnlyTheCellsStillHeldByTheRetiredObstacle) {
    Components::Init();
    Components::LevelTable = std::make_shared<LevelTableComponent>(6, 9);
    LevelTableComponent& t = *Components::LevelTable;
    Components::MapObstacle->Add(1, std::make_shared<ObstacleComponent>(2, -1, 2, 1));
    Components::MapObstacle->Add(2, std::make_shared<ObstacleComponent>(4, 0, 1, 1));
    t.SetObjID(1, 2, t.ConvertTrueColumn(-1), 2, 1);
    t.SetObjID(3, 4, t.ConvertTrueColumn(0), 1, 1); // obstacle 2's cell now holds another id
    LevelTableSystem system;
    system.SetNoObstacle(1);
    EXPECT_FALSE(t.IsHasObj(2, 3));
    EXPECT_FALSE(t.IsHasObj(2, 4));
    system.SetNoObstacle(2);
    EXPECT_EQ(t.GetObjID(4, 4), 3);
    system.SetNoObstacle(99); // not an obstacle
    Components::LevelTable.reset();
    system.SetNoObstacle(1); // no board
}
