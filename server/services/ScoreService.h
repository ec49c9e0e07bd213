#pragma once
// Scores per board and table, and the weekly star tournament. Form POSTs:
//   /score/submit_score        fbId, appId, boardId, score, isRequireName, key, tableScoreName
//                              (optional): keeps the player's best; "success" once stored
//   /score/get_score           fbId, appId, boardId, tableScoreName (optional): the player's row
//                              {board_id, fb_id, name, score, rank, country, vip_level, fb}, or
//                              null when the player has none
//   /score/get_star_tour_info  eventId, fbId (optional): {state, timeLeft, dayStart,
//                              isFirstStarTour}
// The weekly tables run by the server's clock in UTC weeks from Monday 00:00: "score_week" is
// this week's, "score_week_old" last week's. The tournament runs (state 0) until Sunday 23:00
// and shows its results (state 1) in the last hour; timeLeft counts to the state's end, dayStart
// is the day number (days since 1970-01-01) of the tournament's Monday, and isFirstStarTour says
// the player had no weekly score last week.
#include <cstdint>
#include <string>

namespace server {

class Database;
class RouteTable;
class TimeService;

class ScoreService {
public:
    static constexpr const char* SUBMIT_SCORE = "/score/submit_score";
    static constexpr const char* GET_SCORE = "/score/get_score";
    static constexpr const char* GET_STAR_TOUR_INFO = "/score/get_star_tour_info";
    static constexpr const char* WEEK_TABLE = "score_week";
    static constexpr const char* OLD_WEEK_TABLE = "score_week_old";
    static constexpr int64_t RESULTS_SECONDS = 3600;

    ScoreService(Database& database, const TimeService& clock) : database_(database), clock_(clock) {}

    std::string CreateSchema();
    void AddRoutes(RouteTable& routes);

    // The day number of the Monday that starts the week holding `unixSeconds`.
    static int64_t WeekMondayDay(int64_t unixSeconds);

private:
    // The rows of `table` are kept per week when it is a weekly table; "" for the others.
    std::string Period(const std::string& table) const;

    Database& database_;
    const TimeService& clock_;
};

} // namespace server
