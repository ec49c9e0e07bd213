/*
 * Answers the account paths from two SQLite tables: one row per player, keyed by id and marked as
 * Facebook or nickname, and one row per link of a name and app to a user id. The route handlers
 * trim or lower-case input where needed, run a single statement and turn its outcome into true,
 * false or a 500. Much of the rule-keeping sits in the SQL constraints and WHERE clauses, so the
 * schema must exist before requests arrive and must change together with the statements.
 */
#include "server/services/AccountService.h"

#include <nlohmann/json.hpp>

#include "server/http/RouteTable.h"
#include "server/services/ServiceText.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr size_t ID_LENGTH = 128;
constexpr size_t NAME_LENGTH = 64;
constexpr size_t APP_ID_LENGTH = 64;
constexpr size_t COUNTRY_LENGTH = 8;

// Checks the shape only, not whether such a country exists, and expects lower case:
// SubmitCountry's route lower-cases first, so "US" arrives as "us" and passes, while "usa" fails.
bool IsCountryCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

} // namespace

std::string AccountService::CreateSchema() {
    // The primary key compares ids with their case, so the partial index is what makes "Bob" and
    // "bob" clash. It covers nickname rows only, and SQLite's NOCASE folds just the ASCII letters.
    return database_.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS players (
            id TEXT PRIMARY KEY,
            kind TEXT NOT NULL CHECK (kind IN ('facebook', 'nickname')),
            name TEXT NOT NULL DEFAULT '',
            country TEXT NOT NULL DEFAULT '',
            app_id TEXT NOT NULL DEFAULT ''
        );
        CREATE UNIQUE INDEX IF NOT EXISTS players_nickname ON players (id COLLATE NOCASE) WHERE kind = 'nickname';
        CREATE TABLE IF NOT EXISTS facebook_links (
            name TEXT NOT NULL,
            app_id TEXT NOT NULL,
            fb_user_id TEXT NOT NULL,
            PRIMARY KEY (name, app_id)
        );
    )sql");
}

void AccountService::AddRoutes(RouteTable& routes) {
    routes.Post(CHECK_FACEBOOK, {Field("fbId", ID_LENGTH)}, [this](const RouteRequest& request) {
        // A nickname row, or a Facebook row preloaded with an empty name, counts as not found
        // here.
        const SqlRows found = database_.Query(
            "SELECT id, name FROM players WHERE id = ?1 AND kind = 'facebook' AND name <> ''",
            {request.fields.Value("fbId")});
        if (!found.ok) return Reply::Error(500, "storage failed");
        if (found.rows.empty()) return Reply::Bool(false);
        const nlohmann::json info{{"fb_id", found.rows[0][0]}, {"name", found.rows[0][1]}};
        // By default dump throws on text that is not valid UTF-8; the replace handler substitutes
        // such bytes so the stored name can still be sent.
        return Reply::Json(info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });

    routes.Post(SUBMIT_NAME, {Field("fbId", ID_LENGTH), Field("name", NAME_LENGTH), Field("appId", APP_ID_LENGTH)},
                [this](const RouteRequest& request) {
                    return Reply::Bool(SubmitName(Trimmed(request.fields.Value("fbId")),
                                                  Trimmed(request.fields.Value("name")), request.fields.Value("appId")));
                });

    routes.Post(SUBMIT_COUNTRY, {Field("fbId", ID_LENGTH), Field("country", COUNTRY_LENGTH)},
                [this](const RouteRequest& request) {
                    return Reply::Bool(SubmitCountry(request.fields.Value("fbId"),
                                                     LowerAscii(Trimmed(request.fields.Value("country")))));
                });

    routes.Post(SUBMIT_NICK_NAME, {Field("fbId", ID_LENGTH), Field("appId", APP_ID_LENGTH)},
                [this](const RouteRequest& request) {
                    const std::string nickname = Trimmed(request.fields.Value("fbId"));
                    if (nickname.empty()) return Reply::Bool(false);
                    // A plain INSERT with no conflict clause: a taken key has to fail for the
                    // registry to refuse it. The id also clashes with a Facebook account of
                    // exactly the same key.
                    const SqlOutcome stored = database_.Execute(
                        "INSERT INTO players (id, kind, name, app_id) VALUES (?1, 'nickname', ?1, ?2)",
                        {nickname, request.fields.Value("appId")});
                    // Tested before ok, so a taken nickname is answered with false and not as a
                    // storage failure.
                    if (stored.constraintFailed) return Reply::Bool(false);
                    if (!stored.ok) return Reply::Error(500, "storage failed");
                    return Reply::Bool(true);
                });

    // The fbId field carries a leaderboard name here, hence its NAME_LENGTH limit; the user id
    // comes in fbUserId.
    routes.Post(SET_FB_USER_ID,
                {Field("fbId", NAME_LENGTH), Field("appId", APP_ID_LENGTH), Field("fbUserId", ID_LENGTH)},
                [this](const RouteRequest& request) {
                    const std::string name = Trimmed(request.fields.Value("fbId"));
                    const std::string userId = Trimmed(request.fields.Value("fbUserId"));
                    if (name.empty() || userId.empty()) return Reply::Bool(false);
                    // Linking the same name and app again replaces the user id, while the same
                    // name under another app gets a row of its own.
                    const SqlOutcome stored = database_.Execute(
                        "INSERT INTO facebook_links (name, app_id, fb_user_id) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT (name, app_id) DO UPDATE SET fb_user_id = excluded.fb_user_id",
                        {name, request.fields.Value("appId"), userId});
                    if (!stored.ok) return Reply::Error(500, "storage failed");
                    return Reply::Bool(true);
                });
}

bool AccountService::SubmitName(const std::string& id, const std::string& name, const std::string& appId) {
    if (id.empty() || name.empty()) return false;
    // An id registered as a nickname keeps its name: a Facebook login can't take it over.
    const SqlOutcome stored = database_.Execute(
        "INSERT INTO players (id, kind, name, app_id) VALUES (?1, 'facebook', ?2, ?3) "
        "ON CONFLICT (id) DO UPDATE SET name = excluded.name, app_id = excluded.app_id WHERE kind = 'facebook'",
        {id, name, appId});
    // When the existing row is a nickname, the WHERE skips the update and the statement still
    // succeeds, so only the change count tells a refusal from a stored name.
    return stored.ok && stored.changes > 0;
}

// Updates by id whatever the kind, and never creates a player: an unknown id changes no row and
// gives false.
bool AccountService::SubmitCountry(const std::string& id, const std::string& country) {
    if (!IsCountryCode(country)) return false;
    const SqlOutcome stored = database_.Execute("UPDATE players SET country = ?2 WHERE id = ?1", {id, country});
    return stored.ok && stored.changes > 0;
}

// OR REPLACE deletes whichever rows clash, by id or by the nickname index, so preloading the
// nickname "bob" removes a registered "Bob". For a nickname the id is stored as the name and
// account.name is ignored. The country is lower-cased but not checked.
bool AccountService::Preload(const Account& account) {
    const SqlOutcome stored = database_.Execute(
        "INSERT OR REPLACE INTO players (id, kind, name, country, app_id) VALUES (?1, ?2, ?3, ?4, '')",
        {account.id, std::string(account.isNickname ? "nickname" : "facebook"),
         account.isNickname ? account.id : account.name, LowerAscii(account.country)});
    return stored.ok;
}

} // namespace server
