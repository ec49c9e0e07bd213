/*
 * Fills and reads the fixed mission slots and builds the slot-order list on demand; an empty list
 * doubles as "not built yet", so a set without missions is simply scanned again on each call.
 */
#include "events/progress/WeeklyMissionConfig.h"

namespace Nalvo2 {

void WeeklyMissionConfig::Set(WeeklyMission slot, MissionConfig mission) {
    m_Slots[static_cast<size_t>(slot)] = std::move(mission);
    m_ListMission.clear(); // the cached list pointed into the old slots
}

const MissionConfig* WeeklyMissionConfig::Get(WeeklyMission slot) const {
    const auto& mission = m_Slots[static_cast<size_t>(slot)];
    return mission ? &*mission : nullptr;
}

const std::vector<const MissionConfig*>& WeeklyMissionConfig::ListMission() const {
    if (m_ListMission.empty())
        for (const auto& mission : m_Slots)
            if (mission) m_ListMission.push_back(&*mission);
    return m_ListMission;
}

} // namespace Nalvo2
