#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"

namespace engine {
namespace {

enum Kind : int { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 2000;

// Non-finite floats have no REAL form in SQLite (NaN reads back as NULL), so they are kept as text.
constexpr const char* NAN_TEXT = "NaN";
constexpr const char* INF_TEXT = "Infinity";
constexpr const char* NEG_INF_TEXT = "-Infinity";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool IsBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db && sqlite3_errcode(db) == code) text = sqlite3_errmsg(db);
    return text;
}

std::optional<PlayerPrefs::Value> ReadValue(sqlite3_stmt* row) {
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    switch (kind) {
    case KIND_INT: {
        if (type != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return PlayerPrefs::Value(static_cast<int>(value));
    }
    case KIND_FLOAT: {
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            const double value = sqlite3_column_double(row, 2);
            if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
            return PlayerPrefs::Value(static_cast<float>(value));
        }
        if (type != SQLITE_TEXT) return std::nullopt;
        const std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                               static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        if (text == NAN_TEXT) return PlayerPrefs::Value(std::numeric_limits<float>::quiet_NaN());
        if (text == INF_TEXT) return PlayerPrefs::Value(std::numeric_limits<float>::infinity());
        if (text == NEG_INF_TEXT) return PlayerPrefs::Value(-std::numeric_limits<float>::infinity());
        return std::nullopt;
    }
    case KIND_STRING: {
        if (type != SQLITE_TEXT) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return PlayerPrefs::Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
    default:
        return std::nullopt;
    }
}

int BindValue(sqlite3_stmt* stmt, const PlayerPrefs::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, 2, KIND_INT);
        return sqlite3_bind_int(stmt, 3, *i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, KIND_FLOAT);
        if (std::isfinite(*f)) return sqlite3_bind_double(stmt, 3, *f);
        const char* text = std::isnan(*f) ? NAN_TEXT : *f > 0 ? INF_TEXT : NEG_INF_TEXT;
        return sqlite3_bind_text(stmt, 3, text, -1, SQLITE_STATIC);
    }
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, KIND_STRING);
    return sqlite3_bind_text64(stmt, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

PrefsDatabase::~PrefsDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close_v2(db_);
}

std::string PrefsDatabase::Error() const { return sqlite3_errmsg(db_); }

PrefsDatabase::Opened PrefsDatabase::Open(const std::string& file) {
    Opened result;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(db));
    auto fail = [&](int failedCode, std::string what) {
        result.failure = IsBusy(failedCode) ? Failure::Busy : Failure::Unusable;
        result.reason = std::move(what) + ": " + Describe(db, failedCode);
        result.values.clear();
        return std::move(result);
    };
    if (code != SQLITE_OK) return fail(code, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // A write-protected file opens read-only without an error; it could never be saved to.
    if (sqlite3_db_readonly(db, "main") == 1) {
        result.failure = Failure::Unusable;
        result.reason = "the file is read-only";
        return result;
    }

    // Everything is checked and read before the first write, so a file that turns out to be
    // unusable is moved aside exactly as it was found.
    {
        Statement check(db, "PRAGMA quick_check(1)");
        code = check.get() ? sqlite3_step(check.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW) return fail(code, "cannot check the file");
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string(verdict) != "ok") {
            result.failure = Failure::Unusable;
            result.reason = std::string("damaged: ") + (verdict ? verdict : "no verdict");
            return result;
        }
    }
    int storedVersion = 0;
    {
        Statement version(db, "PRAGMA user_version");
        code = version.get() ? sqlite3_step(version.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW) return fail(code, "cannot read the schema version");
        storedVersion = sqlite3_column_int(version.get(), 0);
        if (storedVersion > SCHEMA_VERSION) {
            result.failure = Failure::Unusable;
            result.reason = "written by a newer version (schema " + std::to_string(storedVersion) + ")";
            return result;
        }
    }
    bool hasTable = false;
    {
        Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        code = table.get() ? sqlite3_step(table.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW && code != SQLITE_DONE) return fail(code, "cannot read the schema");
        hasTable = code == SQLITE_ROW;
    }
    if (hasTable) {
        Statement rows(db, "SELECT key, kind, value FROM prefs");
        if (!rows.get()) return fail(sqlite3_errcode(db), "unexpected table layout");
        int skipped = 0;
        while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
                ++skipped;
                continue;
            }
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0)),
                            static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
            if (auto value = ReadValue(rows.get()))
                result.values.insert_or_assign(std::move(key), std::move(*value));
            else
                ++skipped;
        }
        if (code != SQLITE_DONE) return fail(code, "cannot read the table");
        if (skipped > 0)
            Debug::LogWarning("Preference store: " + std::to_string(skipped) +
                              " entries of an unknown form were skipped and kept in the file");
    }

    const bool inMemory = file == ":memory:";
    {
        Statement journal(db, "PRAGMA journal_mode=WAL");
        code = journal.get() ? sqlite3_step(journal.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW) return fail(code, "cannot set the journal mode");
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
        if (!inMemory && (!mode || std::string(mode) != "wal"))
            Debug::LogWarning(std::string("Preference store: WAL journal not available, using ") + (mode ? mode : "?"));
    }
    // FULL makes each committed save survive a power cut, not only a crash of the program.
    code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, "cannot set the sync mode");
    if (!hasTable || storedVersion != SCHEMA_VERSION) {
        code = sqlite3_exec(db,
                            "CREATE TABLE IF NOT EXISTS prefs ("
                            " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                            "PRAGMA user_version=1;",
                            nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code, "cannot create the table");
    }
    if (std::string error = database->Prepare(); !error.empty()) {
        result.failure = Failure::Unusable;
        result.reason = error;
        return result;
    }
    result.database = std::move(database);
    return result;
}

std::string PrefsDatabase::Prepare() {
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert_,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) != SQLITE_OK)
        return "cannot prepare statements: " + Error();
    return {};
}

std::string PrefsDatabase::Write(const std::unordered_map<std::string, PlayerPrefs::Value>& values,
                                 const std::unordered_set<std::string>& changed, bool clearFirst) {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return "cannot begin: " + Error();
    auto abandon = [this](std::string what) {
        what += ": " + Error();
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return what;
    };
    if (clearFirst && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return abandon("cannot clear");
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        sqlite3_stmt* stmt = found == values.end() ? erase_ : upsert_;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        int code = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (code == SQLITE_OK && found != values.end()) code = BindValue(stmt, found->second);
        if (code == SQLITE_OK) code = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (code != SQLITE_DONE) return abandon("cannot write \"" + key + "\"");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return abandon("cannot commit");
    return {};
}

} // namespace engine
