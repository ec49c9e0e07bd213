/*
 * Checks loading, listing and name ordering of assets against a small folder of sample files. The
 * fixture points the shared asset root at that folder for each test, and paths are then given
 * relative to it, without extensions.
 */
#include "tests/support/TestAssetDir.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

using namespace engine;

namespace {
// The root is static state shared by the whole process, so the earlier one is put back for tests
// that run later.
struct AssetsTest : ::testing::Test {
    void SetUp() override {
        saved = Assets::Root();
        Assets::SetRoot(glimmer_test::TestAssetDir());
    }
    void TearDown() override { Assets::SetRoot(saved); }
    std::string saved;
};
} // namespace

TEST_F(AssetsTest, LoadsJsonAndTextByPath) {
    auto item = Assets::LoadJson("Sample/Item 3");
    ASSERT_TRUE(item);
    EXPECT_EQ((*item)["a"], 3);
    auto notes = Assets::LoadText("Sample/Notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(*notes, "line one\nline two\n");
}

TEST_F(AssetsTest, MissingBrokenAndEscapingPathsReadAsNone) {
    LogCapture log;
    EXPECT_FALSE(Assets::LoadJson("Sample/Nope"));
    EXPECT_TRUE(log.Contains("Asset not found: Sample/Nope"));
    EXPECT_FALSE(Assets::LoadJson("Sample/Broken"));
    EXPECT_TRUE(log.Contains("not valid JSON"));
    // Both paths lead out of the root, one by climbing and one by being absolute, and both read as
    // none.
    EXPECT_FALSE(Assets::LoadJson("../CMakeLists"));
    EXPECT_FALSE(Assets::LoadText("/etc/passwd"));
}

TEST_F(AssetsTest, FolderListingIsInNaturalOrder) {
    // Notes loads as text but is not listed here, and neither are the subfolders. Plain string
    // order would put Item 10 before Item 2.
    EXPECT_EQ(Assets::List("Sample"), (std::vector<std::string>{"Broken", "Item 2", "Item 3", "Item 10"}));
}

TEST_F(AssetsTest, FolderListingOfSubfoldersIsInNaturalOrderAndStaysInside) {
    EXPECT_EQ(Assets::ListFolders("Sample"), (std::vector<std::string>{"Sub 2", "Sub 10"}));
    EXPECT_TRUE(Assets::ListFolders("Sample/Nope").empty());
    EXPECT_TRUE(Assets::ListFolders("../tests").empty());
}

TEST(NaturalOrder, DigitRunsCompareByValue) {
    EXPECT_TRUE(NaturalLess("Level 9", "Level 10"));
    EXPECT_FALSE(NaturalLess("Level 10", "Level 9"));
    EXPECT_TRUE(NaturalLess("a", "b"));
    EXPECT_TRUE(NaturalLess("Level 1", "Level 1b"));
    // Equal names must not be less than each other, or the comparison could not be used with
    // std::sort.
    EXPECT_FALSE(NaturalLess("x", "x"));
}
