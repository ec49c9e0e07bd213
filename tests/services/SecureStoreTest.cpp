/*
 * Checks what the secure store leaves on disk and how it reacts to a changed file or another key.
 * Most tests write through a Stores object, close it so that the data is saved, then open the same
 * file again, as a later run would. Two helpers go to the SQLite table directly, past the store,
 * to read the raw rows or to alter one. The last two tests cover where the key comes from: a key
 * file that serves two runs, and a path where none can be kept.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "StoreFixture.h"
#include "engine/log/Debug.h"

using namespace glimmer_test;

namespace {

struct Row {
    std::string key;
    std::string value;
};

std::vector<Row> Rows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    // The cast gives text whatever type the column holds, so one row type serves for numbers and
    // strings alike.
    sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &stmt, nullptr);
    std::vector<Row> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))});
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void SetValue(const std::filesystem::path& file, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?1 WHERE key = ?2", -1, &stmt, nullptr);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not depend
    // on how long the argument lives.
    sqlite3_bind_text(stmt, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    // An UPDATE that matches no row also ends in SQLITE_DONE; only the change count shows that the
    // key was found.
    ASSERT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct SecureStoreTest : ::testing::Test {
    TempDir temp;
    std::filesystem::path file = temp / "prefs.sqlite3";
};

} // namespace

TEST_F(SecureStoreTest, NeitherKeysNorValuesAreReadableInTheFile) {
    {
        Stores stores(file);
        stores.Secure().SetInt("RubyWallet", 987654);
        stores.Secure().SetString("LoginToken", "token-abcdef");
        stores.Close();
    }
    const std::string bytes = FileBytes(file);
    for (const char* secret : {"RubyWallet", "987654", "LoginToken", "token-abcdef"})
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    const auto rows = Rows(file);
    // Exactly the two entries written, so the prefix check below covers the whole table and cannot
    // pass on an empty one.
    ASSERT_EQ(rows.size(), 2u);
    for (const Row& row : rows) EXPECT_TRUE(row.key.starts_with(Root::SecurityPrefs::NAME_PREFIX)) << row.key;
}

TEST_F(SecureStoreTest, EntryEditedInTheFileReadsAsTheDefault) {
    std::string rubyName, lifeName;
    {
        Stores stores(file);
        stores.Secure().SetInt("Ruby", 100);
        stores.Secure().SetInt("Lives", 5);
        stores.Secure().SetString("Name", "Ann");
        // The names in the file are not the plain ones, so they are asked for while the store is
        // open; Close destroys the object that answers.
        rubyName = stores.Security().StoredName("Ruby");
        lifeName = stores.Security().StoredName("Lives");
        stores.Close();
    }
    const auto rows = Rows(file);
    std::map<std::string, std::string> values;
    for (const Row& row : rows) values[row.key] = row.value;

    // A changed character that keeps the text valid base64, and a value copied from another entry.
    std::string edited = values[rubyName];
    // The new character always differs from the old: an 'A' becomes 'B', anything else becomes
    // 'A'.
    edited[20] = edited[20] == 'A' ? 'B' : 'A';
    SetValue(file, rubyName, edited);
    // The map still holds the unedited text, since only the copy was changed. Lives thus receives
    // a value that is valid under Ruby's name, and must be refused because it sits under another.
    SetValue(file, lifeName, values[rubyName]);

    engine::LogCapture log;
    Stores stores(file);
    EXPECT_EQ(stores.Secure().GetInt("Ruby", -7), -7);
    EXPECT_FALSE(stores.Secure().HasKey("Ruby"));
    EXPECT_EQ(stores.Secure().GetInt("Lives", -7), -7);
    // The entry nobody touched still reads, so one bad entry does not spoil the rest.
    EXPECT_EQ(stores.Secure().GetString("Name", ""), "Ann");
    EXPECT_TRUE(log.Contains("failed its check"));
    EXPECT_EQ(log.Count("failed its check"), 2u); // once per entry, however often it is read
}

TEST_F(SecureStoreTest, AnotherKeyReadsNothingAndOverwritesNothing) {
    {
        Stores stores(file, TestKey(1));
        stores.Secure().SetInt("Ruby", 100);
        stores.Close();
    }
    {
        Stores stores(file, TestKey(2));
        EXPECT_EQ(stores.Secure().GetInt("Ruby", 0), 0);
        // Writing under the second key must not land on the first key's entry: the 100 has to be
        // there when the first key returns.
        stores.Secure().SetInt("Ruby", 5);
        stores.Close();
    }
    Stores stores(file, TestKey(1));
    EXPECT_EQ(stores.Secure().GetInt("Ruby", 0), 100);
}

TEST_F(SecureStoreTest, KeyFromTheKeyFileServesTheNextRun) {
    // The folder is new, so the first Load finds no file; the second must come back with the same
    // key or the text would be unreadable.
    const auto keyFile = temp / "prefs.key";
    {
        Stores stores(file, Root::SecureStoreKey::Load(keyFile));
        stores.Secure().SetString("Progress", "{\"BestPassLevel\":4}");
        stores.Close();
    }
    Stores stores(file, Root::SecureStoreKey::Load(keyFile));
    EXPECT_EQ(stores.Secure().GetString("Progress", ""), "{\"BestPassLevel\":4}");
}

TEST_F(SecureStoreTest, NoUsableKeyFileGivesAKeyForThisRunWithALogLine) {
    engine::LogCapture log;
    const auto a = Root::SecureStoreKey::Load(temp / "missing" / "prefs.key");
    const auto b = Root::SecureStoreKey::Load(temp / "missing" / "prefs.key");
    // Two loads give two different keys, so the fallback is not a constant shared by all runs.
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(log.Contains("will not be readable in the next one"));
}
