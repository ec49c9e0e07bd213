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
    enum class Failure { None, Busy, Unusable };

    struct Opened {
        std::unique_ptr<PrefsDatabase> database;
        std::unordered_map<std::string, PlayerPrefs::Value> values;
        Failure failure = Failure::None;
        std::string reason;
    };

    // Opens, checks and reads the whole database; ":memory:" for a private in-memory one.
    static Opened Open(const std::string& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Empty text on success, else what went wrong; on failure nothing of this save is kept.
    std::string Write(const std::unordered_map<std::string, PlayerPrefs::Value>& values,
                      const std::unordered_set<std::string>& changed, bool clearFirst);

private:
    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    std::string Prepare();
    std::string Error() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

} // namespace engine
