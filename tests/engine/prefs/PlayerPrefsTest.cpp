/*
 * Checks the everyday contract of the preference store: typed reads with defaults, changes held in
 * memory until Save, and exact values after reopening. Where a file is involved, one store usually
 * writes and is closed by leaving its scope, then a second store on the same path reads, so the
 * values must come from disk. One test instead counts commits through a separate SQLite
 * connection.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The framework makes a new fixture for each test, so each has its own folder and no file carries
// over. temp comes first because file is built from it.
struct PlayerPrefsTest : ::testing::Test {
    glimmer_test::TempDir temp;
    std::filesystem::path file = temp / "prefs.sqlite3";
};

} // namespace

TEST_F(PlayerPrefsTest, ValuesReadBackByTypeAndOtherTypesReadAsDefault) {
    auto prefs = PlayerPrefs::OpenInMemory();
    prefs->SetInt("i", -7);
    prefs->SetFloat("f", 2.5f);
    prefs->SetString("s", "text");
    EXPECT_EQ(prefs->GetInt("i"), -7);
    EXPECT_EQ(prefs->GetFloat("f"), 2.5f);
    EXPECT_EQ(prefs->GetString("s"), "text");
    // Types are not converted: the integer -7 asked for as a float gives the default 9, not -7.0.
    EXPECT_EQ(prefs->GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(prefs->GetString("i", "d"), "d");
    EXPECT_EQ(prefs->GetInt("s", 4), 4);
    EXPECT_EQ(prefs->GetInt("missing", 3), 3);
    EXPECT_TRUE(prefs->HasKey("s"));
    EXPECT_FALSE(prefs->HasKey("missing"));
    // A key holds one value of one type, so the string replaces the integer and GetInt falls back
    // to 1.
    prefs->SetString("i", "now text");
    EXPECT_EQ(prefs->GetInt("i", 1), 1);
    EXPECT_EQ(prefs->GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveReopeningExactly) {
    // Quotes and SQL text would break a statement put together from strings. The non-ASCII key and
    // the empty one have to work like the others.
    const std::string awkwardKeys[] = {"plain", "it's", "\"quoted\"", "'; DROP TABLE prefs; --", "ключ", ""};
    // The length is given because a string made from the literal alone would end at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    {
        auto prefs = PlayerPrefs::Open(file);
        ASSERT_TRUE(prefs->IsPersistent());
        int n = 0;
        for (const auto& key : awkwardKeys) prefs->SetInt(key, ++n);
        prefs->SetInt("min", std::numeric_limits<int>::min());
        prefs->SetInt("max", std::numeric_limits<int>::max());
        prefs->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs->SetFloat("third", 1.0f / 3.0f);
        // SQLite turns a NaN bound as a floating-point value into NULL, so this value does not
        // survive plain storage as a number.
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->SetFloat("inf", -std::numeric_limits<float>::infinity());
        prefs->SetString("nul", withNul);
        prefs->SetString("json", R"({"Ruby":100,"Name":"O'Brien"})");
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = PlayerPrefs::Open(file);
    int n = 0;
    // The numbers follow the array's order, so two keys that were mixed up on the way would show:
    // "plain" is 1 and the empty key is 6.
    for (const auto& key : awkwardKeys) EXPECT_EQ(prefs->GetInt(key), ++n) << key;
    EXPECT_EQ(prefs->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs->GetFloat("third"), 1.0f / 3.0f);
    // NaN is not equal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_EQ(prefs->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs->GetString("nul"), withNul);
    EXPECT_EQ(prefs->GetString("json"), R"({"Ruby":100,"Name":"O'Brien"})");
    // Six awkward keys and eight named ones make 14; a key lost or merged with another would lower
    // the count.
    EXPECT_EQ(prefs->Count(), std::size(awkwardKeys) + 8);
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnlyAtSave) {
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetInt("kept", 1);
        prefs->SetInt("gone", 2);
        prefs->Save();
        // This change and the deletion after it come after the Save, and closing the store does
        // not save them, so the next store still finds "gone" and no "unsaved".
        prefs->SetInt("unsaved", 3);
        prefs->DeleteKey("gone");
    }
    {
        auto prefs = PlayerPrefs::Open(file);
        EXPECT_EQ(prefs->GetInt("kept"), 1);
        EXPECT_EQ(prefs->GetInt("gone"), 2);
        EXPECT_FALSE(prefs->HasKey("unsaved"));
        prefs->DeleteKey("gone");
        prefs->Save();
    }
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_FALSE(prefs->HasKey("gone"));
    EXPECT_TRUE(prefs->HasKey("kept"));
}

TEST_F(PlayerPrefsTest, DeleteAllThenNewValuesIsOneSave) {
    {
        auto prefs = PlayerPrefs::Open(file);
        for (int i = 0; i < 10; ++i) prefs->SetInt(std::to_string(i) + "k", i);
        prefs->Save();
        // Reads see the deletion at once, though the file still holds the ten rows. The one Save
        // below carries both the clearing and the new value, which leaves a single entry.
        prefs->DeleteAll();
        EXPECT_EQ(prefs->Count(), 0u);
        EXPECT_FALSE(prefs->HasKey("1k"));
        prefs->SetInt("after", 5);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_EQ(prefs->Count(), 1u);
    EXPECT_EQ(prefs->GetInt("after"), 5);
}

TEST_F(PlayerPrefsTest, InMemoryStoreSavesButKeepsNothing) {
    auto prefs = PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(prefs->IsPersistent());
    prefs->SetInt("a", 1);
    // Save reports success although there is no file behind the store, so callers need no special
    // case for memory.
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(prefs->GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::OpenInMemory()->Count(), 0u);
}

TEST_F(PlayerPrefsTest, TheFileAndItsJournalsAreOwnerOnly) {
    // The mask keeps only the read, write and execute bits, so set-id or sticky bits do not affect
    // the comparison.
    auto modeOf = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    using std::filesystem::perms;
    const perms ownerOnly = perms::owner_read | perms::owner_write;
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetInt("a", 1);
        ASSERT_TRUE(prefs->Save());
        EXPECT_EQ(modeOf(file), ownerOnly);
        // Checked while the store is open, because SQLite normally removes the -wal file when the
        // last connection closes. It can hold the same values as the main file, so it needs the
        // same mode.
        EXPECT_EQ(modeOf(file.string() + "-wal"), ownerOnly);
    }
    // A file an earlier version left readable by everyone.
    std::filesystem::permissions(file, ownerOnly | perms::group_read | perms::others_read);
    // Opening narrows the mode from 0644 back to 0600 without losing the contents.
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_EQ(modeOf(file), ownerOnly);
    EXPECT_EQ(prefs->GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, SettingTheValueAKeyHoldsWritesNothing) {
    auto prefs = PlayerPrefs::Open(file);
    prefs->SetInt("i", 3);
    prefs->SetString("s", "text");
    ASSERT_TRUE(prefs->Save());
    sqlite3* watcher = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &watcher), SQLITE_OK);
    auto commitsSeen = [watcher] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(watcher, "PRAGMA data_version", -1, &stmt, nullptr);
        sqlite3_step(stmt);
        const int version = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return version;
    };
    const int before = commitsSeen();
    prefs->SetInt("i", 3);
    prefs->SetString("s", "text");
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(commitsSeen(), before);
    // A real change must move the number; this proves that the watcher notices commits and that
    // the equality above means something.
    prefs->SetInt("i", 4);
    EXPECT_TRUE(prefs->Save());
    EXPECT_NE(commitsSeen(), before);
    sqlite3_close(watcher);
}
