// Scores and the weekly star tournament over real HTTP: the best score kept per board and table,
// weekly tables that turn over on Monday 00:00 UTC, and the tournament's state by the clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/services/ScoreService.h"
#include "tests/server/StandInFixture.h"

using glimmer_test::Answer;

namespace {

// Falls exactly 19786 whole days after the epoch, so the day arithmetic in the tournament test has
// no remainder.
constexpr int64_t MONDAY_2024_03_04 = 1709510400; // 00:00 UTC
constexpr int64_t HOUR = 3600, DAY = 86400;

class ScoreRoutes : public glimmer_test::StandInFixture {
protected:
    // An empty table leaves tableScoreName out of the form altogether, which is how the tests
    // reach the default table.
    Answer Submit(const std::string& id, int score, const std::string& table = "") {
        engine::WebForm form{{"fbId", id}, {"appId", "g"}, {"boardId", "starWeek"}, {"score", std::to_string(score)},
                             {"isRequireName", "true"}};
        if (!table.empty()) form.AddField("tableScoreName", table);
        form.AddField("key", "0123456789abcdef0123456789abcdef");
        return Post(server::ScoreService::SUBMIT_SCORE, form);
    }
    // Parsing is told not to throw, so a broken body fails the caller's comparison instead of
    // ending the test with an exception. An id without a row comes back as JSON null.
    nlohmann::json Own(const std::string& id, const std::string& table = "") {
        engine::WebForm form{{"fbId", id}, {"appId", "g"}, {"boardId", "starWeek"}};
        if (!table.empty()) form.AddField("tableScoreName", table);
        const Answer answer = Post(server::ScoreService::GET_SCORE, form);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return nlohmann::json::parse(answer.body, nullptr, false);
    }
    // Without an id the form has no fbId, and the tournament is asked about for nobody in
    // particular.
    nlohmann::json StarTour(const std::string& id = "") {
        engine::WebForm form{{"eventId", "0"}};
        if (!id.empty()) form.AddField("fbId", id);
        const Answer answer = Post(server::ScoreService::GET_STAR_TOUR_INFO, form);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return nlohmann::json::parse(answer.body, nullptr, false);
    }
};

TEST_F(ScoreRoutes, TheBestScoreIsKeptAndRankedPerTable) {
    standIn->SetClock(MONDAY_2024_03_04 + HOUR);
    EXPECT_EQ(Own("ann"), nullptr) << "no row yet";
    EXPECT_EQ(Submit("ann", 30, "score_week").body, "success");
    // A lower score is still answered with success, but the 30 stays; bo's 50 then pushes ann to
    // rank 2.
    EXPECT_EQ(Submit("ann", 20, "score_week").body, "success");
    EXPECT_EQ(Submit("bo", 50, "score_week").body, "success");
    EXPECT_EQ(Submit("ann", 7).body, "success");
    const nlohmann::json week = Own("ann", "score_week");
    EXPECT_EQ(week["fb_id"], "ann");
    EXPECT_EQ(week["score"], 30);
    EXPECT_EQ(week["rank"], 2);
    EXPECT_EQ(Own("ann")["score"], 7) << "the default table is another table";
    // Last week's table can be read but takes no submissions.
    EXPECT_EQ(Submit("ann", 1, "score_week_old").status, 400);
    // 3000000000 is above the 32-bit maximum of 2147483647, 12abc has a tail after its digits, and
    // the last has no digits at all.
    for (const char* bad : {"3000000000", "12abc", ""})
        EXPECT_EQ(Post(server::ScoreService::SUBMIT_SCORE,
                       {{"fbId", "a"}, {"appId", "g"}, {"boardId", "b"}, {"score", bad}, {"key", "k"}})
                      .status,
                  400)
            << bad;
}

TEST_F(ScoreRoutes, TheWeeklyTableTurnsOverOnMonday) {
    standIn->SetClock(MONDAY_2024_03_04 + 6 * DAY + 22 * HOUR); // Sunday 22:00
    Submit("ann", 30, "score_week");
    // The very first second of the new week: the row saved two hours earlier is gone from
    // score_week and reads under score_week_old.
    standIn->SetClock(MONDAY_2024_03_04 + 7 * DAY);
    EXPECT_EQ(Own("ann", "score_week"), nullptr);
    EXPECT_EQ(Own("ann", "score_week_old")["score"], 30);
}

struct TourCase {
    int64_t offset; // from Monday 00:00
    int state;
    int64_t timeLeft;
};

TEST_F(ScoreRoutes, TheTournamentRunsUntilSundayElevenAndThenShowsItsResults) {
    // State 0 counts down to Sunday 23:00, so Monday 00:00 has 167 hours left. State 1 counts down
    // the last hour to Monday, ending at 1 second, and then the next week starts again at 167
    // hours.
    const std::vector<TourCase> cases{{0, 0, 7 * DAY - HOUR},
                                      {6 * DAY + 22 * HOUR, 0, HOUR},
                                      {6 * DAY + 23 * HOUR, 1, HOUR},
                                      {7 * DAY - 1, 1, 1},
                                      {7 * DAY, 0, 7 * DAY - HOUR}};
    for (const TourCase& c : cases) {
        SCOPED_TRACE(c.offset);
        standIn->SetClock(MONDAY_2024_03_04 + c.offset);
        const nlohmann::json info = StarTour();
        EXPECT_EQ(info["state"], c.state);
        EXPECT_EQ(info["timeLeft"], c.timeLeft);
        // The division drops the part of a week: 7 * DAY - 1 still gives day 19786, while 7 * DAY
        // gives 19793.
        EXPECT_EQ(info["dayStart"], (MONDAY_2024_03_04 + (c.offset / (7 * DAY)) * 7 * DAY) / DAY);
        EXPECT_EQ(info["isFirstStarTour"], true);
    }
}

TEST_F(ScoreRoutes, APlayerWithAScoreLastWeekIsNotNew) {
    standIn->SetClock(MONDAY_2024_03_04 + DAY);
    Submit("ann", 4, "score_week");
    // One week later the Tuesday score lies in last week's table, which is what makes ann a
    // returning player; bo has no score there.
    standIn->SetClock(MONDAY_2024_03_04 + 7 * DAY + DAY);
    EXPECT_EQ(StarTour("ann")["isFirstStarTour"], false);
    EXPECT_EQ(StarTour("bo")["isFirstStarTour"], true);
    EXPECT_EQ(Post(server::ScoreService::GET_STAR_TOUR_INFO, {{"eventId", "x"}}).status, 400);
}

} // namespace
