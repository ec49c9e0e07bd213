// The week arithmetic: week numbers by the first-full-week rule, seconds to the next Monday,
// week identity across years, and the countdown text.
#include <gtest/gtest.h>

#include "events/weekly/WeekClock.h"

using namespace Nalvo2;

namespace {

// Checks the week arithmetic on fixed UTC times, with no scene, server or device clock. Tables of
// times feed the week number and the seconds to Monday, and plain tests cover week identity and
// the countdown text. Times are written as ISO strings and go through one parsing helper.
DateTime At(const char* iso) {
    auto time = ParseDateTime(iso);
    // An ASSERT cannot be used in a function that returns a value, so a bad string fails the test
    // here and the default time keeps the return valid.
    EXPECT_TRUE(time) << iso;
    return time.value_or(DateTime{});
}

struct WeekCase {
    const char* time;
    int week;
};

class WeekNumbers : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekNumbers, FollowTheFirstFullWeekFromMonday) {
    EXPECT_EQ(WeekClock::WeekNumber(At(GetParam().time)), GetParam().week);
}

// Week 1 starts at the year's first Monday and earlier days belong to the old year: 2 January 2025
// is still week 53, because the first Monday is the 6th.
INSTANTIATE_TEST_SUITE_P(Dates, WeekNumbers,
                         ::testing::Values(WeekCase{"2024-01-01T00:00:00Z", 1}, WeekCase{"2024-12-30T12:00:00Z", 53},
                                           WeekCase{"2025-01-02T08:00:00Z", 53}, WeekCase{"2025-01-06T00:00:00Z", 1},
                                           WeekCase{"2023-01-01T23:59:59Z", 52}, WeekCase{"2024-01-07T23:59:59Z", 1},
                                           WeekCase{"2024-01-08T00:00:00Z", 2}));

struct SecondsCase {
    const char* time;
    int seconds;
};

class SecondsToMonday : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsToMonday, CountToTheNextMondayMidnight) {
    EXPECT_EQ(WeekClock::SecondsToNextMonday(At(GetParam().time)), GetParam().seconds);
}

// Monday midnight gives a whole week of 7 * 86400 = 604800 and not 0, while the last tenth of a
// second on Sunday is cut to 0.
INSTANTIATE_TEST_SUITE_P(Times, SecondsToMonday,
                         ::testing::Values(SecondsCase{"2024-03-10T23:00:00Z", 3600},      // Sunday
                                           SecondsCase{"2024-03-11T00:00:00Z", 604800},    // Monday
                                           SecondsCase{"2024-03-16T00:00:00Z", 2 * 86400}, // Saturday
                                           SecondsCase{"2024-03-10T23:59:59.9Z", 0}));     // truncated

TEST(WeekIdentity, TheSameNumberInALaterYearIsAnotherWeek) {
    const DateTime week10 = At("2024-03-04T10:00:00Z");
    const DateTime week10NextYear = At("2025-03-10T10:00:00Z");
    // Both dates must share the number 10 first, or the different Mondays below would prove
    // nothing.
    ASSERT_EQ(WeekClock::WeekNumber(week10), 10);
    ASSERT_EQ(WeekClock::WeekNumber(week10NextYear), 10);
    EXPECT_NE(WeekClock::WeekMonday(week10), WeekClock::WeekMonday(week10NextYear));
    EXPECT_EQ(WeekClock::WeekMonday(week10), WeekClock::WeekMonday(At("2024-03-10T23:59:59Z")));
    // A week that spans the new year is one week: Monday 30 December to Sunday 5 January.
    EXPECT_EQ(WeekClock::WeekMonday(At("2024-12-30T00:00:00Z")), WeekClock::WeekMonday(At("2025-01-05T20:00:00Z")));
}

// Hours run past 24, as 604800 / 3600 = 168 shows, and a negative time is shown as zero.
TEST(CountdownText, HoursAreNotWrappedAndEveryPartHasTwoDigits) {
    EXPECT_EQ(WeekClock::GetFormatTimeBySecond(90061), "25:01:01");
    EXPECT_EQ(WeekClock::GetFormatTimeBySecond(59), "00:00:59");
    EXPECT_EQ(WeekClock::GetFormatTimeBySecond(604800), "168:00:00");
    EXPECT_EQ(WeekClock::GetFormatTimeBySecond(-5), "00:00:00");
}

} // namespace
