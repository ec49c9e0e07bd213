/*
 * Runs the endless mode in a test scene and checks its falling board: which pattern texts parse,
 * where bands start, how hit points grow with height, when the board drops and when a drop ends
 * the game. RapidScene gives a controller its pattern texts, a seed and a progress record, then
 * raises the start event. The tests shoot by raising TEST_SHOT_BALL and move the game clock
 * themselves. The drop timer begins with the first shot, so drop times are measured from there.
 * Tests that go past the fourth drop clear the low rows first, or the game would end.
 */
#include "gameplay/modes/EndlessModeController.h"

#include <algorithm>
#include <map>

#include "core/board/BoardComponent.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "services/records/GameProgressData.h"
#include "tests/gameplay/modes/ModeScene.h"
#include "tests/support/RecordingSystems.h"

namespace {

using Nalvo2::EndlessModeController;
using Nalvo2::GameEvent;
using mode_test::ModeScene;

// A pattern file: rows, cols, four header values, then the grid, top row first.
std::string Pattern(const std::vector<std::string>& grid, int cols = 13) {
    // The row count comes from the grid, but the column count is written as given, so a caller can
    // declare a width of its own choice. The last header value has a remark behind it, so the
    // parser has to accept text after that number.
    std::string text = std::to_string(grid.size()) + "\n" + std::to_string(cols) + "\n0\n0\n0\n0 # not used\n";
    for (const std::string& line : grid) text += line + "\n";
    return text;
}

// Left blocks of type 0, middle blocks of type 1, right blocks of type 2: one band.
const std::string BLOCKS = Pattern({"0,0,0,0,1,1,1,1,1,2,2,2,2", "0,0,0,0,1,1,1,1,1,2,2,2,2", "0,0,0,0,1,1,1,1,1,2,2,2,2"});

struct RapidScene : ModeScene {
    // The texts, the progress record and the seed are set before Start() and the start event, so
    // both already find them.
    void Build(std::vector<std::string> files, int seed = 3) {
        rapid = ModeScene::Build<EndlessModeController>();
        rapid->listLevels = std::move(files);
        rapid->m_GameProgress = &progress;
        rapid->SetSeedSource(seed);
        Start();
        Raise(GameEvent::TEST_START_NEW);
    }
    // The limit itself is kept: with 2, blocks in row 1 and lower go and row 2 stays.
    void ClearRowsBelow(int row) {
        for (int id : LiveIds())
            if (Obs(id).Row < row) Nalvo2::Components::MapObstacleGroup->Get(id).DisableObstacle(id);
    }
    // The live obstacles by board row.
    std::map<int, std::vector<int>> ByRow() const {
        // The map sorts by row, so begin() is the lowest occupied row; the band test relies on
        // that.
        std::map<int, std::vector<int>> rows;
        for (int id : LiveIds()) rows[Obs(id).Row].push_back(id);
        return rows;
    }
    // The controller works on this record through a pointer, so a test can read the saved turns
    // here directly.
    Nalvo2::GameProgressData progress;
    EndlessModeController* rapid = nullptr;
};

TEST(RapidPattern, ParsesOrSaysWhy) {
    std::string error;
    const auto table = EndlessModeController::ParsePattern(BLOCKS, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->GetTotalRows(), 3);
    // Columns 0 to 3 hold the left block, so column 4 is the first cell of the middle one.
    EXPECT_EQ(table->Get(0, 4), 1);
    struct Bad {
        std::string text, error;
    };
    // The first text has both sizes and three zeros, so the fourth header value is missing. In the
    // last grid the second line has 12 values, and the message counts grid lines from 1.
    for (const Bad& bad : std::vector<Bad>{
             {"3\n13\n0\n0\n0\n", "the text ends before the header value 4"},
             {"x\n", "the row count is no whole number: \"x\""},
             {Pattern({"0,0,0,0,1,1,1,1,1,2,2,2,2"}), "fewer than 3 rows: no band"},
             {Pattern({"0,0,0", "0,0,0", "0,0,0"}, 3), "fewer than 13 columns: 3"},
             {Pattern({"0,0,0,0,1,1,1,1,1,2,2,2,2", "0,0,0,0,1,1,1,1,1,2,2,2", "0,0,0,0,1,1,1,1,1,2,2,2,2"}),
              "grid line 2 has fewer than 13 values: \"0,0,0,0,1,1,1,1,1,2,2,2\""},
         }) {
        EXPECT_FALSE(EndlessModeController::ParsePattern(bad.text, error));
        // The same string serves all the cases, so a failed parse has to replace the old message,
        // not add to it.
        EXPECT_EQ(error, bad.error);
    }
}

TEST(Rapid, BadPatternFileIsSkippedAndTheOthersPlay) {
    engine::LogCapture log;
    RapidScene s;
    s.Build({"3\n13\nbroken\n", BLOCKS});
    EXPECT_EQ(s.rapid->ListDataLevels().size(), 1u);
    // Patterns and header values are both counted from 1: the bad text is first in the list, and
    // "broken" follows the two sizes.
    EXPECT_TRUE(log.Contains("Rapid: pattern 1 skipped: the header value 1 is no whole number: \"broken\""));
    EXPECT_FALSE(s.LiveIds().empty());
}

TEST(Rapid, BandsStartAtRowFourAndNeverHoldTwoWideBlocks) {
    for (int seed = 1; seed <= 25; ++seed) {
        RapidScene s;
        s.Build({BLOCKS}, seed);
        EXPECT_EQ(Nalvo2::Components::Board->totalColView, EndlessModeController::TOTAL_COLUMN_VIEW);
        EXPECT_EQ(Nalvo2::Components::LevelTable->Rows, 2 * EndlessModeController::TOTAL_ROW_VIEW);
        const auto rows = s.ByRow();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.begin()->first, EndlessModeController::FIRST_BAND_ROW);
        for (const auto& [row, ids] : rows) {
            int middle = 0;
            for (int id : ids) {
                middle += s.TypeOf(id) == 1;
                EXPECT_GE(s.Obs(id).Col, Nalvo2::Components::Board->minCol);
                EXPECT_LE(s.Obs(id).Col, Nalvo2::Components::Board->maxCol);
            }
            EXPECT_LE(middle, 5) << "seed " << seed << ": at most one 5-wide block a band";
            // Blocks are 4, 5 and 4 cells wide. A row of 13 is 4 + 4 + 5 and a row of 12 is 4 + 4
            // + 4; two middle blocks and a side block would need 14 of the 13 columns.
            EXPECT_TRUE(ids.size() == 12 || ids.size() == 13) << "seed " << seed << " row " << row;
        }
    }
}

