// The generator over the real obstacle types: the same levels on every run, a ramp that grows
// within its budget, every type introduced on its level, and static blocks only where nothing
// they hold up can end out of sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/board/BoardController.h"
#include "engine/log/Debug.h"
#include "tools/levelgen/LevelDifficulty.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelJsonText.h"
#include "tools/levelgen/LevelStars.h"

using namespace Nalvo2;

namespace {

// The tests index the shared levels from 1 up to this number, and some name level 100 directly, so
// lowering it would make them read levels that were not generated.
constexpr int LEVELS = 100;

ObstacleTypeTable LoadTypes() {
    engine::LogCapture quiet;
    ObstacleTypeLoader loader;
    return ObstacleTypeLoader::ToTable(loader.LoadFolder(ObstacleTypeLoader::TYPE_FOLDER));
}

// The generator and its levels are built once for the whole suite and shared by the tests. The
// levels sit in a map read with [], which adds an empty level for a number it doesn't hold, so a
// test must keep to 1 to LEVELS.
struct LevelGeneratorTest : ::testing::Test {
    static void SetUpTestSuite() {
        s_Generator = std::make_unique<LevelGenerator>(LoadTypes());
        for (int n = 1; n <= LEVELS; ++n) s_Levels[n] = s_Generator->Generate(n);
    }
    static void TearDownTestSuite() { s_Generator.reset(); }

    // An id missing from the table throws from at(), which fails the test instead of reading a
    // type that isn't there.
    static const ObstacleTypeData& Type(int id) { return *s_Generator->Types().at(id); }
    static bool HasHitPoints(int id) { return Type(id).HitPoint.IsContain; }
    static int Count(const LevelData& level, int id) {
        return static_cast<int>(std::count_if(level.ObsData.begin(), level.ObsData.end(),
                                              [id](const ObstacleData& o) { return o.TypeID == id; }));
    }
    // Counts only types that have hit points, so a value stored on an item of another type doesn't
    // enter the sum.
    static long long TotalHitPoints(const LevelData& level) {
        long long total = 0;
        for (const auto& o : level.ObsData)
            if (HasHitPoints(o.TypeID)) total += o.HitPoint;
        return total;
    }

    static inline std::unique_ptr<LevelGenerator> s_Generator;
    static inline std::map<int, LevelData> s_Levels;
};

} // namespace

// Compares the written text from a second generator with freshly loaded types, and from the shared
// generator asked again. The second comparison shows that earlier calls leave nothing behind that
// changes a level.
TEST_F(LevelGeneratorTest, SameLevelOnEveryRun) {
    const LevelGenerator other(LoadTypes());
    for (int n : {1, 7, 33, 64, 100}) {
        EXPECT_EQ(LevelJsonText(other.Generate(n)), LevelJsonText(s_Levels[n])) << "level " << n;
        EXPECT_EQ(LevelJsonText(s_Generator->Generate(n)), LevelJsonText(s_Levels[n])) << "level " << n;
    }
    // Without this, a generator that ignored the level number would pass the comparisons above.
    EXPECT_NE(s_Levels[10].ObsData, s_Levels[11].ObsData);
}

// The generator keeps its own board size as constants; this fails if they drift from what a
// default BoardController has.
TEST_F(LevelGeneratorTest, TheBoardIsTheOneTheGameBuilds) {
    const BoardController board;
    EXPECT_EQ(LevelBoard::TOTAL_ROW, board.m_TotalRow);
    EXPECT_EQ(LevelBoard::TOTAL_COLUMN, board.m_TotalColumn);
}

TEST_F(LevelGeneratorTest, FirstLevelsAreFewSoftPlainBricks) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        std::set<int> rows;
        for (const auto& o : s_Levels[n].ObsData) {
            // Rows are noted before add-ball items are skipped, so a row that holds only such an
            // item still counts towards the 3 to 6 distinct rows.
            rows.insert(o.Row);
            if (o.TypeID == ADD_BALL_TYPE) continue;
            EXPECT_LT(o.TypeID, 100);
            EXPECT_GE(o.HitPoint, 1);
            EXPECT_LE(o.HitPoint, 5);
        }
        EXPECT_GE(rows.size(), 3u);
        EXPECT_LE(rows.size(), 6u);
    }
    for (const auto& o : s_Levels[1].ObsData) EXPECT_EQ(o.TypeID, 0);
}

