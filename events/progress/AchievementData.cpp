/*
 * Supplies the achievement names and gives the default configs their names. The table is matched
 * to the enum by position alone, so an insertion or reordering must be made in both.
 */
#include "events/progress/AchievementData.h"

namespace Nalvo2 {

const char* AchievementName(Achievement achievement) {
    static constexpr std::array<const char*, ACHIEVEMENT_COUNT> names{
        "Clear_level_mode_count", "Clear_level_n",      "Collect_ball",     "Collect_ruby",
        "Collect_star",           "Destroy_brick_100_balls", "Destroy_brick_classic", "Destroy_brick_level",
        "Destroy_brick_rapid",    "Get_daily_reward",   "Open_level_chest", "Open_star_chest",
        "Play_100_balls",         "Play_classic",       "Play_Pvp",         "Play_rapid",
        "Spin_count",             "Use_lightning",      "Use_more_ball",    "Use_undo",
        "Win_Pvp"};
    // Values outside the list, Count among them, give an empty string instead of reading past the
    // table.
    const int i = static_cast<int>(achievement);
    return i >= 0 && i < ACHIEVEMENT_COUNT ? names[static_cast<size_t>(i)] : "";
}

AchievementData::AchievementData() {
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) configs[static_cast<size_t>(i)].name = AchievementName(Achievement(i));
}

} // namespace Nalvo2