TEST(Rapid, HitPointsGrowByTwentyABand) {
    // Band rows from the bottom: a 2x1 block (type 6) at the left, squares elsewhere, a type 14 at the right.
    const std::string file = Pattern({"0,0,0,0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0,0,0,-1",
                                      "6,-1,0,0,0,0,0,0,0,0,0,0,14"});
    RapidScene s;
    s.Build({file});
    for (int id : s.LiveIds()) {
        const int type = s.TypeOf(id), row = s.Obs(id).Row, hp = s.HitPoints(id);
        // Bands are 3 rows high and the division drops the rest: with the first band at row 4,
        // rows 4 to 6 are band 0 and rows 7 to 9 are band 1.
        const int band = (row - EndlessModeController::FIRST_BAND_ROW) / 3;
        // Band 0 gives 40 to 50 points, band 1 gives 60 to 70.
        const int low = 40 + 20 * band, high = 50 + 20 * band;
        if (type == 6) {
            // The larger block gets four times a cell's points, so 160 to 200 in band 0.
            EXPECT_GE(hp, 4 * low);
            EXPECT_LE(hp, 4 * high);
        } else if (type == 14) {
            EXPECT_EQ(hp, 4) << "type 14 gets 1, times 4 as it is larger than a cell";
        } else {
            EXPECT_GE(hp, low) << "band " << band;
            EXPECT_LE(hp, high) << "band " << band;
        }
    }
}

