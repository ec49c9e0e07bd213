/*
 * Checks where the board puts things, from a single block up to the boxes around the play area.
 * The position formula is tested alone with plain numbers, and so is the anchor component, on
 * objects made by hand. The two tests between them use BoardScene but run its two frames
 * themselves instead of calling Start, so they can look at the board, or move the play area,
 * before it is measured.
 */
#include <gtest/gtest.h>

#include "BoardScene.h"
#include "engine/log/Debug.h"

using namespace Nalvo2;
using board_test::BoardScene;

// One step is a cell plus its gap: 0.5 * 1.1 = 0.55 across and 0.6 * 1.1 = 0.66 up. A wider block
// moves its centre by half a step per extra cell. The last case, column 4 and three wide, is 4 + 1
// = 5 steps from the zero point, at x = 0.1 + 2.75 = 2.85.
TEST(BoardGeometryTest, ABlockSitsAtTheCentreOfItsCells) {
    const engine::Vector2 cell{0.5f, 0.6f}, zero{0.1f, -4.0f};
    // A share of the cell, not a distance: the gap is a tenth of the cell's width or height.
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
        // Compared with a tolerance, since the float steps may round differently; z is set, not
        // calculated, and must be exactly 0.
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
    // The level component gets the same row count as the board, so the two cannot disagree about
    // the view.
    EXPECT_EQ(Components::Level->totalRowView, 11);
    EXPECT_EQ(board.parentObs, scene.obstacles);
    EXPECT_EQ(board.effectController, scene.effects);
    // As many as NamedIds lists in ObstacleTypeContentTest.
    EXPECT_EQ(board.ObstacleTypes.size(), 44u);
    EXPECT_EQ(board.gridSize, engine::Vector2(0, 0)); // not yet measured

    engine::Runtime::Step(board_test::FRAME);
    const float w = BoardScene::PLAY_W, h = BoardScene::PLAY_H;
    // 9 cells, 2 * 0.5 for the borders and 8 gaps of 0.1 make 10.8 cell widths, so a cell is 5.4 /
    // 10.8 = 0.5 wide.
    EXPECT_FLOAT_EQ(board.gridSize.x, w / 10.8f); // 9 columns, 0.5 at each border, 0.1 between
    // The same sum for 11 rows: 11 + 1 + 10 * 0.1 = 13.
    EXPECT_FLOAT_EQ(board.gridSize.y, h / 13.0f);
    // The zero point is the centre of cell (0, 0): column 0 is the middle one, and row 0 rests on
    // the lower edge. Here that is y = 0.5 - 4.8 + half a cell.
    EXPECT_FLOAT_EQ(board.zeroPoint.x, BoardScene::PLAY_CENTRE.x);
    EXPECT_FLOAT_EQ(board.zeroPoint.y, BoardScene::PLAY_CENTRE.y - h / 2 + board.gridSize.y / 2);
    EXPECT_EQ(board.zeroPoint.z, 0.0f);
    EXPECT_FLOAT_EQ(board.playSizeX, w);
    // The width is passed on to both level components, so all three hold the same measurement.
    EXPECT_FLOAT_EQ(Components::Level->playSizeX, w);
    EXPECT_FLOAT_EQ(Components::LevelPvp->playSizeX, w);
    EXPECT_FLOAT_EQ(board.space, 0.1f);
    EXPECT_FLOAT_EQ(board.ballScale, h / BoardController::REFERENCE_PLAY_HEIGHT);
    // The scale also has to arrive through the callback that Build registered, not just in the
    // board's own field.
    EXPECT_FLOAT_EQ(scene.ballScale, h / BoardController::REFERENCE_PLAY_HEIGHT);
    EXPECT_FALSE(log.Contains("left out"));
    engine::Runtime::Reset();
}

