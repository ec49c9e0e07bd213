#pragma once
// The 21 achievements in their fixed order: the order of the store keys, the rows and the
// cloud arrays.
#include <array>
#include <vector>

#include "events/progress/AchievementConfig.h"

namespace Nalvo2 {

enum class Achievement : int {
    Clear_level_mode_count,
    Clear_level_n,
    Collect_ball,
    Collect_ruby,
    Collect_star,
    Destroy_brick_100_balls,
    Destroy_brick_classic,
    Destroy_brick_level,
    Destroy_brick_rapid,
    Get_daily_reward,
    Open_level_chest,
    Open_star_chest,
    Play_100_balls,
    Play_classic,
    Play_Pvp,
    Play_rapid,
    Spin_count,
    Use_lightning,
    Use_more_ball,
    Use_undo,
    Win_Pvp,
    Count
};

constexpr int ACHIEVEMENT_COUNT = static_cast<int>(Achievement::Count);

// The field name of each achievement, in order.
const char* AchievementName(Achievement achievement);

struct AchievementData {
    // Each config named after its achievement, with the default rule until assets set one.
    AchievementData();
    std::array<AchievementConfig, ACHIEVEMENT_COUNT> configs;

    AchievementConfig& operator[](Achievement a) { return configs[static_cast<size_t>(a)]; }
    const AchievementConfig& operator[](Achievement a) const { return configs[static_cast<size_t>(a)]; }
};

} // namespace Nalvo2