TEST(Rapid, DropsOnGameTimeOnlyAfterTheFirstShot) {
    RapidScene s;
    s.Build({BLOCKS});
    // Ten seconds is longer than the first wait of 7, so a timer started with the game would show
    // here.
    s.Seconds(10);
    EXPECT_EQ(s.rapid->Drops(), 0) << "no drop before the first shot";
    s.Raise(GameEvent::TEST_SHOT_BALL, {engine::Vector3{}, engine::Vector3{0, 1, 0}});
    s.Raise(GameEvent::TEST_SHOT_BALL, {engine::Vector3{}, engine::Vector3{0, 1, 0}}); // a second shot adds no second timer
    // Drops at 7, 13, 18, 22 and 26 game seconds after the shot: waits of 7, 6, 5, 4, 4.
    const double dropAt[] = {7, 13, 18, 22, 26};
    const double shot = engine::Time::timeAsDouble();
    int expected = 0;
    for (double at : dropAt) {
        // Without this the blocks from row 4 would reach row 0 at the fourth drop, and the fifth
        // could not be checked.
        s.ClearRowsBelow(2); // what the balls would have broken: the game goes on
        s.Until(shot, at - 0.05);
        EXPECT_EQ(s.rapid->Drops(), expected) << "before " << at << " s";
        s.Until(shot, at + 0.05);
        // The expected count goes up inside the check; gtest evaluates the argument once.
        EXPECT_EQ(s.rapid->Drops(), ++expected) << "after " << at << " s";
    }
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 0);
    EXPECT_EQ(s.progress.LastTurnRapid, expected);
    EXPECT_EQ(s.progress.BestTurnRapid, expected);
    EXPECT_TRUE(s.rapid->IsNewBest());

    // The time scale is global, so it is set back to 1 at the end.
    engine::Time::SetTimeScale(0.0f);
    s.Seconds(20);
    EXPECT_EQ(s.rapid->Drops(), expected) << "a paused game does not drop";
    engine::Time::SetTimeScale(1.0f);
}

TEST(Rapid, ADropReachingRowZeroIsGameOver) {
    RapidScene s;
    s.Build({BLOCKS});
    s.Raise(GameEvent::TEST_SHOT_BALL, {engine::Vector3{}, engine::Vector3{0, 1, 0}});
    const double shot = engine::Time::timeAsDouble();
    // Row 4 reaches row 0 at the fourth drop: 7 + 6 + 5 + 4 seconds.
    s.Until(shot, 21.9);
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 0);
    s.Until(shot, 22.1);
    // This must stop the test on failure, as the recorded event is dereferenced below.
    ASSERT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 1);
    EXPECT_EQ(s.rapid->Drops(), 4);
    EXPECT_FALSE(s.rapid->IsDropRunning());
    EXPECT_TRUE(s.recorder->Last(GameEvent::TEST_GAME_OVER)->param.empty());
    // Ten seconds would hold two more waits of 4, so an unchanged count shows that the timer has
    // ended.
    s.Seconds(10);
    EXPECT_EQ(s.rapid->Drops(), 4);
}

TEST(Rapid, TheFifteenDropsMissionIsSetFromTheSixteenthDrop) {
    RapidScene s;
    s.Build({BLOCKS});
    glimmer_test::Journal journal;
    glimmer_test::InstallRecorders(journal);
    s.Raise(GameEvent::TEST_SHOT_BALL, {engine::Vector3{}, engine::Vector3{0, 1, 0}});
    const std::string mission = "daily set complete15TurnsInRapidMode 1";
    while (s.rapid->Drops() < 17) {
        s.ClearRowsBelow(2);
        const int before = s.rapid->Drops();
        while (s.rapid->Drops() == before) s.Seconds(0.5);
        // Entries stay in the journal, so the mission must be absent up to drop 15 and present at
        // 16 and 17.
        const bool set = std::find(journal.begin(), journal.end(), mission) != journal.end();
        EXPECT_EQ(set, s.rapid->Drops() >= 16) << "after drop " << s.rapid->Drops();
    }
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_GAME_OVER), 0);
}

} // namespace