// The walls, the stop line and the launch zone are placed around the play area by the set-up, so
// they follow it wherever it stands when the board is measured (a tall screen moves it up).
TEST(BoardSetUpTest, TheBoxesAroundThePlayAreaFollowItWhereItIsMeasured) {
    using Side = AnchorByPlayArea::Anchor;
    BoardScene scene;
    scene.Build(11, 9);
    auto* left = scene.AddAnchored("Left", Side::Left, {1, 14});
    auto* right = scene.AddAnchored("Right", Side::Right, {1, 14});
    auto* top = scene.AddAnchored("Top", Side::Top, {7.4f, 1});
    auto* stop = scene.AddAnchored("Stop", Side::Bottom, {7.4f, 0.5f}, {0.3f, -0.1f});
    // This side value is expected to put the box on the play area's centre.
    auto* zone = scene.AddAnchored("Zone", static_cast<Side>(7), {5.4f, 9.6f});
    engine::Runtime::Step(board_test::FRAME);
    // The box alone is moved, while the rect stays at PLAY_CENTRE. The expected places below
    // therefore show that the size comes from the rect and the position from the box.
    scene.playBox->transform()->SetPosition({0, 0.22f, 0}); // moved before the set-up measures it
    engine::Runtime::Step(board_test::FRAME);

    const float w = BoardScene::PLAY_W, h = BoardScene::PLAY_H;
    EXPECT_EQ(scene.playBox->size(), engine::Vector2(w, h)) << "the box takes its rect's size at its world scale";
    struct Case {
        engine::GameObject* obj;
        engine::Vector3 at;
    };
    // Each box touches the edge from outside, half its own size away: the left one is centred at
    // -2.7 - 0.5 = -3.2. The stop line ends at y = 0.22 - 4.8 - 0.25 + 0.1 = -4.73.
    const Case cases[] = {
        {left, {-w / 2 - 0.5f, 0.22f, 0}},
        {right, {w / 2 + 0.5f, 0.22f, 0}},
        {top, {0, 0.22f + h / 2 + 0.5f, 0}},
        // The box, not the object, touches the play area: the offset is taken off.
        {stop, {-0.3f, 0.22f - h / 2 - 0.25f + 0.1f, 0}},
        {zone, {0, 0.22f, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 p = c.obj->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-5f) << c.obj->name();
        EXPECT_NEAR(p.y, c.at.y, 1e-5f) << c.obj->name();
        EXPECT_EQ(p.z, 0.0f) << c.obj->name();
    }
    // The grid's origin follows the moved box too, so the rows stay in line with the walls.
    EXPECT_FLOAT_EQ(scene.Board().zeroPoint.y, 0.22f - h / 2 + scene.Board().gridSize.y / 2);
    engine::Runtime::Reset();
}

// Sizes and offsets count at each object's own local scale.
TEST(AnchorByPlayAreaTest, SizesAndOffsetsCountAtTheirObjectsScale) {
    // No BoardScene here to clear what an earlier test left behind.
    engine::Runtime::Reset();
    auto* areaObj = engine::GameObject::Create("Area");
    // The depth of 5 must not carry over: the anchored object is expected at z = 0.
    areaObj->transform()->SetPosition({1, 2, 5});
    // At this scale the area is 4 * 2 = 8 wide and 2 * 3 = 6 high, and its offset becomes (1, -3).
    areaObj->transform()->SetLocalScale({2, 3, 1});
    auto* area = areaObj->AddComponent<engine::BoxCollider2D>();
    area->SetSize({4, 2});
    area->SetOffset({0.5f, -1});
    auto* own = engine::GameObject::Create("Own");
    // Makes the object's own box 1 wide and 2 high.
    own->transform()->SetLocalScale({0.5f, 2, 1});
    own->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
    auto* anchor = own->AddComponent<AnchorByPlayArea>();
    anchor->m_PlayArea = area;
    anchor->m_Anchor = AnchorByPlayArea::Anchor::Right;
    anchor->UpdatePlayArea();
    // Centre (1 + 1, 2 - 3); half the area's width 4 and half its own 0.5 to the right.
    EXPECT_EQ(own->transform()->position(), engine::Vector3(2 + 4 + 0.5f, -1, 0));
    anchor->m_Anchor = AnchorByPlayArea::Anchor::Top;
    // The place is worked out afresh from the area, not from where the object stands: x goes back
    // from 6.5 to 2, and y becomes -1 + 3 + 1 = 3.
    anchor->UpdatePlayArea();
    EXPECT_EQ(own->transform()->position(), engine::Vector3(2, -1 + 3 + 1, 0));
    engine::Runtime::Reset();
}
