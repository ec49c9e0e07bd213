#pragma once
// The cloud database stand-in: one JSON record per account, read whole and written an item at a
// time, as the realtime database's REST interface does.
//   GET /users/{id}.json?auth=T             → the record, or null
//   PUT /users/{id}/{item}.json?auth=T      → the item set to the body (a number, a quoted string
//   PUT /users/{id}/{item}/{sub}.json?auth=T   or any JSON), answered with what was stored
// Every path segment is percent-decoded and must be a database key (not empty, none of
// "/ . # $ [ ]"). The token must belong to the account of the path (401 otherwise, also once
// expired); a body that is not JSON is a 400. Records are kept as JSON text in SQLite.
#include <optional>
#include <string>

namespace server {

class Database;
class IdentityService;
class RouteTable;

class CloudDatabaseService {
public:
    static constexpr const char* USERS = "/users/";

    CloudDatabaseService(Database& database, const IdentityService& identity)
        : database_(database), identity_(identity) {}

    std::string CreateSchema();
    void AddRoutes(RouteTable& routes);

    // The account's record as JSON text; none when it has none.
    std::optional<std::string> Record(const std::string& account) const;
    // Replaces the account's record (JSON text); false when it is not a JSON object or can't be stored.
    bool SetRecord(const std::string& account, const std::string& json);

private:
    bool Store(const std::string& account, const std::string& json);

    Database& database_;
    const IdentityService& identity_;
};

} // namespace server
