#pragma once
// The week arithmetic of the weekly features, all in UTC: weeks run Monday 00:00 to Monday
// 00:00. A week is told apart from another by the date of its Monday; its number (week 1 is the
// first Monday-to-Sunday week wholly in the year, the days before it belong to the last week of
// the year before) is what the cloud copy and the stored "ThisWeek" keep.
#include <chrono>
#include <string>

#include "services/records/DateTime.h"

namespace Nalvo2::WeekClock {

// The Monday that starts the week holding `time`.
std::chrono::sys_days WeekMonday(DateTime time);
int WeekNumber(DateTime time);
// Seconds from `time` to the next Monday 00:00 (a whole week at Monday 00:00 itself).
int SecondsToNextMonday(DateTime time);
// hours:minutes:seconds, each at least two digits, hours not wrapped at 24; below 0 reads as 0.
std::string GetFormatTimeBySecond(int seconds);

} // namespace Nalvo2::WeekClock
