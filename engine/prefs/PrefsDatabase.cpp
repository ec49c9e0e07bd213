#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>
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

// A path as the path part of a "file:" URI: '%', '?' and '#' would otherwise end or change it.
std::string EscapeUriPath(const std::string& path) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            out += '%';
            out += HEX[static_cast<unsigned char>(c) >> 4];
            out += HEX[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Only a file SQLite itself calls damaged may be moved aside; every other failure (full disk,
// read-only, permissions, locks, I/O) says nothing about the file's content.
PrefsDatabase::Failure Classify(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? PrefsDatabase::Failure::Damaged
                                                                  : PrefsDatabase::Failure::Unavailable;
}

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db && sqlite3_errcode(db) == code) text = sqlite3_errmsg(db);
    return text;
}

// False for a row of an unknown form.
bool ReadValue(sqlite3_stmt* row, PlayerPrefs::Value& out) {
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    switch (kind) {
    case KIND_INT: {
        if (type != SQLITE_INTEGER) return false;
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < INT_MIN || value > INT_MAX) return false;
        out = static_cast<int>(value);
        return true;
    }
    case KIND_FLOAT: {
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            const double value = sqlite3_column_double(row, 2);
            if (std::fabs(value) > std::numeric_limits<float>::max()) return false;
            out = static_cast<float>(value);
            return true;
        }
        if (type != SQLITE_TEXT) return false;
        const std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                               static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        if (text == NAN_TEXT) {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (text == INF_TEXT) {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (text == NEG_INF_TEXT) {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
        return false;
    }
    case KIND_STRING: {
        if (type != SQLITE_TEXT) return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        return true;
    }
    default:
        return false;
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

// What checking and reading a whole database found: its rows, or why they could not be read.
struct Content {
    std::unordered_map<std::string, PlayerPrefs::Value> values;
    bool hasTable = false;
    int storedVersion = 0;
    std::optional<PrefsDatabase::Failure> failure;
    std::string reason;
};

// Everything is checked and read before the first write, so a file that turns out to be
// damaged is moved aside exactly as it was found.
Content ReadContent(sqlite3* db) {
    Content content;
    auto fail = [&content](PrefsDatabase::Failure failure, std::string why) {
        content.values.clear();
        content.failure = failure;
        content.reason = std::move(why);
        return std::move(content);
    };
    auto failed = [&](int code, const std::string& what) { return fail(Classify(code), what + ": " + Describe(db, code)); };
    int code = SQLITE_OK;
    {
        Statement check(db, "PRAGMA quick_check(1)");
        code = check.get() ? sqlite3_step(check.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW) return failed(code, "cannot check the file");
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string(verdict) != "ok")
            return fail(PrefsDatabase::Failure::Damaged, std::string("damaged: ") + (verdict ? verdict : "no verdict"));
    }
    {
        Statement version(db, "PRAGMA user_version");
        code = version.get() ? sqlite3_step(version.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW) return failed(code, "cannot read the schema version");
        content.storedVersion = sqlite3_column_int(version.get(), 0);
        if (content.storedVersion > SCHEMA_VERSION)
            return fail(PrefsDatabase::Failure::Damaged,
                        "written by a newer version (schema " + std::to_string(content.storedVersion) + ")");
    }
    {
        Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        code = table.get() ? sqlite3_step(table.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW && code != SQLITE_DONE) return failed(code, "cannot read the schema");
        content.hasTable = code == SQLITE_ROW;
    }
    if (!content.hasTable) return content;
    Statement rows(db, "SELECT key, kind, value FROM prefs");
    if (!rows.get()) {
        code = sqlite3_errcode(db);
        // A table of that name with other columns: some other program's database.
        if ((code & 0xFF) == SQLITE_ERROR)
            return fail(PrefsDatabase::Failure::Damaged, "unexpected table layout: " + Describe(db, code));
        return failed(code, "cannot read the table");
    }
    int skipped = 0;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
        if (PlayerPrefs::Value value; ReadValue(rows.get(), value))
            content.values.insert_or_assign(std::move(key), std::move(value));
        else
            ++skipped;
    }
    if (code != SQLITE_DONE) return failed(code, "cannot read the table");
    if (skipped > 0)
        Debug::LogWarning("Preference store: " + std::to_string(skipped) +
                          " entries of an unknown form were skipped and kept in the file");
    return content;
}

// When the normal open cannot even read (a full disk refuses the shared-memory index that a WAL
// database needs), the file is read as it stands on disk, without locks or an index. That is
// its whole content only when no write-ahead log is pending; `exact` says so.
Content ReadSnapshot(const std::string& file, bool& exact) {
    std::error_code error;
    const auto walSize = std::filesystem::file_size(file + "-wal", error);
    const bool noPendingLog = error ? !std::filesystem::exists(file + "-wal", error) : walSize == 0;
    Content content;
    sqlite3* db = nullptr;
    const std::string uri = "file:" + EscapeUriPath(file) + "?immutable=1";
    const int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) {
        content = ReadContent(db);
    } else {
        content.failure = PrefsDatabase::Failure::Unavailable;
        content.reason = Describe(db, code);
    }
    sqlite3_close_v2(db);
    exact = !content.failure && noPendingLog;
    return content;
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
    const bool inMemory = file == ":memory:";
    auto unusable = [&result](Failure failure, std::string why) {
        result.failure = failure;
        result.reason = std::move(why);
        return std::move(result);
    };
    auto failed = [&](int failedCode, const std::string& what) {
        return unusable(Classify(failedCode), what + ": " + Describe(db, failedCode));
    };

    Content content;
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        content = ReadContent(db);
    } else {
        content.failure = Classify(code);
        content.reason = "cannot open: " + Describe(db, code);
    }
    if (content.failure) {
        if (*content.failure == Failure::Damaged || inMemory) return unusable(*content.failure, content.reason);
        // Not readable the normal way, but maybe as it stands on disk: the game then plays on
        // from that, and saves may go to the file later only when that was the whole of it.
        bool exact = false;
        Content snapshot = ReadSnapshot(file, exact);
        if (!snapshot.failure) result.values = std::move(snapshot.values);
        result.read = exact;
        return unusable(Failure::Unavailable, content.reason);
    }
    result.values = std::move(content.values);
    // From here on the content is known: a failure leaves the values for the caller to play on.
    result.read = true;

    // A write-protected file opens read-only without an error; saves to it would fail.
    if (sqlite3_db_readonly(db, "main") == 1) return unusable(Failure::Unavailable, "the file is read-only");
    // A new file holds nothing to lose: it is laid out (journal mode, table) without waiting for
    // the disk, and every commit from the first save on is synced.
    bool fresh = false;
    {
        Statement pages(db, "PRAGMA page_count");
        fresh = pages.get() && sqlite3_step(pages.get()) == SQLITE_ROW && sqlite3_column_int64(pages.get(), 0) == 0;
    }
    if (fresh) {
        code = sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failed(code, "cannot set the sync mode");
    }
    {
        Statement journal(db, "PRAGMA journal_mode=WAL");
        code = journal.get() ? sqlite3_step(journal.get()) : sqlite3_errcode(db);
        if (code != SQLITE_ROW) return failed(code, "cannot set the journal mode");
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
        if (!inMemory && (!mode || std::string(mode) != "wal"))
            Debug::LogWarning(std::string("Preference store: WAL journal not available, using ") + (mode ? mode : "?"));
    }
    if (!content.hasTable || content.storedVersion != SCHEMA_VERSION) {
        // One transaction: a new file costs one commit's syncs, not one per statement.
        code = sqlite3_exec(db,
                            "BEGIN IMMEDIATE;"
                            "CREATE TABLE IF NOT EXISTS prefs ("
                            " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                            "PRAGMA user_version=1;"
                            "COMMIT;",
                            nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed(code, "cannot create the table");
        }
    }
    // FULL makes each committed save survive a power cut, not only a crash of the program.
    code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failed(code, "cannot set the sync mode");
    if (std::string error = database->Prepare(); !error.empty()) return unusable(Failure::Unavailable, error);
    result.database = std::move(database);
    return result;
}

std::string PrefsDatabase::CopyInto(const std::string& target) {
    Statement copy(db_, "VACUUM INTO ?1");
    if (!copy.get()) return "cannot copy: " + Error();
    sqlite3_bind_text64(copy.get(), 1, target.data(), target.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(copy.get()) != SQLITE_DONE) return "cannot copy: " + Error();
    return {};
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
