#pragma once
// The authored weekly sets ("Config/WeeklySets"): each set names its missions by slot, with the
// asset name that keys their saved values, the goal, the reward and the row text, and lists its
// milestone gifts. A mission with an unknown slot, a non-positive goal or a missing name is left
// out with a problem, so a set never counts a mission it cannot show.
#include <string>
#include <vector>

#include "events/progress/WeeklyMissionConfig.h"

namespace Nalvo2 {

class WeeklySetAsset {
public:
    static constexpr const char* PATH = "Config/WeeklySets";

    // The sets in authored order; none (with a problem) when the asset is missing or unreadable.
    static std::vector<WeeklyMissionConfig> Load(const std::string& path, std::vector<std::string>& problems);
    // The slot of that name ("ClearLevelMode"), or Count when there is none.
    static WeeklyMission SlotByName(const std::string& name);
};

} // namespace Nalvo2