// Averages over ten levels are compared, so one level may be easier than the one before. If levels
// 1 to 10 average 100 hit points, levels 41 to 50 must average more than 300. The budget, in
// contrast, is checked on each level: its total may not pass MAX_HP_PER_ROW times its rows.
TEST_F(LevelGeneratorTest, HitPointsGrowWithinTheBudgetPerRow) {
    auto average = [](int first, int last) {
        double sum = 0;
        for (int n = first; n <= last; ++n) sum += double(TotalHitPoints(s_Levels[n]));
        return sum / (last - first + 1);
    };
    EXPECT_LT(3 * average(1, 10), average(41, 50));
    EXPECT_LT(average(41, 50), average(91, 100));
    for (int n = 1; n <= LEVELS; ++n)
        EXPECT_LE(TotalHitPoints(s_Levels[n]), MAX_HP_PER_ROW * DifficultyAt(n).rows) << "level " << n;
    EXPECT_GT(DifficultyAt(100).rows, 2 * DifficultyAt(1).rows);
}

TEST_F(LevelGeneratorTest, LevelsStartInViewWithTurnsToSpare) {
    for (int n = 1; n <= LEVELS; ++n) {
        const auto& obs = s_Levels[n].ObsData;
        // Starts far above any real row, so a level without a single brick that has hit points
        // fails the check below instead of passing unnoticed.
        int lowestWithHitPoints = 1 << 30;
        for (const auto& o : obs) {
            EXPECT_GE(o.Row, LevelBoard::MIN_BASE_ROW) << "level " << n;
            if (HasHitPoints(o.TypeID)) lowestWithHitPoints = std::min(lowestWithHitPoints, o.Row);
        }
        EXPECT_LE(lowestWithHitPoints, LevelBoard::VIEW_TOP_ROW) << "level " << n << " shows no brick";
    }
}

TEST_F(LevelGeneratorTest, AddBallItemsFromTheLevelWhereHitPointsGrow) {
    for (int n = ADD_BALL_FROM_LEVEL; n <= LEVELS; ++n) EXPECT_GE(Count(s_Levels[n], ADD_BALL_TYPE), 1) << n;
}

TEST_F(LevelGeneratorTest, EachTypeFirstAppearsOnItsLevel) {
    // Add-ball items are allowed from the start, so the last check accepts them whether or not the
    // introductions list them.
    std::set<int> known{ADD_BALL_TYPE};
    for (const auto& intro : TypeIntroductions()) {
        known.insert(intro.id);
        SCOPED_TRACE("type " + std::to_string(intro.id));
        EXPECT_LT(intro.id, 800) << "holes belong to the 100 Balls board";
        ASSERT_TRUE(s_Generator->Types().count(intro.id));
        // A type must be absent from every level before its own and present on its own. An
        // introduction past level 100 fails too, because the map then yields an empty level with a
        // count of 0.
        for (int n = 1; n < intro.firstLevel; ++n) EXPECT_EQ(Count(s_Levels[n], intro.id), 0) << "level " << n;
        EXPECT_GE(Count(s_Levels[intro.firstLevel], intro.id), 1);
    }
    // The reverse check: a type the generator uses but never introduces is reported here.
    for (const auto& [n, level] : s_Levels)
        for (const auto& o : level.ObsData) EXPECT_TRUE(known.count(o.TypeID)) << o.TypeID << " in level " << n;
}

