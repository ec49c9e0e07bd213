/*
 * Runs the level generator command in-process, with its arguments as a list and its two output
 * streams captured as text, and checks the exit code, the messages and the files it leaves. Each
 * test writes into its own temporary folder. The exit codes told apart are 0 for success, 2 for
 * bad arguments and 1 for inputs that can't be used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"
#include "tools/levelgen/LevelGenCommand.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelStars.h"

using namespace Nalvo2;
namespace fs = std::filesystem;

namespace {

// Member order matters: `assets` is read before anything changes the root, and `restore` is built
// from it. When the test ends, `restore` puts that root back, whatever root the test set in
// between.
struct LevelGenCommandTest : ::testing::Test {
    // The game's own asset folder, where the obstacle types are.
    const std::string assets = engine::Assets::Root();
    glimmer_test::ScopedAssetRoot restore{assets};
    glimmer_test::TempDir out;
    std::ostringstream said, complained;

    int Run(std::vector<std::string> args) { return RunLevelGen(args, said, complained); }

    void WriteFile(const std::string& name, const std::string& text) { std::ofstream(out / name) << text; }
};

} // namespace

TEST_F(LevelGenCommandTest, WritesTheAskedLevelsAndTheTutorialWithMeasuredStars) {
    // Level 3 gets a measured score, and the other key isn't a number. The bad key must be
    // complained about without failing the run.
    WriteFile("scores.json", R"({"3": 1000, "bad": 1})");
    const std::string folder = (out / "assets").string();
    ASSERT_EQ(Run({"--out", folder, "--assets", assets, "--first", "2", "--last", "4", "--scores",
                   (out / "scores.json").string()}),
              0)
        << complained.str();
    EXPECT_NE(complained.str().find("\"bad\" is not a level number"), std::string::npos);
    // Levels 1 and 5 are the neighbours just outside the asked range 2 to 4.
    EXPECT_FALSE(fs::exists(out / "assets/Level-2/Level 1.json"));
    EXPECT_FALSE(fs::exists(out / "assets/Level-2/Level 5.json"));

    engine::LogCapture quiet;
    ObstacleTypeLoader loader;
    // The types are loaded before the root moves to the output folder, from which the levels are
    // then read back.
    const LevelGenerator generator(ObstacleTypeLoader::ToTable(loader.LoadFolder(ObstacleTypeLoader::TYPE_FOLDER)));
    engine::Assets::SetRoot(folder);
    for (int n = 2; n <= 4; ++n) {
        const auto written = LoadLevelAsset("Level-2/Level " + std::to_string(n));
        ASSERT_TRUE(written) << n;
        const LevelData expected = generator.Generate(n);
        EXPECT_EQ(written->ObsData, expected.ObsData);
        // A measured score replaces the estimate: 1000 for level 3 gives 600 and 900, which is 60%
        // and 90% of it. Levels 2 and 4 have no measured score and keep the generator's own stars.
        const StarScores stars = n == 3 ? StarScores{600, 900} : StarScores{expected.Star2Score, expected.Star3Score};
        EXPECT_EQ((StarScores{written->Star2Score, written->Star3Score}), stars) << n;
    }
    const auto tutorial = LoadLevelAsset("Level-Tutorial-2");
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->ObsData, LevelGenerator::Tutorial().ObsData);
}

TEST_F(LevelGenCommandTest, BadArgumentsWriteNothing) {
    const std::string folder = (out / "assets").string();
    // In turn: no arguments, an option without its value, a level below 1, a word for a number, a
    // number with trailing text, a range that runs backwards and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--out"},
        {"--out", folder, "--first", "0"},
        {"--out", folder, "--first", "x"},
        {"--out", folder, "--last", "3z"},
        {"--out", folder, "--first", "5", "--last", "2"},
        {"--out", folder, "--bogus", "1"},
    };
    for (const auto& args : cases) {
        // Emptied for each case, so that the usage text found below comes from this run and not an
        // earlier one.
        complained.str("");
        EXPECT_EQ(Run(args), 2) << testing::PrintToString(args);
        EXPECT_NE(complained.str().find("usage"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(out / "assets"));
}

TEST_F(LevelGenCommandTest, UnreadableInputsFail) {
    WriteFile("broken.json", "{\"1\": ");
    fs::create_directories(out / "empty");
    const std::string folder = (out / "assets").string();
    // A scores file that doesn't exist, one cut off in the middle of its JSON, and an asset folder
    // that exists but holds no obstacle types. The arguments are well formed, so the code is 1 and
    // not 2.
    const std::vector<std::vector<std::string>> cases = {
        {"--out", folder, "--assets", assets, "--scores", (out / "missing.json").string()},
        {"--out", folder, "--assets", assets, "--scores", (out / "broken.json").string()},
        {"--out", folder, "--assets", (out / "empty").string()},
    };
    engine::LogCapture quiet;
    for (const auto& args : cases) EXPECT_EQ(Run(args), 1) << testing::PrintToString(args);
    // The cases share one output folder, so a single check at the end shows that no failed run
    // created it.
    EXPECT_FALSE(fs::exists(out / "assets"));
}
