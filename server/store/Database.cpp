#include "server/store/Database.h"

#include <sqlite3.h>

namespace server {
namespace {

// Finalises on every path out of a call.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

int Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const int slot = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(values[i])) rc = sqlite3_bind_null(statement, slot);
        else if (const auto* n = std::get_if<int64_t>(&values[i])) rc = sqlite3_bind_int64(statement, slot, *n);
        else if (const auto* d = std::get_if<double>(&values[i])) rc = sqlite3_bind_double(statement, slot, *d);
        else {
            const std::string& text = std::get<std::string>(values[i]);
            rc = sqlite3_bind_text(statement, slot, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

} // namespace

std::unique_ptr<Database> Database::Open(const std::string& file, std::string& error) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    std::unique_ptr<Database> database(new Database(db));
    // Reading the schema is the first thing that fails on a file that is not a database. The
    // switch to the WAL journal (which writes only a new file) is not waited on: a new file holds
    // nothing yet.
    error = database->ExecuteScript(
        "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; SELECT count(*) FROM sqlite_master;");
    if (!error.empty()) return nullptr;
    return database;
}

Database::~Database() { sqlite3_close(db_); }

std::string Database::ExecuteScript(std::string_view sql) {
    std::lock_guard lock(mutex_);
    char* message = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    std::string error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return error;
}

SqlOutcome Database::Execute(std::string_view sql, const std::vector<SqlValue>& values) {
    std::lock_guard lock(mutex_);
    SqlOutcome outcome;
    Statement statement;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement.handle, nullptr);
    if (rc == SQLITE_OK) rc = Bind(statement.handle, values);
    if (rc == SQLITE_OK) {
        do rc = sqlite3_step(statement.handle);
        while (rc == SQLITE_ROW);
    }
    outcome.ok = rc == SQLITE_DONE;
    if (!outcome.ok) {
        outcome.constraintFailed = (sqlite3_extended_errcode(db_) & 0xff) == SQLITE_CONSTRAINT;
        outcome.error = sqlite3_errmsg(db_);
    } else {
        outcome.changes = sqlite3_changes(db_);
    }
    return outcome;
}

SqlRows Database::Query(std::string_view sql, const std::vector<SqlValue>& values) {
    std::lock_guard lock(mutex_);
    SqlRows result;
    Statement statement;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement.handle, nullptr);
    if (rc == SQLITE_OK) rc = Bind(statement.handle, values);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement.handle);
        if (rc != SQLITE_ROW) break;
        SqlRow row;
        const int columns = sqlite3_column_count(statement.handle);
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, c));
            row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement.handle, c)))
                                  : std::string());
        }
        result.rows.push_back(std::move(row));
    }
    result.ok = rc == SQLITE_DONE;
    if (!result.ok) result.error = sqlite3_errmsg(db_);
    return result;
}

} // namespace server
