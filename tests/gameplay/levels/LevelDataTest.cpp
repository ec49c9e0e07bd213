/*
 * Reads level assets, stored level states and the replacement table from JSON, and pins down what
 * bad input turns into. A file that cannot be used gives no level, while a bad number inside a
 * usable one is replaced and logged. Tests that load assets set the asset root first, as paths are
 * resolved against it, and a LogCapture has to exist before the call whose lines it should hold.
 */
#include "services/RecordJson.h"
#include "tests/support/TestAssetDir.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gameplay/levels/LevelNewConfig.h"
#include "gameplay/levels/LevelState.h"
#include "engine/log/Debug.h"
#include "services/JsonDotNetModule.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;

namespace {
const std::filesystem::path ASSETS = glimmer_test::TestAssetDir();
}

TEST(LevelDataTest, AssetFieldsAndObstaclesInSpawnOrder) {
    glimmer_test::ScopedAssetRoot root(ASSETS);
    const auto level = LoadLevelAsset("Level-2/Level 1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Star3Score, 200);
    // The values are type id, row, column and hit points. Vectors compare in order, so this also
    // fixes the spawn order.
    const std::vector<ObstacleData> expected = {{101, 0, -2, 3}, {101, 0, 2, 3}, {301, 2, 0, 0}};
    EXPECT_EQ(level->ObsData, expected);
}

TEST(LevelDataTest, PathsOutsideTheAssetFolderAndMissingAssetsGiveNone) {
    glimmer_test::ScopedAssetRoot root(ASSETS);
    engine::LogCapture log;
    EXPECT_FALSE(LoadLevelAsset("../assets/Level-2/Level 1"));
    EXPECT_FALSE(LoadLevelAsset("/etc/passwd"));
    EXPECT_FALSE(LoadLevelAsset("Level-2/Level 99"));
    EXPECT_FALSE(LoadLevelAsset("Sample/Item 2")); // JSON, but not a level
    // The climbing path and the absolute path are the two refusals. The missing file and the
    // non-level JSON fail for other reasons and must not add to this count.
    EXPECT_EQ(log.Count("Asset path refused"), 2u);
    EXPECT_TRUE(log.Contains("is not a level"));
}

TEST(LevelDataTest, LevelStatesRoundTripAndStarsAreChecked) {
    Root::JsonDotNetModule json;
    const std::vector<LevelState> states = {{true, 3}, {true, 0}, {false, 0}};
    EXPECT_EQ(json.FromJson<std::vector<LevelState>>(json.ToJson(states)), states);
    engine::LogCapture log;
    // Stars are limited to 0 to 3, so 9 becomes 3 and -1 becomes 0. The second entry has no
    // IsUnlock, which reads as false.
    const auto read = json.FromJson<std::vector<LevelState>>(R"([{"IsUnlock":true,"Star":9},{"Star":-1}])");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (std::vector<LevelState>{{true, 3}, {false, 0}}));
    EXPECT_TRUE(log.Contains("Stored LevelState.Star 9 read as 3"));
}

TEST(LevelDataTest, ReplacementTableLaterEntryWins) {
    Root::JsonDotNetModule json;
    // Id 2 is listed twice, with Star2Score 1 and then 3; the lookup below must give 3.
    auto config = json.FromJson<LevelNewConfig>(R"({"levelNews":[
        {"newLevelId":2,"newLevel":{"Star2Score":1,"Star3Score":2,"ObsData":[]}},
        {"newLevelId":5,"newLevel":{"Star2Score":10,"Star3Score":20}},
        {"newLevelId":2,"newLevel":{"Star2Score":3,"Star3Score":4}}]})");
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->GetNewLevel(2));
    EXPECT_EQ(config->GetNewLevel(2)->Star2Score, 3);
    EXPECT_EQ(config->GetNewLevel(5)->Star3Score, 20);
    // An id that is not in the table gives null.
    EXPECT_FALSE(config->GetNewLevel(1));
    // An entry added after the first lookups is seen too.
    config->levelNews.push_back({1, config->GetNewLevel(5)});
    ASSERT_TRUE(config->GetNewLevel(1));
    EXPECT_EQ(config->GetNewLevel(1)->Star3Score, 20);
}

TEST(LevelDataTest, NumbersNoFieldHoldsReadAsTheFieldsDefault) {
    glimmer_test::TempDir folder;
    std::filesystem::create_directories(folder / "Levels");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the level is loaded.
    std::ofstream(folder / "Levels/Level 1.json") << R"({"Star2Score":1e10,"Star3Score":200,"ObsData":[
        {"TypeID":101,"Row":3,"Col":1e10,"HitPoint":4},{"TypeID":101,"Row":2.5,"Col":1,"HitPoint":-1e300}]})";
    glimmer_test::ScopedAssetRoot root(folder.Path());
    engine::LogCapture log;
    const auto level = LoadLevelAsset("Levels/Level 1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Star2Score, 0);
    EXPECT_EQ(level->Star3Score, 200);
    // Just the bad number falls back to 0 and its neighbours survive: the first obstacle keeps row
    // 3 and hit points 4 beside its lost column. Row 2.5 becomes 0, not 2, so fractions are not
    // truncated.
    const std::vector<ObstacleData> expected = {{101, 3, 0, 4}, {101, 0, 1, 0}};
    EXPECT_EQ(level->ObsData, expected);
    for (const char* field : {"\"Star2Score\"", "\"Col\"", "\"Row\"", "\"HitPoint\""})
        EXPECT_TRUE(log.Contains(std::string("Record field ") + field)) << field;

    // The plain level row a player can edit.
    const Root::JsonDotNetModule json;
    const auto state = json.FromJson<LevelState>(R"({"IsUnlock":true,"Star":1e10})");
    ASSERT_TRUE(state);
    // 1e10 is no usable integer, so the star count falls to the default 0. It is not limited to 3,
    // as the readable but too large 9 is above.
    EXPECT_EQ(*state, (LevelState{true, 0}));
    EXPECT_TRUE(log.Contains("Record field \"Star\""));
}
