/*
 * Keeps one JSON object per account as text in SQLite and serves it over REST paths. Both routes
 * split the path into decoded keys, then require that the auth token belongs to the account named
 * by the first key. A GET returns the whole record; a PUT loads the record, replaces one item or
 * sub-item in memory and writes the whole text back through Store. SetRecord bypasses paths and
 * tokens and replaces the record at once.
 */
#include "server/services/CloudDatabaseService.h"

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/http/FormFields.h"
#include "server/http/RouteTable.h"
#include "server/services/IdentityService.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr size_t TOKEN_LENGTH = 1024;
constexpr std::string_view SUFFIX = ".json";
constexpr size_t MAX_DEPTH = 3; // the account, an item and a sub-item

Reply DatabaseError(int status, const std::string& message) {
    Reply reply = Reply::Json(nlohmann::json{{"error", message}}.dump());
    reply.status = status;
    return reply;
}

// Runs on decoded text, so an escaped slash (%2F) inside a segment is refused just like any other
// '/' in a key.
bool IsKey(const std::string& key) {
    return !key.empty() && key.size() <= 768 && key.find_first_of("/.#$[]") == std::string::npos;
}

// The decoded segments after "/users/" of "/users/a/b.json"; none when the path is not one.
std::optional<std::vector<std::string>> Segments(const std::string& path) {
    // Needs a path that starts with USERS, which the prefix routes ensure. "/users/a/b.json"
    // becomes "a/b.json", then "a/b", and ends as the keys a and b.
    std::string_view rest = std::string_view(path).substr(std::string_view(CloudDatabaseService::USERS).size());
    if (!rest.ends_with(SUFFIX)) return std::nullopt;
    rest.remove_suffix(SUFFIX.size());
    std::vector<std::string> segments;
    // Each pass takes the text up to the next slash. A doubled or trailing slash yields an empty
    // segment, which IsKey refuses.
    for (;;) {
        const size_t slash = rest.find('/');
        const std::string_view encoded = rest.substr(0, slash);
        std::string error;
        // A path segment keeps '+' as it is; only %XX escapes are decoded.
        if (encoded.find('+') != std::string_view::npos) return std::nullopt;
        // Borrows the form parser for its %XX decoding by making the segment the value of a field
        // k. A literal '+', which form decoding reads as a space, has already been refused above.
        const std::optional<FormFields> decoded = FormFields::Parse("k=" + std::string(encoded), error);
        if (!decoded || !IsKey(decoded->Value("k"))) return std::nullopt;
        segments.push_back(decoded->Value("k"));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (segments.size() > MAX_DEPTH) return std::nullopt;
    return segments;
}

} // namespace

std::string CloudDatabaseService::CreateSchema() {
    return database_.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS cloud_records (
            local_id TEXT PRIMARY KEY,
            record TEXT NOT NULL
        );
    )sql");
}

void CloudDatabaseService::AddRoutes(RouteTable& routes) {
    routes.GetUnder(USERS, {Field("auth", TOKEN_LENGTH)}, [this](const RouteRequest& request) {
        const std::optional<std::vector<std::string>> segments = Segments(request.path);
        // Reads are for the whole account only; a path to a single item is refused.
        if (!segments || segments->size() != 1) return DatabaseError(400, "Invalid path");
        if (identity_.TokenOwner(request.fields.Value("auth")) != segments->front())
            return DatabaseError(401, "Permission denied");
        // An account with no record yet is answered with JSON null, not with an error.
        return Reply::Json(Record(segments->front()).value_or("null"));
    });

    routes.PutUnder(USERS, {Field("auth", TOKEN_LENGTH)}, [this](const RouteRequest& request) {
        const std::optional<std::vector<std::string>> segments = Segments(request.path);
        // At least one key below the account is required, so a PUT can't replace the whole record.
        if (!segments || segments->size() < 2) return DatabaseError(400, "Invalid path");
        const std::string& account = segments->front();
        if (identity_.TokenOwner(request.fields.Value("auth")) != account)
            return DatabaseError(401, "Permission denied");
        // With exceptions turned off, malformed text gives a discarded value to test for. Any
        // valid JSON is accepted, including a bare number or string.
        const nlohmann::json value = nlohmann::json::parse(request.body, nullptr, false);
        if (value.is_discarded()) return DatabaseError(400, "Invalid data; couldn't parse JSON object");

        nlohmann::json record = nlohmann::json::parse(Record(account).value_or("{}"), nullptr, false);
        // Indexing a JSON number, string or array by a text key throws, so anything but an object
        // is replaced by an empty one first.
        if (!record.is_object()) record = nlohmann::json::object();
        // Indexing creates a missing key as null. slot points into record, so record must not be
        // reassigned until the value is written.
        nlohmann::json* slot = &record[(*segments)[1]];
        if (segments->size() == 3) {
            // An item that holds a plain value gives way to an object: writing 1 to a/b in {"a":5}
            // leaves {"a":{"b":1}}.
            if (!slot->is_object()) *slot = nlohmann::json::object();
            slot = &(*slot)[(*segments)[2]];
        }
        *slot = value;
        // The keys come from decoded path bytes and need not be valid UTF-8, on which a default
        // dump would throw.
        if (!Store(account, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
            return DatabaseError(500, "storage failed");
        return Reply::Json(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

std::optional<std::string> CloudDatabaseService::Record(const std::string& account) const {
    const SqlRows found = database_.Query("SELECT record FROM cloud_records WHERE local_id = ?1", {account});
    if (!found.ok || found.rows.empty()) return std::nullopt;
    return found.rows[0][0];
}

// Malformed text parses to a discarded value, which is not an object either, so one test refuses
// both and leaves the stored record untouched.
bool CloudDatabaseService::SetRecord(const std::string& account, const std::string& json) {
    const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    return record.is_object() && Store(account, record.dump());
}

// Writes the first record and later ones with the same statement; the new text replaces the old in
// full, so callers must pass the complete record.
bool CloudDatabaseService::Store(const std::string& account, const std::string& json) {
    return database_
        .Execute("INSERT INTO cloud_records (local_id, record) VALUES (?1, ?2) "
                 "ON CONFLICT (local_id) DO UPDATE SET record = excluded.record",
                 {account, json})
        .ok;
}

} // namespace server
