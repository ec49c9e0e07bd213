// The authored levels: "Level-2" holds levels 1 to N without a gap, every level and the
// tutorial load, and each obstacle is a known type placed inside the board the game builds,
// without overlapping another, with hit points where its type has them.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <set>

#include "core/board/BoardController.h"
#include "core/grid/LevelTableComponent.h"
#include "core/obstacles/ObstacleTypeLoader.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "gameplay/levels/LevelData.h"
#include "gameplay/levels/ListLevelsData.h"

using namespace Nalvo2;

namespace {

constexpr int MIN_LEVELS = 100;
constexpr const char* TUTORIAL = "Level-Tutorial-2";

// Loads the content once for the whole suite into static members, which the tests only read. What
// goes wrong while loading is kept as text in s_Faults, and EveryFileLoadsWithoutAFault reports
// it.
struct LevelContentTest : ::testing::Test {
    static void SetUpTestSuite() {
        // Opened before the first load, because the loop at the end of the set-up reads the
        // loaders' lines back from it.
        engine::LogCapture log;
        ObstacleTypeLoader loader;
        s_Types = ObstacleTypeLoader::ToTable(loader.LoadFolder(ObstacleTypeLoader::TYPE_FOLDER));
        for (const auto& name : engine::Assets::List(ListLevelsData::LEVEL_FOLDER)) {
            int number = 0;
            const std::string prefix = "Level ";
            const char* digits = name.data() + prefix.size();
            const char* end = name.data() + name.size();
            // The prefix is tested first, so a name without it is never parsed. "Level 12a" stops
            // the parser before the end, and "Level 007" parses to 7 but is not spelled "7". A
            // number thus has one accepted spelling, and two files cannot claim the same map key.
            if (name.rfind(prefix, 0) != 0 || std::from_chars(digits, end, number).ptr != end ||
                std::to_string(number) != name.substr(prefix.size())) {
                s_Faults.push_back("\"" + name + "\" is not named Level <number>");
                continue;
            }
            // A level that fails to load still gets its entry, as a null pointer, so its number is
            // not also reported as a gap.
            s_Levels[number] = LoadLevelAsset(std::string(ListLevelsData::LEVEL_FOLDER) + "/" + name);
        }
        s_Tutorial = LoadLevelAsset(TUTORIAL);
        for (const auto& line : log.Lines())
            if (line.level != engine::LogLevel::Info) s_Faults.push_back(line.text);
    }
    // Lets go of the levels when the suite ends rather than at static destruction.
    static void TearDownTestSuite() {
        s_Levels.clear();
        s_Tutorial.reset();
    }

    // Every rule of one level; `where` names it in the failures.
    static void CheckLevel(const LevelData& level, const std::string& where) {
        SCOPED_TRACE(where);
        // Default-constructed and never started: it is here for its default row and column totals,
        // so the limits follow the game's own settings.
        const BoardController board;
        // One row is enough, since the grid is asked about columns alone, always at row 0.
        const LevelTableComponent grid(1, board.m_TotalColumn);
        // The highest row index a static block may reach; a total of 11 rows gives 9.
        const int viewTop = board.m_TotalRow - 2;
        EXPECT_LT(level.Star2Score, level.Star3Score);
        EXPECT_GT(level.Star2Score, 0);
        // Cells covered so far, as row and column, shared by all obstacles of the level.
        std::set<std::pair<int, int>> taken;
        int withHitPoints = 0;
        for (const ObstacleData& o : level.ObsData) {
            const std::string at = "type " + std::to_string(o.TypeID) + " at row " + std::to_string(o.Row) +
                                   ", column " + std::to_string(o.Col);
            const auto found = s_Types.find(o.TypeID);
            // The checks below need the type's size and parts, so an unknown id ends this obstacle
            // but not the level.
            if (found == s_Types.end()) {
                ADD_FAILURE() << at << ": no such type";
                continue;
            }
            const ObstacleTypeData& type = *found->second;
            EXPECT_FALSE(type.Hole.IsContain) << at << ": holes belong to the 100 Balls board";
            EXPECT_GE(o.Row, 0) << at;
            // Testing the first and last column is enough, because the ones between follow. A type
            // three wide at column 2 is tested at columns 2 and 4.
            EXPECT_TRUE(grid.IsInside(0, grid.ConvertTrueColumn(o.Col)) &&
                        grid.IsInside(0, grid.ConvertTrueColumn(o.Col + type.Width - 1)))
                << at << ": outside the board's columns";
            // A static block never moves down, so one above the view would never be seen.
            if (type.StaticObstacle.IsContain) {
                // Row is the lowest row of the block, so one two high at row 8 has its top in row
                // 9.
                EXPECT_LE(o.Row + type.Height - 1, viewTop) << at;
            }
            if (type.HitPoint.IsContain) {
                ++withHitPoints;
                EXPECT_GE(o.HitPoint, 1) << at;
            }
            // The footprint runs from Row and Col towards higher rows and columns. emplace returns
            // false in second when the cell is already in the set, which means two obstacles share
            // it.
            for (int r = o.Row; r < o.Row + type.Height; ++r)
                for (int c = o.Col; c < o.Col + type.Width; ++c)
                    EXPECT_TRUE(taken.emplace(r, c).second) << at << ": overlaps another at " << r << ", " << c;
        }
        EXPECT_GT(withHitPoints, 0) << "nothing to clear";
    }

