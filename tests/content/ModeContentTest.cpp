// The authored content of the Classic, 100 Balls and Rapid modes: every type they name exists,
// every 100 Balls level fits the board and holds no hole or one pair, and every Rapid pattern
// file parses, with each obstacle inside its band and block.
#include <gtest/gtest.h>

#include "core/obstacles/ObstacleTypeLoader.h"
#include "engine/log/Debug.h"
#include "gameplay/levels/ListLevelBalls100.h"
#include "gameplay/modes/ClassicSpawnData.h"
#include "gameplay/modes/EndlessModeController.h"

using namespace Nalvo2;

namespace {

constexpr int LEVEL_COLUMNS = 9; // the Level board 100 Balls plays on
// Rows 0 to 9.
constexpr int LEVEL_ROWS_IN_VIEW = 10;

// Loads the table on the first call and hands the same one to later callers, so the tests can run
// alone or in any order.
const ObstacleTypeTable& Types() {
    static const ObstacleTypeTable table = [] {
        ObstacleTypeLoader loader;
        return ObstacleTypeLoader::ToTable(loader.LoadFolder(ObstacleTypeLoader::TYPE_FOLDER));
    }();
    return table;
}

TEST(ModeContent, ClassicPoolsNameOneCellTypes) {
    const ClassicSpawnData data;
    std::vector<int> ids = data.m_IdBonusArr;
    // The three sources are joined into one list, so bonus, normal and add-ball types all meet the
    // same one-cell rule.
    ids.insert(ids.end(), data.m_IdNormalObs.begin(), data.m_IdNormalObs.end());
    ids.push_back(ClassicSpawnData::ADD_BALL_TYPE);
    for (int id : ids) {
        // An assertion rather than an expectation, since the next lines look the id up.
        ASSERT_TRUE(Types().count(id)) << id;
        EXPECT_EQ(Types().at(id)->Width, 1) << id;
        EXPECT_EQ(Types().at(id)->Height, 1) << id;
    }
}

TEST(ModeContent, Balls100LevelsFitTheBoardWithPairedHoles) {
    // Must be open before the list is loaded, or the lines written by the load would be missed.
    engine::LogCapture log;
    const ListLevelBalls100 list = LoadListLevelBalls100();
    EXPECT_FALSE(log.Contains("100 Balls"));
    ASSERT_GE(list.allLevels.size(), 3u);
    bool someHoles = false;
    for (const auto& level : list.allLevels) {
        int black = 0, white = 0, withHitPoints = 0;
        for (const ObstacleData& o : level->ObsData) {
            ASSERT_TRUE(Types().count(o.TypeID)) << level->name << ": type " << o.TypeID;
            const ObstacleTypeData& type = *Types().at(o.TypeID);
            // Columns count from the middle of the board: adding 9 / 2 = 4 turns -4 to 4 into 0 to
            // 8.
            EXPECT_GE(o.Col + LEVEL_COLUMNS / 2, 0) << level->name;
            // The sum is one past the last column covered. A type two wide fits at column 3 (3 + 4
            // + 2 = 9) but not at column 4, which gives 10.
            EXPECT_LE(o.Col + LEVEL_COLUMNS / 2 + type.Width, LEVEL_COLUMNS) << level->name;
            EXPECT_GE(o.Row, 0) << level->name;
            // Same as asking for a top row of at most 9: a type one high at row 9 gives 10 and
            // passes, one two high gives 11 and fails.
            EXPECT_LT(o.Row + type.Height, LEVEL_ROWS_IN_VIEW + 1) << level->name;
            if (type.Hole.IsContain) (type.Hole.IsBlackHole ? black : white) += 1;
            if (type.HitPoint.IsContain) {
                ++withHitPoints;
                EXPECT_GT(o.HitPoint, 0) << level->name;
            }
        }
        EXPECT_GT(withHitPoints, 0) << level->name << " has nothing to win";
        // A black hole and a white hole come together, one of each, or not at all.
        EXPECT_TRUE((black == 0 && white == 0) || (black == 1 && white == 1)) << level->name;
        // Looking at the black hole is enough, because the line above ties it to a white one.
        someHoles |= black == 1;
    }
    EXPECT_TRUE(someHoles) << "one level shows the holes";
}

TEST(ModeContent, RapidPatternsParseWithEveryObstacleInItsBlock) {
    // Parallel lists: names[f] belongs to texts[f] and is used in the failure messages.
    std::vector<std::string> texts, names;
    EndlessModeController::LoadPatternFiles("Rapid", texts, names);
    ASSERT_GE(texts.size(), 3u);
    // Splits a row of 13 columns into three blocks: columns 0 to 3, 4 to 8 and 9 to 12.
    const int blockStart[] = {0, 4, 9}, blockWidth[] = {4, 5, 4};
    for (size_t f = 0; f < texts.size(); ++f) {
        std::string error;
        const auto table = EndlessModeController::ParsePattern(texts[f], error);
        ASSERT_TRUE(table) << names[f] << ": " << error;
        // A band is three rows high, so six rows give bands 0 and 1, starting at rows 0 and 3.
        const int bands = table->GetTotalRows() / 3;
        for (int band = 0; band < bands; ++band)
            for (int block = 0; block < 3; ++block) {
                // Starts empty for each block of each band, as an obstacle may not reach beyond
                // its own.
                std::vector<std::vector<bool>> covered(3, std::vector<bool>(static_cast<size_t>(blockWidth[block])));
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < blockWidth[block]; ++j) {
                        const int id = table->Get(3 * band + i, blockStart[block] + j);
                        // A negative id marks a cell where no obstacle starts.
                        if (id < 0) continue;
                        ASSERT_TRUE(Types().count(id)) << names[f] << ": type " << id;
                        EXPECT_FALSE(covered[i][j]) << names[f] << ": band " << band << " cell " << i << "," << j
                                                    << " lies under another block";
                        const ObstacleTypeData& type = *Types().at(id);
                        // An obstacle two high that starts in row 2 of the band gives 4 and fails.
                        EXPECT_LE(i + type.Height, 3) << names[f] << ": type " << id << " leaves its band";
                        EXPECT_LE(j + type.Width, blockWidth[block]) << names[f] << ": type " << id << " leaves its block";
                        // The two expectations above do not stop the test, so the bounds are cut
                        // to the block here; otherwise a type that sticks out would write past the
                        // end of covered. Footprints grow towards higher rows and columns, so a
                        // cell is marked before the scan gets to it.
                        for (int y = i; y < std::min(3, i + type.Height); ++y)
                            for (int x = j; x < std::min(blockWidth[block], j + type.Width); ++x)
                                covered[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
                    }
            }
    }
}

} // namespace
