/*
 * Works out week starts, week numbers and countdown texts from UTC times, finding Mondays by
 * weekday subtraction, which gives 0 to 6 days whichever day comes first.
 */
#include "events/weekly/WeekClock.h"

#include <cstdio>

namespace Nalvo2::WeekClock {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

sys_days Day(DateTime time) { return std::chrono::floor<days>(time); }

// The first Monday on or after 1 January of `year`.
sys_days FirstMonday(std::chrono::year year) {
    const sys_days first{year / std::chrono::January / 1};
    // For 1 January 2025, a Wednesday, Monday minus Wednesday is 5 days, giving 6 January.
    return first + (std::chrono::Monday - std::chrono::weekday{first});
}

} // namespace

sys_days WeekMonday(DateTime time) {
    const sys_days day = Day(time);
    return day - (std::chrono::weekday{day} - std::chrono::Monday);
}

int WeekNumber(DateTime time) {
    const sys_days day = Day(time);
    const std::chrono::year year = std::chrono::year_month_day{day}.year();
    sys_days start = FirstMonday(year);
    // 5 January 2025 precedes that year's first Monday, so it counts from 1 January 2024: 370 days
    // / 7 = 52, plus 1 is week 53.
    if (day < start) start = FirstMonday(year - std::chrono::years{1});
    return static_cast<int>((day - start).count() / 7) + 1;
}

int SecondsToNextMonday(DateTime time) {
    const sys_days next = WeekMonday(time) + days{7};
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(next - time).count());
}

std::string GetFormatTimeBySecond(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

} // namespace Nalvo2::WeekClock
