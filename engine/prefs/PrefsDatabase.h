#pragma once
// The SQLite side of the preference store: one table of (key, kind, value) rows, WAL journal,
// every value bound as a parameter, every save one transaction.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/prefs/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
public:
    // Damaged: not a database, or one that fails its check or is not ours; it may be moved
    // aside. Unavailable: the file may be healthy but cannot be used now (full disk, read-only,
    // permissions, locked, an I/O error); it must be left as it is.
    enum class Failure { None, Damaged, Unavailable };

    struct Opened {
        std::unique_ptr<PrefsDatabase> database; // set when the file can be written
        std::unordered_map<std::string, PlayerPrefs::Value> values;
        bool read = false; // the values are the file's whole content
        Failure failure = Failure::None;
        std::string reason;
    };

    // Opens, checks and reads the whole database, then makes it ready for writing; ":memory:"
    // for a private in-memory one. A file that reads but cannot be written comes back with its
    // values, `read` set and no database.
    static Opened Open(const std::string& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Empty text on success, else what went wrong; on failure nothing of this save is kept.
    std::string Write(const std::unordered_map<std::string, PlayerPrefs::Value>& values,
                      const std::unordered_set<std::string>& changed, bool clearFirst);

    // A consistent copy of the file as last saved, written to `target` (which must be missing or
    // empty). Empty text on success, else what went wrong.
    std::string CopyInto(const std::string& target);

private:
    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    std::string Prepare();
    std::string Error() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

} // namespace engine
