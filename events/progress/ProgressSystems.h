#pragma once
// The counters that play feeds at the counted moments: achievements, daily missions and the
// weekly event.
#include "events/progress/AchievementSystem.h"
#include "events/progress/DailyMissionSystem.h"
#include "events/progress/WeeklyEventSystem.h"
