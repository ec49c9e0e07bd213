/*
 * Plays small hand-made levels through the real Level controller and checks a whole turn: the
 * spawn, the retiring of used items, the win check, the line-down, the warning or the loss, and
 * the continue offer. Most tests call Play() with a few placed blocks, change their state
 * directly, end the turn with NextTurn() and read the shared component maps and the event
 * recorder. The order inside a turn is what many of them pin down: used items go before the win is
 * checked, and a win leaves no line-down. Blocks move one row down in a normal turn, so expected
 * rows are one less than the placed ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelScene.h"
#include "core/hitpoint/HitPointSystem.h"
#include "engine/log/Debug.h"
#include "tests/support/RecordingSystems.h"

using namespace Nalvo2;
using namespace level_test;

namespace {

// Counts what still has to be broken. Glass, stone and items carry no hit points and do not add to
// it.
int Remaining() { return Systems::HitPoint->GetCountObstacleRemain(); }

struct LevelControllerSceneTest : ::testing::Test {
    void SetUp() override { scene.Build(); }
    LevelScene scene;
};

} // namespace

TEST(LevelControllerTest, TheGridHasTheLevelsOwnRowsAndTheStartIsReported) {
    struct Case {
        std::vector<Placed> obstacles;
        int maxRow;
    };
    // The highest row covered by a known block decides the size, not the highest row placed. A 1x2
    // block in row 4 also covers row 5, which gives 6 grid rows; in row 3 it only reaches row 4,
    // where a square already stands.
    const Case cases[] = {
        {{{SQUARE, 0, 0, 3}, {SQUARE, 4, -2, 3}, {GLASS, 2, 1, 0}}, 4}, // rows 0 to 4: five rows
        {{{SQUARE, 0, 0, 3}, {TALL, 4, 1, 3}}, 5},                      // a 1x2 on top adds one
        {{{TALL, 3, 1, 3}, {SQUARE, 4, 0, 3}}, 4},                      // not on top: no change
        {{{SQUARE, 2, 0, 3}, {12345, 8, 0, 3}}, 2},                     // an unknown type does not count
        {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxRow);
        LevelScene scene;
        scene.Build();
        scene.Play(c.obstacles, 2);
        const LevelTableComponent& table = *Components::LevelTable;
        // Rows count from 0, so the grid needs one more than the top row. An empty level still
        // gets a grid of one row.
        EXPECT_EQ(table.Rows, c.maxRow + 1);
        EXPECT_EQ(table.Cols, 9);
        EXPECT_EQ(table.MaxRowView, 9);
        EXPECT_EQ(scene.level->MaxRow(), c.maxRow);
        const auto lineDown = scene.recorder->Of(GameEvent::UPDATE_LINEDOWN);
        ASSERT_EQ(lineDown.size(), 1u);
        EXPECT_EQ(lineDown[0].from, From::Level);
        EXPECT_EQ(Param<int>(lineDown[0].param, 0), c.maxRow);
        const auto logPlay = scene.recorder->Of(GameEvent::LOG_PLAY);
        ASSERT_EQ(logPlay.size(), 1u);
        EXPECT_EQ(logPlay[0].from, From::Mode);
        EXPECT_EQ(Param<int>(logPlay[0].param, 0), 2);
        // The list keeps the index just played, the same value that the play log carries.
        EXPECT_EQ(scene.list.oldLevel, 2);
        EXPECT_EQ(Components::GameMode, Mode::Level);
        int known = 0;
        // The unknown type is left out of the expected number, as it spawns nothing.
        for (const Placed& p : c.obstacles) known += p.type != 12345;
        EXPECT_EQ(scene.level->ListObstacleObjID().size(), static_cast<size_t>(known));
        // Every spawned obstacle holds its cells.
        for (int id : scene.level->ListObstacleObjID()) EXPECT_TRUE(LevelScene::HasCell(id));
    }
}

TEST_F(LevelControllerSceneTest, AMissingLevelOrTypeIsLoggedAndLeftOut) {
    engine::LogCapture log;
    // The index counts from 0 and the level names from 1.
    scene.list.currentIndex = 6; // no "Level 7"
    scene.StartGame();
    EXPECT_TRUE(log.Contains("No Level Data"));
    EXPECT_TRUE(scene.level->ListObstacleObjID().empty());
    EXPECT_EQ(Components::MapObstacle->Count(), 0u);

    log.Clear();
    // The unknown type costs only its own block; the square beside it still spawns and is the one
    // entry left.
    scene.Play({{SQUARE, 1, 0, 3}, {777, 1, 1, 3}});
    EXPECT_TRUE(log.Contains("No Obstacle has ID: 777"));
    ASSERT_EQ(scene.level->ListObstacleObjID().size(), 1u);
    EXPECT_EQ(scene.level->DictData().begin()->second.TypeID, SQUARE);
    EXPECT_EQ(Components::MapObstacle->Count(), 1u);
}

// A level from a broken asset or a peer: rows and columns off the board (9 columns here, -4 to
// 4) are refused before the grid is sized; a block outside the walls could never be reached.
TEST_F(LevelControllerSceneTest, PlacementsOffTheBoardAreLoggedAndLeftOut) {
    engine::LogCapture log;
    // Covers one step past both walls, the extreme int values, and both edge columns, which must
    // be kept. The smallest int is written as a subtraction because 2147483648 does not fit an
    // int. The accepted blocks reach row 2 at most, so the grid gets 3 rows; sizing it from the
    // refused row would ask for two thousand million.
    scene.Play({{SQUARE, 2, 0, 3},
                {SQUARE, -1, 1, 3},
                {SQUARE, 2'000'000'000, 2, 3},
                {SQUARE, 1, 5, 3},
                {SQUARE, 1, -5, 3},
                {SQUARE, 1, 2147483647, 3},
                {SQUARE, 1, -2147483647 - 1, 3},
                {SQUARE, 1, 4, 3},
                {SQUARE, 1, -4, 3}});
    EXPECT_TRUE(log.Contains("outside the board at row -1"));
    EXPECT_TRUE(log.Contains("outside the board at row 2000000000"));
    for (const char* col : {"5", "-5", "2147483647", "-2147483648"})
        EXPECT_TRUE(log.Contains(std::string("outside the board at column ") + col)) << col;
    ASSERT_EQ(scene.level->ListObstacleObjID().size(), 3u); // columns 0, 4 and -4
    EXPECT_EQ(scene.level->MaxRow(), 2);
    EXPECT_EQ(Components::LevelTable->Rows, 3);
    for (int id : scene.level->ListObstacleObjID()) EXPECT_TRUE(LevelScene::HasCell(id));
}

TEST_F(LevelControllerSceneTest, ALevelWithNothingOnTheBoardIsNoWin) {
    engine::LogCapture log;
    // Column 7 is off the board and the type of the other block is unknown, so nothing spawns.
    scene.Play({{SQUARE, 1, 7, 3}, {777, 1, 0, 3}});
    EXPECT_TRUE(log.Contains("nothing to play"));
    scene.recorder->heard.clear();
    scene.NextTurn();
    // No hit points are left on such a board either, which would otherwise count as a win.
    EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_WIN), 0);
    EXPECT_TRUE(log.Contains("no level in play"));
}

TEST_F(LevelControllerSceneTest, ATurnEndingWithoutHitPointsWinsWhateverElseIsLeft) {
    glimmer_test::Journal journal;
    glimmer_test::InstallRecorders(journal);
    // Only the square has hit points. Glass, stone and the extra ball stay on the board and must
    // not hold up the win.
    scene.Play({{SQUARE, 2, 0, 2}, {GLASS, 3, 0, 0}, {STONE, 4, 1, 0}, {ADD_BALL, 5, 2, 0}});
    const int square = scene.Id(2, 0);
    LevelScene::Hit(square, 2);
    ASSERT_EQ(Remaining(), 0);
    // Cleared after the start, which raises a line-down update of its own; otherwise the zero
    // count below would fail.
    scene.recorder->heard.clear();
    scene.NextTurn();
    const auto wins = scene.recorder->Of(GameEvent::TEST_WIN);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].from, From::Level);
    EXPECT_TRUE(wins[0].param.empty());
    EXPECT_EQ(scene.recorder->Count(GameEvent::UPDATE_LINEDOWN), 0); // no line-down after a win
    EXPECT_TRUE(scene.level->ListObstacleObjID().empty());
    // The win counts once towards the daily mission.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "daily complete2Levels 1"), 1);
}

TEST_F(LevelControllerSceneTest, ItemsThatActedThisTurnAreRetiredAtItsEnd) {
    // Two sets of the same three items: those in row 3 are marked as used below, those in row 4
    // are not. The square keeps its points so that the turn does not end in a win.
    scene.Play({{SQUARE, 2, 0, 5},
          {LASER, 3, -1, 0},
          {ADD_BALL, 3, 0, 0},
          {CHANGER, 3, 1, 0},
          {ADD_BALL, 4, 0, 0},
          {LASER, 4, -1, 0},
          {CHANGER, 4, 1, 0}});
    const int laser = scene.Id(3, -1), item = scene.Id(3, 0), changer = scene.Id(3, 1);
    Components::MapLaser->Get(laser).IsActivated = true;
    Components::MapAddBall->Get(item).IsActivated = true;
    Components::MapChangeDirection->Get(changer).IsActivated = true;
    const engine::Vector3 next{1.25f, -3.5f, 0};
    scene.NextTurn(next);
    for (int id : {laser, item, changer}) {
        EXPECT_TRUE(LevelScene::Retired(id)) << id;
        EXPECT_FALSE(LevelScene::HasCell(id)) << id;
    }
    // The retired item's record can still be read and has been given the place where the next turn
    // starts.
    EXPECT_EQ(Components::MapAddBall->Get(item).NextStartPos, next);
    for (int col : {-1, 0, 1}) { // the ones that did nothing stay and move down with the board
        // Id() finds a block by the row it was placed in, even after it has moved down to row 3.
        const int untouched = scene.Id(4, col);
        EXPECT_FALSE(LevelScene::Retired(untouched));
        EXPECT_EQ(LevelScene::Row(untouched), 3);
    }
    EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_WIN), 0);
}

TEST_F(LevelControllerSceneTest, ItemsThatActedAreGoneBeforeTheWinIsChecked) {
    scene.Play({{SQUARE, 2, 0, 1}, {LASER, 3, -1, 0}, {ADD_BALL, 3, 0, 0}});
    Components::MapLaser->Get(scene.Id(3, -1)).IsActivated = true;
    Components::MapAddBall->Get(scene.Id(3, 0)).IsActivated = true;
    // Takes the last hit point, so the same turn both retires the used items and wins.
    LevelScene::Hit(scene.Id(2, 0));
    scene.NextTurn();
    EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_WIN), 1);
    // The win clears the whole board, so no obstacle entry may remain.
    EXPECT_EQ(Components::MapObstacle->Count(), 0u);
}

TEST(LevelControllerTest, TheLowestObstacleWithHitPointsDecidesHowFarTheBoardGoesDown) {
    struct Case {
        int lowest;
        int rows; // rows moved in all
    };
    // A lowest brick in row 9 or lower brings the board down by one row. Higher up, it comes down
    // until that brick stands in row 8: from 10 that is 2 rows, from 12 it is 4.
    for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{12, 4}}) {
        SCOPED_TRACE(c.lowest);
        LevelScene scene;
        scene.Build();
        // Items without hit points lower down do not count.
        scene.Play({{SQUARE, c.lowest, 0, 5}, {SQUARE, c.lowest + 2, 1, 5}, {ADD_BALL, c.lowest - 1, 3, 0}});
        const int square = scene.Id(c.lowest, 0);
        const int maxRow = scene.level->MaxRow();
        scene.recorder->heard.clear();
        scene.NextTurn();
        const bool multi = c.rows > 1;
        EXPECT_EQ(scene.level->IsLineDownRunning(), multi);
        EXPECT_EQ(scene.ballData.IsLockShoot, multi);
        EXPECT_EQ(scene.recorder->Count(GameEvent::MULTI_LINE_DOWN), multi ? 1 : 0);
        // A single row goes down at once inside the turn's end. A longer way waits for the timer,
        // so the brick has not moved yet.
        EXPECT_EQ(LevelScene::Row(square), multi ? c.lowest : c.lowest - 1);
        // A row every 0.75 s (45 frames): checked 5 frames before and after each.
        int frames = 0;
        for (int step = 1; multi && step <= c.rows; ++step) {
            // Runs to 5 frames before the step, less the frames already run. Step 1 runs 40 and
            // then 10, which makes 50; step 2 runs 85 - 50 = 35 and then 10, which makes 95.
            scene.Frames(45 * step - 5 - frames);
            frames = 45 * step - 5;
            EXPECT_EQ(LevelScene::Row(square), c.lowest - step + 1);
            // Shooting stays locked between the steps, as the board is still moving.
            EXPECT_TRUE(scene.ballData.IsLockShoot);
            scene.Frames(10);
            frames += 10;
            EXPECT_EQ(LevelScene::Row(square), c.lowest - step);
            // Each timed row adds five to this number, so four rows make 20; a one-row turn leaves
            // it at 0.
            EXPECT_EQ(scene.ballData.NumberBallLineDown, 5 * step);
            EXPECT_EQ(scene.recorder->Count(GameEvent::STEP_LINE_DOWN), step);
        }
        // Two more steps would fit into 120 frames, so a line-down that ran on would change the
        // row below.
        scene.Frames(120);
        EXPECT_EQ(LevelScene::Row(square), c.lowest - c.rows);
        EXPECT_FALSE(scene.level->IsLineDownRunning());
        EXPECT_FALSE(scene.ballData.IsLockShoot);
        EXPECT_EQ(scene.ballData.NumberBallLineDown, multi ? 5 * c.rows : 0);
        EXPECT_EQ(scene.recorder->Count(GameEvent::STEP_LINE_DOWN), multi ? c.rows : 0);
        const auto lineDowns = scene.recorder->Of(GameEvent::UPDATE_LINEDOWN);
        ASSERT_EQ(lineDowns.size(), static_cast<size_t>(c.rows));
        // The last update carries the new top row, lowered by as many rows as the board moved.
        EXPECT_EQ(Param<int>(lineDowns.back().param, 0), maxRow - c.rows);
        EXPECT_EQ(scene.level->MaxRow(), maxRow - c.rows);
    }
}

TEST(LevelControllerTest, RowOneWarnsAndRowZeroLosesWithoutTheWarning) {
    struct Case {
        std::vector<Placed> obstacles;
        bool pvp;
        int warnings;
        GameEvent loss; // TEST_WIN stands for none
    };
    // Each block goes down one row. A square from row 2 warns in row 1, and one from row 1 loses
    // in row 0. When both happen in one turn, only the loss is raised. In a match the loss is a
    // different event, and items without hit points cause neither.
    const Case cases[] = {
        {{{SQUARE, 2, 0, 3}, {SQUARE, 5, 0, 3}}, false, 1, GameEvent::TEST_WIN},
        {{{SQUARE, 2, 0, 3}, {SQUARE, 1, 2, 3}}, false, 0, GameEvent::SHOW_CONTINUE},
        {{{SQUARE, 1, 2, 3}}, true, 0, GameEvent::CLIENT_DEAD_PVP},
        {{{ADD_BALL, 1, 0, 0}, {LASER, 2, 1, 0}, {SQUARE, 5, 0, 3}}, false, 0, GameEvent::TEST_WIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obstacles.size());
        LevelScene scene;
        scene.Build();
        scene.Play(c.obstacles);
        // Set after Play() and taken back at the end of the case, as the component is shared and
        // the next case may expect a normal loss.
        Components::PvpComponent->isPlaying = c.pvp;
        scene.recorder->heard.clear();
        scene.NextTurn();
        const auto warnings = scene.recorder->Of(GameEvent::SHOW_WARNING);
        ASSERT_EQ(warnings.size(), static_cast<size_t>(c.warnings));
        for (const auto& w : warnings) EXPECT_EQ(w.from, From::Board);
        // The win event is not in this list, so a case that names it expects neither loss.
        for (GameEvent e : {GameEvent::SHOW_CONTINUE, GameEvent::CLIENT_DEAD_PVP}) {
            const auto lost = scene.recorder->Of(e);
            EXPECT_EQ(lost.size(), e == c.loss ? 1u : 0u) << static_cast<int>(e);
            for (const auto& l : lost) EXPECT_EQ(l.from, From::Level);
        }
        EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_WIN), 0);
        Components::PvpComponent->isPlaying = false;
    }
}

TEST_F(LevelControllerSceneTest, AnItemWithoutHitPointsReachingRowZeroIsRetiredWithoutALoss) {
    scene.Play({{ADD_BALL, 1, 0, 0}, {SQUARE, 6, 0, 3}});
    const int item = scene.Id(1, 0);
    // Moves the item from row 1 to row 0, where a brick would have lost the game.
    scene.NextTurn();
    EXPECT_TRUE(LevelScene::Retired(item));
    EXPECT_FALSE(LevelScene::HasCell(item));
    EXPECT_EQ(scene.recorder->Count(GameEvent::SHOW_CONTINUE), 0);
}

TEST(LevelControllerTest, ARestartOrTheMenuStopsARunningLineDown) {
    for (GameEvent stop : {GameEvent::TEST_START_NEW, GameEvent::CLICK_MENU}) {
        SCOPED_TRACE(static_cast<int>(stop));
        LevelScene scene;
        scene.Build();
        scene.Play({{SQUARE, 12, 0, 5}});
        scene.NextTurn();
        // The first row comes down at frame 45, so after 50 frames one of four rows is done and
        // the line-down is still running.
        scene.Frames(50);
        ASSERT_EQ(scene.ballData.NumberBallLineDown, 5);
        ASSERT_TRUE(scene.ballData.IsLockShoot);
        scene.Raise(stop);
        EXPECT_FALSE(scene.level->IsLineDownRunning());
        EXPECT_FALSE(scene.ballData.IsLockShoot);
        // Stopping also clears the number built up by the finished row and frees the shooting, or
        // the next game would start with both left over.
        EXPECT_EQ(scene.ballData.NumberBallLineDown, 0);
        const int steps = scene.recorder->Count(GameEvent::STEP_LINE_DOWN);
        // The three rows left would need 135 frames, so a timer still alive would show in the step
        // count.
        scene.Frames(300);
        EXPECT_EQ(scene.recorder->Count(GameEvent::STEP_LINE_DOWN), steps);
        EXPECT_EQ(scene.ballData.NumberBallLineDown, 0);
    }
}

TEST_F(LevelControllerSceneTest, TheLastHitPointOfTheBoardRecallsTheBallsOncePerLevel) {
    // The second round shows that a new level allows its own recall.
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(game);
        scene.recorder->heard.clear();
        scene.Play({{SQUARE, 2, 0, 2}, {SQUARE, 3, 1, 1}, {GLASS, 4, 0, 0}});
        // Takes two of the three points on the board; the recall must wait for the last one.
        LevelScene::Hit(scene.Id(2, 0), 2);
        EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_BALLS_BACK), 0);
        LevelScene::Hit(scene.Id(3, 1));
        EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_BALLS_BACK), 1);
        // Goes past the block and straight to the table, so its total is reported at 0 a second
        // time.
        Components::LevelTable->ReduceTotalHP(1); // the board at 0 again: no second recall
        EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_BALLS_BACK), 1);
        EXPECT_EQ(scene.recorder->Of(GameEvent::TEST_BALLS_BACK)[0].from, From::Level);
    }
}

namespace {

// Builds one entry for each row count, to be used by the first, second and third continue of a
// game. The two skill flags are the same in all entries.
ContinueConfig Offer(std::vector<int> destroyRows, bool lightning = false, bool addBalls = false) {
    ContinueConfig config;
    for (int rows : destroyRows) {
        ContinueContent content;
        content.DestroyRow = rows;
        content.IsUseLightning = lightning;
        content.IsUseAddball = addBalls;
        config.Contents.push_back(content);
    }
    return config;
}

// The place where the picture of a 1x1 block belongs, worked out with the board's own spacing and
// zero point.
engine::Vector3 Cell(const LevelScene& scene, int row, int col) {
    const BoardComponent& b = scene.board.Board();
    return BoardComponent::GetObstaclePosition(row, col, 1, 1, b.space, b.gridSize, b.zeroPoint.xy());
}

// Where the block is drawn. This can differ from its board row, which changes first.
engine::Vector3 Picture(int id) { return Components::MapTransform->Get(id).Value->localPosition(); }

} // namespace

TEST_F(LevelControllerSceneTest, AContinueClearsTheBottomRowsTheLosingOneIncluded) {
    scene.Play({{SQUARE, 1, 0, 9}, {SQUARE, 2, 1, 9}, {TALL, 2, -1, 9}, {SQUARE, 3, 2, 9}, {STONE, 0, 3, 0}});
    // The ids are taken by placed row. After the turn the bricks stand one row lower: lost in 0,
    // second and tall in 1, kept in 2.
    const int lost = scene.Id(1, 0), second = scene.Id(2, 1), tall = scene.Id(2, -1), kept = scene.Id(3, 2);
    scene.NextTurn();
    ASSERT_EQ(scene.recorder->Count(GameEvent::SHOW_CONTINUE), 1);
    EXPECT_EQ(Picture(kept), Cell(scene, 3, 2)); // a lost line-down leaves the pictures
    // The first continue uses the first entry, so rows 0 and 1 are cleared. With an entry of 3 the
    // brick now in row 2 would go as well.
    scene.Continue(Offer({2, 3, 3}));
    for (int id : {lost, second, tall}) EXPECT_TRUE(LevelScene::Retired(id)) << id; // rows 0 and 1
    EXPECT_FALSE(LevelScene::Retired(kept));
    EXPECT_FALSE(LevelScene::Retired(scene.Id(0, 3))); // no hit points: not cleared
    EXPECT_EQ(Picture(kept), Cell(scene, 2, 2));        // snapped to its row
    for (int i = 0; i < LevelScene::EFFECTS; ++i) {
        // One effect plays for each cleared row, here two; the others stay off.
        EXPECT_EQ(scene.effects[i]->gameObject()->activeSelf(), i < 2) << i;
        EXPECT_EQ(scene.effects[i]->isPlaying(), i < 2) << i;
    }
    EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_WIN), 0);
}

TEST_F(LevelControllerSceneTest, EachContinueOfAGameUsesItsOwnEntry) {
    // The first two entries clear nothing and only the third clears row 0, so the lost brick shows
    // which entry was used.
    const ContinueConfig offer = Offer({0, 0, 1});
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        scene.Play({{SQUARE, 1, 0, 9}, {SQUARE, 5, 0, 9}});
        const int lost = scene.Id(1, 0);
        scene.NextTurn();
        // Set after the turn and just before the continue, which picks its entry by this count.
        Components::Continue->continueCount = count;
        scene.Continue(offer);
        EXPECT_EQ(LevelScene::Retired(lost), count == 2);
    }
}

TEST_F(LevelControllerSceneTest, AContinueThatEmptiesTheBoardWinsUnlessTheLightningIsToFollow) {
    struct Case {
        bool lightning, addBalls;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.lightning << c.addBalls);
        // The squares go down to rows 0 and 1, and the continue clears both. The glass has no hit
        // points and may stay without stopping the win.
        scene.Play({{SQUARE, 1, 0, 9}, {SQUARE, 2, 1, 9}, {GLASS, 4, 0, 0}});
        scene.NextTurn();
        scene.recorder->heard.clear();
        scene.Continue(Offer({2}, c.lightning, c.addBalls));
        EXPECT_EQ(Remaining(), 0);
        EXPECT_EQ(scene.recorder->Count(GameEvent::SKILL_LIGHTNING), c.lightning ? 1 : 0);
        EXPECT_EQ(scene.recorder->Count(GameEvent::SKILL_ADD_BALLS), c.addBalls ? 1 : 0);
        const auto wins = scene.recorder->Of(GameEvent::TEST_WIN);
        // With lightning the win is held back although no hit points are left. Extra balls alone
        // do not delay it.
        ASSERT_EQ(wins.size(), c.lightning ? 0u : 1u);
        if (!c.lightning) {
            EXPECT_EQ(wins[0].from, From::Level);
            EXPECT_EQ(Components::MapObstacle->Count(), 0u); // cleared
        }
    }
}

TEST_F(LevelControllerSceneTest, ABrickPushedBelowRowZeroIsLostHoldsNoCellAndAContinueClearsIt) {
    // Falling into the glass in row 0, the brick jumps to just below it.
    scene.Play({{GLASS, 0, 0, 0}, {SQUARE, 1, 0, 9}});
    const int glass = scene.Id(0, 0), brick = scene.Id(1, 0);
    scene.NextTurn();
    // Row 0 is taken by the glass, so the brick ends in row -1. That is outside the grid, so it
    // holds no cell, yet it still counts as a loss.
    ASSERT_EQ(LevelScene::Row(brick), -1);
    EXPECT_EQ(scene.recorder->Count(GameEvent::SHOW_CONTINUE), 1);
    EXPECT_FALSE(LevelScene::HasCell(brick));
    EXPECT_TRUE(LevelScene::HasCell(glass));
    // Clearing one row also takes what lies below row 0; otherwise this brick could not be removed
    // and the game could not be won.
    scene.Continue(Offer({1}));
    EXPECT_EQ(Remaining(), 0);
    EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_WIN), 1);
}

TEST_F(LevelControllerSceneTest, ABrickAlreadyBelowRowZeroLosesAgainAndGoesWithTheNextContinue) {
    scene.Play({{SQUARE, 3, 0, 9}, {SQUARE, 6, 1, 9}});
    const int sunk = scene.Id(3, 0), high = scene.Id(6, 1);
    // Sets the row directly to reach a depth that one normal turn does not give.
    LevelScene::Obs(sunk).Row = -3;
    scene.NextTurn();
    EXPECT_EQ(LevelScene::Row(sunk), -4);
    EXPECT_EQ(scene.recorder->Count(GameEvent::SHOW_CONTINUE), 1);
    EXPECT_FALSE(LevelScene::HasCell(sunk));
    scene.Continue(Offer({1}));
    EXPECT_TRUE(LevelScene::Retired(sunk));
    // The high brick went from row 6 to row 5 and is untouched by the clearing; only its picture
    // is snapped to the new row.
    EXPECT_FALSE(LevelScene::Retired(high));
    EXPECT_EQ(Picture(high), Cell(scene, 5, 1));
}

TEST_F(LevelControllerSceneTest, TheRecallOfABoardOutlivingItsControllerDoesNothing) {
    scene.Play({{SQUARE, 2, 0, 1}});
    // The controller goes while its table still has one hit point. The table's recall must then do
    // nothing, as it would otherwise reach into a destroyed object.
    engine::Destroy(scene.level->gameObject());
    scene.Frames(1);
    Components::LevelTable->ReduceTotalHP(1); // the board's last hit point goes after the scene lost it
    EXPECT_EQ(scene.recorder->Count(GameEvent::TEST_BALLS_BACK), 0);
}

TEST_F(LevelControllerSceneTest, AReplacementLevelIsPlayedUnderTheCataloguesIndex) {
    auto replacement = std::make_shared<LevelData>();
    replacement->ObsData = {{SQUARE, 6, 2, 4}};
    LevelNewConfig config;
    // Replacements are listed by level number, which counts from 1, so number 3 belongs to index
    // 2.
    config.levelNews = {{3, replacement}};
    scene.level->m_LevelNewConfig = &config;
    for (int index : {2, 0}) { // level 3 has a replacement, level 1 has none
        SCOPED_TRACE(index);
        scene.recorder->heard.clear();
        // The catalogue's own level has two squares and a top row of 2, the replacement one square
        // in row 6, so the counts below show which of them was played.
        scene.Play({{SQUARE, 1, 0, 3}, {SQUARE, 2, 0, 3}}, index);
        const bool replaced = index == 2;
        EXPECT_EQ(scene.level->CurrentLevel == replacement, replaced);
        EXPECT_EQ(scene.list.currentNewLevel == replacement, replaced);
        EXPECT_EQ(scene.level->ListObstacleObjID().size(), replaced ? 1u : 2u);
        EXPECT_EQ(scene.level->MaxRow(), replaced ? 6 : 2);
        // The play log keeps the catalogue's index for a replacement too.
        EXPECT_EQ(Param<int>(scene.recorder->Of(GameEvent::LOG_PLAY).at(0).param, 0), index);
        scene.list.currentNewLevel = nullptr; // as the records do after a win or at the menu
    }
}

// The rows above the visible board (row 10 up, with 11 rows) are hidden with their labels unless
// the level shows them; a line-down brings the lowest hidden row into view, fading in.
TEST(LevelControllerTest, RowsAboveTheViewAreHiddenUnlessShownAndFadeInWhenTheyComeDown) {
    for (bool showOutside : {false, true}) {
        SCOPED_TRACE(showOutside);
        LevelScene scene;
        scene.Build();
        scene.level->m_IsShowOutsideObstacle = showOutside;
        scene.Play({{SQUARE, 3, 0, 5}, {SQUARE, 9, 1, 5}, {SQUARE, 10, 2, 5}, {SQUARE, 11, 3, 5}});
        // These read the live components at each call, so the same helpers serve before and after
        // the move.
        auto shown = [](int id) { return Components::MapIsActive->Get(id).Value(); };
        auto labelAlpha = [](int id) { return Components::MapText->Get(id).SubCanvas->alpha(); };
        auto spriteAlpha = [](int id) { return Components::MapHitPoint->Get(id).Renderer->color().a; };
        const int top = scene.Id(9, 1), first = scene.Id(10, 2), second = scene.Id(11, 3);
        EXPECT_TRUE(shown(top));
        EXPECT_EQ(labelAlpha(top), 1.0f);
        for (int id : {first, second}) {
            EXPECT_EQ(shown(id), showOutside);
            EXPECT_EQ(labelAlpha(id), showOutside ? 1.0f : 0.0f);
        }

        scene.NextTurn(); // the lowest brick is in row 3: one row down
        // Three frames are 0.05 s of the 0.25 s fade: the block is already switched on and its
        // label is full, but the sprite is still mostly transparent.
        scene.Frames(3);
        EXPECT_TRUE(shown(first)) << "row 9 is in view";
        EXPECT_EQ(labelAlpha(first), 1.0f);
        if (!showOutside) {
            EXPECT_LT(spriteAlpha(first), 0.5f) << "it fades in";
        }
        EXPECT_EQ(shown(second), showOutside) << "row 10 is still above the view";
        scene.Frames(30); // past the 0.25 s fade
        EXPECT_EQ(spriteAlpha(first), 1.0f);
        // A block that was in view from the start keeps its full colour.
        EXPECT_EQ(spriteAlpha(top), 1.0f);
    }
}

// The turn's hit-point record for replays: one number per obstacle in spawn order, its hit points
// floored at 0, or 1 while an obstacle without hit points is live and 0 once it is retired.
TEST_F(LevelControllerSceneTest, TheHistorysHitPointRecordFloorsAtZeroAndCountsOthersAsLive) {
    // Has to be set before Play(), because the first record is made at the start of the level.
    Components::PvpComponent->isPlaying = true; // records are kept only while a match is played
    scene.Play({{SQUARE, 3, 0, 3}, {SQUARE, 3, 1, 5}, {STONE, 4, 0, 0}, {GLASS, 4, 2, 0}});
    // back() on an empty list is undefined, so the test must stop here if nothing was recorded.
    ASSERT_FALSE(Components::History->BotData->hpEachTurns.empty());
    EXPECT_EQ(Components::History->BotData->hpEachTurns.back(), (std::vector<int>{3, 5, 1, 1}));
    // Writes the value directly, as a hit that takes more than the block has left would; the
    // record must show 0, not -2.
    Components::MapHitPoint->Get(scene.Id(3, 0)).Value = -2; // overkilled
    Components::MapIsDisable->Get(scene.Id(4, 2)).Value = true;
    scene.NextTurn();
    // The untouched square keeps its 5, the live stone counts 1 and the disabled glass 0. The
    // order is still that of the spawn.
    EXPECT_EQ(Components::History->BotData->hpEachTurns.back(), (std::vector<int>{0, 5, 1, 0}));
    // The match flag is shared, so it is set back for later tests.
    Components::PvpComponent->isPlaying = false;
}

// The level cells raise through the catalogue: the play event with the level's index, the
// no-life event with nothing, as their layouts are.
TEST_F(LevelControllerSceneTest, TheLevelCellsRaiseThePlayEventWithTheIndexAndTheNoLifeEventBare) {
    scene.recorder->heard.clear();
    // The callback takes the event as a plain number plus the cell's index. Both calls pass 4, but
    // only the play event may carry it on.
    scene.list.eventControl(static_cast<int>(GameEvent::CLICK_PLAY_LEVEL), 4);
    scene.list.eventControl(static_cast<int>(GameEvent::CLICK_LEVEL_NO_LIFE), 4);
    const auto play = scene.recorder->Of(GameEvent::CLICK_PLAY_LEVEL);
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].param.size(), 1u);
    EXPECT_EQ(Param<int>(play[0].param, 0), 4);
    const auto noLife = scene.recorder->Of(GameEvent::CLICK_LEVEL_NO_LIFE);
    ASSERT_EQ(noLife.size(), 1u);
    EXPECT_TRUE(noLife[0].param.empty());
}
