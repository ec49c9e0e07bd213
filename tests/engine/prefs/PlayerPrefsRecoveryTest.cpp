/*
 * Checks what opening a store does when its path holds something it cannot use. Damaged, newer or
 * wrongly shaped files are moved aside and an empty store takes their place, unknown rows are
 * skipped, and a directory or a missing folder leads to a store in memory. Each test prepares the
 * path with raw bytes, SQL or the file system first, because Open is where the state is judged,
 * and then checks both the store and the log.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncation matters when the new bytes are fewer than the old, as no tail of the earlier file may
// remain.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// SQLite's -wal and -shm companions are left out, so that one file moved aside counts as one copy
// even if they moved with it.
std::vector<std::filesystem::path> AsideCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-") &&
            !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
            found.push_back(entry.path());
    return found;
}

// 500 values of 100 characters make some 50,000 bytes, well above the three pages the scrambling
// case asks for. The store closes on return, before the caller touches the file.
void SaveSample(const std::filesystem::path& file) {
    auto prefs = PlayerPrefs::Open(file);
    for (int i = 0; i < 500; ++i) prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
    prefs->Save();
}

// sqlite3_open creates a file that is missing, which the case with the wrong table shape relies
// on.
void Sql(const std::filesystem::path& file, const char* statement) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, statement, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Each damage function gets a path in an empty folder, so it has to create the file as well as
// spoil it.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
};

} // namespace

TEST(PlayerPrefsRecoveryTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const DamageCase cases[] = {
        {"text file", [](const auto& f) { WriteBytes(f, std::string(3000, 'x')); }},
        {"header then noise",
         [](const auto& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(8192, '\x5a')); }},
        {"scrambled table pages",
         [](const auto& f) {
             SaveSample(f);
             std::string bytes = ReadBytes(f);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // The first 4096 bytes, with SQLite's header, stay whole, so the file still looks
             // like a database at first. From there each seventh byte changes to the low byte of i
             // * 31: offset 4096 gets 0, offset 4103 gets 217.
             for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
             WriteBytes(f, bytes);
         }},
        {"written by a newer version",
         [](const auto& f) {
             SaveSample(f);
             // The tables stay sound. SQLite keeps user_version for the application's use, so only
             // the store itself can object to this number.
             Sql(f, "PRAGMA user_version=9");
         }},
        {"wrong table shape",
         [](const auto& f) {
             // To SQLite this is a valid database; the table has the right name, and only a look
             // at its columns shows that it is foreign.
             Sql(f, "CREATE TABLE prefs (a INTEGER); INSERT INTO prefs VALUES (1);");
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        glimmer_test::TempDir temp;
        const auto file = temp / "prefs.sqlite3";
        c.damage(file);
        // Must be read before Open, which moves the file away.
        const std::string damaged = ReadBytes(file);

        LogCapture log;
        auto prefs = PlayerPrefs::Open(file);
        EXPECT_TRUE(prefs->IsPersistent());
        EXPECT_EQ(prefs->Count(), 0u);
        // Two of the cases stored key1 before the damage, so the default shows that no old value
        // came through.
        EXPECT_EQ(prefs->GetInt("key1", 42), 42);
        EXPECT_TRUE(log.Contains("moved aside to"));

        const auto copies = AsideCopies(temp.Path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadBytes(copies[0]) == damaged) << "the moved-aside copy differs from the file as found";

        prefs->SetInt("fresh", 1);
        ASSERT_TRUE(prefs->Save());
        prefs.reset();
        EXPECT_EQ(PlayerPrefs::Open(file)->GetInt("fresh"), 1);
    }
}

TEST(PlayerPrefsRecoveryTest, UnknownRowsAreSkippedAndKept) {
    glimmer_test::TempDir temp;
    const auto file = temp / "prefs.sqlite3";
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetInt("good", 1);
        prefs->Save();
    }
    // 99999999999 does not fit a 32-bit int, and the first row has its own odd form. Both are
    // counted in the log line, while the good row still loads.
    Sql(file, "INSERT INTO prefs VALUES ('odd', 7, 'x'); INSERT INTO prefs VALUES ('big', 0, 99999999999);");
    LogCapture log;
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_EQ(prefs->GetInt("good"), 1);
    EXPECT_FALSE(prefs->HasKey("odd"));
    EXPECT_FALSE(prefs->HasKey("big"));
    EXPECT_TRUE(log.Contains("2 entries of an unknown form"));
    // Rows of an unknown form are not treated as damage: the file stays in place.
    EXPECT_TRUE(AsideCopies(temp.Path()).empty());
}

TEST(PlayerPrefsRecoveryTest, PathThatIsNotAFileIsLeftAloneAndTheStoreLivesInMemory) {
    glimmer_test::TempDir temp;
    const auto file = temp / "prefs.sqlite3";
    // A directory under the file's name makes the path exist without being a database that can be
    // opened.
    std::filesystem::create_directory(file);
    LogCapture log;
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_FALSE(prefs->IsPersistent());
    EXPECT_TRUE(log.Contains("in memory only"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    prefs->SetInt("a", 1);
    EXPECT_EQ(prefs->GetInt("a"), 1);
}

TEST(PlayerPrefsRecoveryTest, MissingFolderGivesAMemoryStoreWithALogLine) {
    glimmer_test::TempDir temp;
    LogCapture log;
    // The parent folder is missing too, and Open does not make up for that; it falls back to
    // memory.
    auto prefs = PlayerPrefs::Open(temp / "no-such-folder" / "prefs.sqlite3");
    EXPECT_FALSE(prefs->IsPersistent());
    EXPECT_TRUE(log.Contains("cannot be created"));
}
