#pragma once
// The stand-in's SQLite database: a file, so accounts and records survive restarts, or
// ":memory:" for tests. Every value is bound as a parameter, never written into the SQL.
// Safe to call from any thread: each call holds the connection alone.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;
using SqlRow = std::vector<std::string>;

struct SqlRows {
    bool ok = false;
    std::vector<SqlRow> rows;
    std::string error;
};

struct SqlOutcome {
    bool ok = false;
    bool constraintFailed = false; // a UNIQUE or PRIMARY KEY rule refused the change
    int changes = 0;               // rows inserted, updated or deleted
    std::string error;
};

class Database {
public:
    // Opens (creating when missing) the file; none with the reason in `error` when it can't be
    // opened or is not a database.
    static std::unique_ptr<Database> Open(const std::string& file, std::string& error);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements without parameters (schema set-up); empty text or what went wrong.
    std::string ExecuteScript(std::string_view sql);
    SqlOutcome Execute(std::string_view sql, const std::vector<SqlValue>& values = {});
    // Every row of the result, each column as text (NULL as empty text).
    SqlRows Query(std::string_view sql, const std::vector<SqlValue>& values = {});

private:
    explicit Database(sqlite3* db) : db_(db) {}

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

} // namespace server
