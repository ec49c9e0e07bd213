/*
 * Records purchases and match profits as rows in two SQLite tables. Each handler first turns the
 * text fields into numbers and refuses the request if one does not convert, then stamps the row
 * with the clock's time and inserts it. Stored turns the outcome into the reply, so nothing is
 * written for a refused request, and each accepted one adds a new row, repeats included.
 */
#include "server/services/AnalyticService.h"

#include "server/http/RouteTable.h"
#include "server/services/ServiceText.h"
#include "server/services/TimeService.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr size_t ID_LENGTH = 128;
constexpr size_t NUMBER_LENGTH = 32;

// Shared by both handlers so that a failed insert becomes a 500 and is not mistaken for a plain
// "false" answer.
Reply Stored(const SqlOutcome& outcome) {
    return outcome.ok ? Reply::Bool(true) : Reply::Error(500, "storage failed");
}

} // namespace

std::string AnalyticService::CreateSchema() {
    // Tables that already exist are left as they are, so a column added here does not reach an
    // existing data file. The inserts omit id because SQLite assigns an INTEGER PRIMARY KEY
    // itself.
    return database_.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS iap_purchases (
            id INTEGER PRIMARY KEY,
            received_at INTEGER NOT NULL,
            app_id TEXT NOT NULL,
            user_id TEXT,
            ruby INTEGER NOT NULL,
            product_id TEXT NOT NULL,
            product_name TEXT NOT NULL,
            price REAL NOT NULL
        );
        CREATE TABLE IF NOT EXISTS pvp_profits (
            id INTEGER PRIMARY KEY,
            received_at INTEGER NOT NULL,
            app_id TEXT NOT NULL,
            user_id TEXT,
            ruby INTEGER NOT NULL,
            profit INTEGER NOT NULL,
            is_bot INTEGER NOT NULL
        );
    )sql");
}

void AnalyticService::AddRoutes(RouteTable& routes) {
    routes.Post(SAVE_USER_IAP,
                {Field("appId", 64), OptionalField("userId", ID_LENGTH), Field("ruby", NUMBER_LENGTH),
                 Field("productId", 128), Field("productName", 128), Field("price", NUMBER_LENGTH)},
                [this](const RouteRequest& request) {
                    const FormFields& f = request.fields;
                    const auto ruby = WholeInteger(f.Value("ruby"));
                    const auto price = WholeNumber(f.Value("price"));
                    if (!ruby || !price) return Reply::Error(400, "ruby and price must be numbers");
                    // An absent userId is stored as NULL, while one sent empty is stored as empty
                    // text, so the two stay distinguishable. user_id is the one column here that
                    // allows NULL.
                    const SqlValue user = f.Has("userId") ? SqlValue(f.Value("userId")) : SqlValue(nullptr);
                    // Values bind by position, ?1 being the arrival time, so the column list and
                    // the value list must be reordered together.
                    return Stored(database_.Execute(
                        "INSERT INTO iap_purchases (received_at, app_id, user_id, ruby, product_id, product_name, price) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                        {clock_.NowUnixSeconds(), f.Value("appId"), user, *ruby, f.Value("productId"),
                         f.Value("productName"), *price}));
                });

    routes.Post(SAVE_PVP_PROFIT,
                {Field("appId", 64), OptionalField("userId", ID_LENGTH), Field("ruby", NUMBER_LENGTH),
                 Field("profit", NUMBER_LENGTH), Field("isBot", 8)},
                [this](const RouteRequest& request) {
                    const FormFields& f = request.fields;
                    const auto ruby = WholeInteger(f.Value("ruby"));
                    const auto profit = WholeInteger(f.Value("profit"));
                    const std::string isBot = f.Value("isBot");
                    if (!ruby || !profit) return Reply::Error(400, "ruby and profit must be integers");
                    // The match is exact in letter case: "true" is refused with 400. Without this
                    // test, anything other than "True" would be stored as not a bot.
                    if (isBot != "True" && isBot != "False") return Reply::Error(400, "isBot must be True or False");
                    const SqlValue user = f.Has("userId") ? SqlValue(f.Value("userId")) : SqlValue(nullptr);
                    // The flag goes in as an integer, 1 for "True" and 0 for "False", to suit the
                    // is_bot column.
                    return Stored(database_.Execute(
                        "INSERT INTO pvp_profits (received_at, app_id, user_id, ruby, profit, is_bot) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                        {clock_.NowUnixSeconds(), f.Value("appId"), user, *ruby, *profit,
                         int64_t{isBot == "True" ? 1 : 0}}));
                });
}

} // namespace server