TEST_F(LevelGeneratorTest, StaticBlocksStayInViewAndHoldOnlyWhatFitsBelowTheTop) {
    int statics = 0;
    for (const auto& [n, level] : s_Levels) {
        for (const auto& s : level.ObsData) {
            const ObstacleTypeData& type = Type(s.TypeID);
            if (!type.StaticObstacle.IsContain) continue;
            ++statics;
            SCOPED_TRACE("level " + std::to_string(n) + " static " + std::to_string(s.TypeID));
            // Row is the lowest row an obstacle covers, so one at row 5 with height 2 has its top
            // at row 6.
            const int top = s.Row + type.Height - 1;
            EXPECT_LE(top, LevelBoard::VIEW_TOP_ROW);
            // A block that can be passed through holds nothing up, so only its own top matters.
            if (type.StaticObstacle.IsGoThrough) continue;
            int pile = 0;
            for (const auto& o : level.ObsData) {
                const ObstacleTypeData& other = Type(o.TypeID);
                // Two column ranges overlap when each starts before the other ends. A block at
                // column 2 with width 2 covers columns 2 and 3: an obstacle at column 3 shares
                // one, an obstacle at column 4 doesn't. Obstacles starting no higher than the
                // block's top are left out, which also skips the block itself.
                const bool sharesColumns = o.Col < s.Col + type.Width && s.Col < o.Col + other.Width;
                if (!sharesColumns || o.Row <= top) continue;
                // An obstacle resting partly on the block would reach over columns the pile count
                // doesn't cover, so it must lie wholly within the block's width.
                EXPECT_TRUE(o.Col >= s.Col && o.Col + other.Width <= s.Col + type.Width)
                    << "obstacle at " << o.Row << "," << o.Col << " would spread the pile";
                pile += other.Height;
            }
            // Heights are added as if everything above stood in one stack, even when obstacles lie
            // side by side, so the check is on the strict side. With the top at row 6 and heights
            // 1, 1 and 2 above it, row 10 must still be in view.
            EXPECT_LE(top + pile, LevelBoard::VIEW_TOP_ROW);
        }
    }
    // The checks above run only for static blocks, so this makes sure the levels contain enough of
    // them to prove something.
    EXPECT_GT(statics, 10);
}

// Recomputes the stars from the finished level, so a change to its obstacles after the stars were
// set would show.
TEST_F(LevelGeneratorTest, StarsAreTheEstimateFromHitPoints) {
    for (int n : {1, 20, 60, 100}) {
        const auto stars = StarsFromEstimate(s_Levels[n], s_Generator->Types());
        EXPECT_EQ(s_Levels[n].Star2Score, stars.Star2Score);
        EXPECT_EQ(s_Levels[n].Star3Score, stars.Star3Score);
        EXPECT_LT(stars.Star2Score, stars.Star3Score);
    }
}

TEST_F(LevelGeneratorTest, TextReadsBackAsTheSameLevel) {
    for (int n : {1, 50, 100}) {
        LevelData read;
        nlohmann::json::parse(LevelJsonText(s_Levels[n])).get_to(read);
        EXPECT_EQ(read, s_Levels[n]) << "level " << n;
    }
    // A level with no obstacles must also give valid JSON that reads back empty.
    LevelData empty;
    nlohmann::json::parse(LevelJsonText(LevelData{})).get_to(empty);
    EXPECT_TRUE(empty.ObsData.empty());
}

// The order of the two bricks matters: the first in the list is the one at column 0 with a single
// hit point.
TEST_F(LevelGeneratorTest, TutorialIsTwoBricksTheFirstInFrontOfTheLaunchPoint) {
    const LevelData tutorial = LevelGenerator::Tutorial();
    ASSERT_EQ(tutorial.ObsData.size(), 2u);
    EXPECT_EQ(tutorial.ObsData[0].Col, 0);
    EXPECT_EQ(tutorial.ObsData[0].HitPoint, 1);
    for (const auto& o : tutorial.ObsData) {
        EXPECT_TRUE(HasHitPoints(o.TypeID));
        EXPECT_GE(o.HitPoint, 1);
        EXPECT_LE(o.Row, LevelBoard::VIEW_TOP_ROW);
    }
    EXPECT_LT(tutorial.Star2Score, tutorial.Star3Score);
}
