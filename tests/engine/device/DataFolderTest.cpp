/*
 * Checks where the data folder lies, how it is created and how damaged files are moved out of the
 * way. The location comes from an override if one is set and otherwise from the environment, which
 * ScopedEnv changes for the length of a scope. Tests that touch the disk work inside a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/device/DataFolder.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Sets (or clears) an environment variable for the test and restores it afterwards.
class ScopedEnv {
public:
    // A null value unsets the variable, which differs from setting it to an empty string. The old
    // value is copied because the pointer from getenv may not survive the setenv call.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

// The override is static and would otherwise redirect later tests.
struct DataFolderTest : ::testing::Test {
    void TearDown() override { DataFolder::ClearOverride(); }
};

} // namespace

TEST_F(DataFolderTest, DefaultFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only when it is non-empty and absolute. Otherwise the path is built
    // under HOME, and with neither variable it is empty.
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/glimmerfall"},
        {nullptr, "/home/ann", "/home/ann/.local/share/glimmerfall"},
        {"", "/home/ann", "/home/ann/.local/share/glimmerfall"},
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/glimmerfall"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::Path().string(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(DataFolderTest, OverrideWinsAndNamesTheStoreFiles) {
    DataFolder::SetOverride("/srv/player");
    EXPECT_EQ(DataFolder::Path(), "/srv/player");
    EXPECT_EQ(DataFolder::PrefsDatabasePath(), "/srv/player/prefs.sqlite3");
    EXPECT_EQ(DataFolder::SecureKeyPath(), "/srv/player/prefs.key");
    DataFolder::ClearOverride();
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataFolder::Path(), "/data/xdg/glimmerfall");
}

TEST_F(DataFolderTest, EnsureCreatesAnOwnerOnlyFolder) {
    glimmer_test::TempDir temp;
    // Neither a nor b exists yet, so Ensure has to create the parent as well.
    DataFolder::SetOverride(temp / "a/b");
    ASSERT_TRUE(DataFolder::Ensure());
    const auto perms = std::filesystem::status(temp / "a/b").permissions();
    EXPECT_EQ(perms, std::filesystem::perms::owner_all);
}

TEST_F(DataFolderTest, MoveAsideNeverReplacesAnEarlierCopy) {
    glimmer_test::TempDir temp;
    const auto file = temp / "prefs.sqlite3";
    // The temporary stream closes at the end of the statement, so the text is written before the
    // file is moved.
    std::ofstream(file) << "first";
    const auto first = DataFolder::MoveAside(file, "corrupt");
    ASSERT_TRUE(first);
    std::ofstream(file) << "second";
    // Same file and same reason, straight after the first move, so the name has to be made unique
    // or the first copy would be lost.
    const auto second = DataFolder::MoveAside(file, "corrupt");
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(std::filesystem::exists(file));
    std::string text;
    std::ifstream(*first) >> text;
    EXPECT_EQ(text, "first");
    std::ifstream(*second) >> text;
    EXPECT_EQ(text, "second");
    // With nothing to move, no path is returned.
    EXPECT_FALSE(DataFolder::MoveAside(temp / "missing", "corrupt"));
}
