/*
 * Splits seconds into clock parts and prints each with at least two digits: 3725 becomes 1, 2 and
 * 5, or "01:02:05".
 */
#include "services/clock/TimeModule.h"

#include <cstdio>

namespace Root {

void TimeModule::SetTotalSeconds(int s) {
    totalSeconds = s;
    hours = s / 3600;
    minutes = (s % 3600) / 60;
    seconds = s % 60;
}

std::string TimeModule::GetTimeString(bool withSpace) const {
    const char* split = withSpace ? " : " : ":";
    char text[64];
    std::snprintf(text, sizeof text, "%02d%s%02d%s%02d", hours, split, minutes, split, seconds);
    return text;
}

} // namespace Root