    static inline ObstacleTypeTable s_Types;
    // Ordered by number, so level 2 comes before level 10, which the gap test relies on. A value
    // is null when its file did not load.
    static inline std::map<int, std::shared_ptr<const LevelData>> s_Levels;
    static inline std::shared_ptr<const LevelData> s_Tutorial;
    static inline std::vector<std::string> s_Faults;
};

} // namespace

TEST_F(LevelContentTest, EveryFileLoadsWithoutAFault) {
    for (const auto& fault : s_Faults) ADD_FAILURE() << fault;
    ASSERT_TRUE(s_Tutorial) << TUTORIAL;
    for (const auto& [number, level] : s_Levels) EXPECT_TRUE(level) << "Level " << number;
}

TEST_F(LevelContentTest, LevelsRunFromOneWithoutAGap) {
    // Asserted first, because the loop below would pass on an empty map.
    ASSERT_GE(s_Levels.size(), static_cast<size_t>(MIN_LEVELS));
    int expected = 1;
    // The counter moves on even after a mismatch, so one gap makes the later levels fail too: with
    // 1, 2, 4, 5 the test compares 4 with 3 and then 5 with 4. The first failure shows where the
    // gap is.
    for (const auto& [number, level] : s_Levels) EXPECT_EQ(number, expected++);
}

TEST_F(LevelContentTest, EveryLevelObeysTheBoardRules) {
    // Without types each obstacle would fail as unknown and bury the real cause.
    ASSERT_FALSE(s_Types.empty());
    for (const auto& [number, level] : s_Levels)
        if (level) CheckLevel(*level, "Level " + std::to_string(number));
}

TEST_F(LevelContentTest, TutorialHasTwoShotsOnTheBoard) {
    ASSERT_TRUE(s_Tutorial);
    // Guards the indexing of the first two obstacles below.
    ASSERT_GE(s_Tutorial->ObsData.size(), 2u);
    CheckLevel(*s_Tutorial, TUTORIAL);
    const BoardController board;
    // The two shots are the first two entries of ObsData, so their order in the tutorial file
    // matters.
    for (size_t shot = 0; shot < 2; ++shot) {
        const ObstacleData& o = s_Tutorial->ObsData[shot];
        EXPECT_LE(o.Row, board.m_TotalRow - 2) << "tutorial shot " << shot + 1 << " is out of sight";
        // count comes before at, so an unknown type is a plain failure here and is never looked
        // up.
        EXPECT_TRUE(s_Types.count(o.TypeID) && s_Types.at(o.TypeID)->HitPoint.IsContain)
            << "tutorial shot " << shot + 1 << " has nothing to break";
    }
}
