#include <gtest/gtest.h>

#include "BoardScene.h"
#include "engine/log/Debug.h"

using namespace Nalvo2;
using board_test::BoardScene;

TEST(BoardGeometryTest, ABlockSitsAtTheCentreOfItsCells) {
    const engine::Vector2 cell{0.5f, 0.6f}, zero{0.1f, -4.0f};
    const float space = 0.1f;
    struct Case {
        int row, col, width, height;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {0, 0, 1, 1, {0.1f, -4.0f, 0}},
        {0, 0, 2, 1, {0.1f + 0.5f * 1.1f / 2, -4.0f, 0}},
        {0, 0, 1, 2, {0.1f, -4.0f + 0.6f * 1.1f / 2, 0}},
        {3, -2, 1, 1, {0.1f - 2 * 0.5f * 1.1f, -4.0f + 3 * 0.6f * 1.1f, 0}},
        {-1, 4, 3, 1, {0.1f + 5 * 0.5f * 1.1f, -4.0f - 0.6f * 1.1f, 0}},
    };
    for (const Case& c : cases) {
        engine::Vector3 p = BoardComponent::GetObstaclePosition(c.row, c.col, c.width, c.height, space, cell, zero);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.row << "," << c.col;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.row << "," << c.col;
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST(BoardSetUpTest, CellSizeAndZeroPointAreMeasuredOneFrameAfterStart) {
    BoardScene scene;
    scene.Build(11, 9);
    engine::LogCapture log;
    engine::Runtime::Step(board_test::FRAME); // the driver's start: references and types
    BoardComponent& board = scene.Board();
    EXPECT_EQ(board.totalRowView, 11);
    EXPECT_EQ(board.totalColView, 9);
    EXPECT_EQ(Components::Level->totalRowView, 11);
    EXPECT_EQ(board.parentObs, scene.obstacles);
    EXPECT_EQ(board.effectController, scene.effects);
    EXPECT_EQ(board.ObstacleTypes.size(), 44u);
    EXPECT_EQ(board.gridSize, engine::Vector2(0, 0)); // not yet measured

    engine::Runtime::Step(board_test::FRAME);
    const float w = BoardScene::PLAY_W, h = BoardScene::PLAY_H;
    EXPECT_FLOAT_EQ(board.gridSize.x, w / 10.8f); // 9 columns, 0.5 at each border, 0.1 between
    EXPECT_FLOAT_EQ(board.gridSize.y, h / 13.0f);
    EXPECT_FLOAT_EQ(board.zeroPoint.x, BoardScene::PLAY_CENTRE.x);
    EXPECT_FLOAT_EQ(board.zeroPoint.y, BoardScene::PLAY_CENTRE.y - h / 2 + board.gridSize.y / 2);
    EXPECT_EQ(board.zeroPoint.z, 0.0f);
    EXPECT_FLOAT_EQ(board.playSizeX, w);
    EXPECT_FLOAT_EQ(Components::Level->playSizeX, w);
    EXPECT_FLOAT_EQ(Components::LevelPvp->playSizeX, w);
    EXPECT_FLOAT_EQ(board.space, 0.1f);
    EXPECT_FLOAT_EQ(board.ballScale, h / BallData::REFERENCE_PLAY_HEIGHT);
    EXPECT_FLOAT_EQ(scene.ballData.GetScale(), h / BallData::REFERENCE_PLAY_HEIGHT);
    EXPECT_FALSE(log.Contains("left out"));
    engine::Runtime::Reset();
}
