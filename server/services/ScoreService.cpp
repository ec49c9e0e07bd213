#include "server/services/ScoreService.h"

#include <nlohmann/json.hpp>

#include "server/http/RouteTable.h"
#include "server/services/ServiceText.h"
#include "server/services/TimeService.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr size_t ID_LENGTH = 128;
constexpr size_t NAME_LENGTH = 64;
constexpr size_t NUMBER_LENGTH = 16;
constexpr int64_t DAY = 86400;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

Reply JsonReply(const nlohmann::json& value) {
    return Reply::Json(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace

int64_t ScoreService::WeekMondayDay(int64_t unixSeconds) {
    const int64_t day = FloorDiv(unixSeconds, DAY);
    // 1970-01-01 was a Thursday: days since a Monday are (day + 3) mod 7.
    return day - ((day % 7 + 7 + 3) % 7);
}

std::string ScoreService::Period(const std::string& table) const {
    const int64_t monday = WeekMondayDay(clock_.NowUnixSeconds());
    if (table == WEEK_TABLE) return std::to_string(monday);
    if (table == OLD_WEEK_TABLE) return std::to_string(monday - 7);
    return "";
}

std::string ScoreService::CreateSchema() {
    return database_.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS scores (
            app_id TEXT NOT NULL,
            board_id TEXT NOT NULL,
            table_name TEXT NOT NULL,
            period TEXT NOT NULL,
            fb_id TEXT NOT NULL,
            score INTEGER NOT NULL,
            PRIMARY KEY (app_id, board_id, table_name, period, fb_id)
        );
    )sql");
}

void ScoreService::AddRoutes(RouteTable& routes) {
    routes.Post(SUBMIT_SCORE,
                {Field("fbId", ID_LENGTH), Field("appId", NAME_LENGTH), Field("boardId", NAME_LENGTH),
                 Field("score", NUMBER_LENGTH), OptionalField("isRequireName", 8), OptionalField("tableScoreName", NAME_LENGTH),
                 Field("key", 64)},
                [this](const RouteRequest& request) {
                    const FormFields& f = request.fields;
                    const auto score = WholeInteger(f.Value("score"));
                    if (!score || *score < INT32_MIN || *score > INT32_MAX)
                        return Reply::Error(400, "score must be a 32-bit integer");
                    // A weekly table of last week takes no more scores.
                    const std::string table = f.Value("tableScoreName");
                    if (table == OLD_WEEK_TABLE) return Reply::Error(400, "last week's table is closed");
                    const SqlOutcome stored = database_.Execute(
                        "INSERT INTO scores (app_id, board_id, table_name, period, fb_id, score) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                        "ON CONFLICT (app_id, board_id, table_name, period, fb_id) "
                        "DO UPDATE SET score = max(score, excluded.score)",
                        {f.Value("appId"), f.Value("boardId"), table, Period(table), f.Value("fbId"), *score});
                    return stored.ok ? Reply::Text("success") : Reply::Error(500, "storage failed");
                });

    routes.Post(GET_SCORE,
                {Field("fbId", ID_LENGTH), Field("appId", NAME_LENGTH), Field("boardId", NAME_LENGTH),
                 OptionalField("tableScoreName", NAME_LENGTH)},
                [this](const RouteRequest& request) {
                    const FormFields& f = request.fields;
                    const std::string table = f.Value("tableScoreName");
                    // Last week's table is this table's rows of the week before.
                    const std::string stored = table == OLD_WEEK_TABLE ? std::string(WEEK_TABLE) : table;
                    const std::vector<SqlValue> own{f.Value("appId"), f.Value("boardId"), stored, Period(table),
                                                    f.Value("fbId")};
                    const SqlRows found = database_.Query(
                        "SELECT s.score, "
                        "  (SELECT count(*) FROM scores o WHERE o.app_id = s.app_id AND o.board_id = s.board_id "
                        "   AND o.table_name = s.table_name AND o.period = s.period AND o.score > s.score) + 1, "
                        "  coalesce(p.name, ''), coalesce(p.country, '') "
                        "FROM scores s LEFT JOIN players p ON p.id = s.fb_id "
                        "WHERE s.app_id = ?1 AND s.board_id = ?2 AND s.table_name = ?3 AND s.period = ?4 AND s.fb_id = ?5",
                        own);
                    if (!found.ok) return Reply::Error(500, "storage failed");
                    if (found.rows.empty()) return Reply::Json("null");
                    const SqlRow& row = found.rows[0];
                    return JsonReply({{"board_id", f.Value("boardId")},
                                      {"fb_id", f.Value("fbId")},
                                      {"name", row[2]},
                                      {"score", std::stoll(row[0])},
                                      {"rank", std::stoll(row[1])},
                                      {"country", row[3]},
                                      {"vip_level", 0},
                                      {"fb", ""}});
                });

    routes.Post(GET_STAR_TOUR_INFO, {Field("eventId", NUMBER_LENGTH), OptionalField("fbId", ID_LENGTH)},
                [this](const RouteRequest& request) {
                    const FormFields& f = request.fields;
                    if (!WholeInteger(f.Value("eventId"))) return Reply::Error(400, "eventId must be an integer");
                    const int64_t now = clock_.NowUnixSeconds();
                    const int64_t monday = WeekMondayDay(now);
                    const int64_t nextMonday = (monday + 7) * DAY;
                    const bool results = now >= nextMonday - RESULTS_SECONDS;
                    bool first = true;
                    if (f.Has("fbId")) {
                        const SqlRows last = database_.Query(
                            "SELECT 1 FROM scores WHERE table_name = ?1 AND period = ?2 AND fb_id = ?3 LIMIT 1",
                            {std::string(WEEK_TABLE), std::to_string(monday - 7), f.Value("fbId")});
                        if (!last.ok) return Reply::Error(500, "storage failed");
                        first = last.rows.empty();
                    }
                    return JsonReply({{"state", results ? 1 : 0},
                                      {"timeLeft", results ? nextMonday - now : nextMonday - RESULTS_SECONDS - now},
                                      {"dayStart", monday},
                                      {"isFirstStarTour", first}});
                });
}

} // namespace server
