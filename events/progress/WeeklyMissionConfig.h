#pragma once
// One authored weekly set: up to 33 missions in fixed slots and the milestone gifts. The slots
// are listed in the order the set's missions are shown, counted and sent to the cloud; an
// empty slot is not in this set.
#include <array>
#include <optional>
#include <vector>

#include "events/progress/MissionConfig.h"

namespace Nalvo2 {

enum class WeeklyMission : int {
    OpenLBWorld100ball,
    ClearLevelMode,
    DestroyNormalBrick_1,
    DestroyNormalBrick_2,
    DestroyNormalBrick_3,
    DestroyExplosionBrick,
    DestroyStaticBrick,
    ClaimDailyReward,
    CollectAddballItemClassic,
    ReachTargetScore100Balls,
    Reach3StarLevel,
    OpenBallTabInShop,
    WatchVideoInShop,
    UseAddballSkill,
    UseUndoSkill,
    UseLightningSkill,
    Play100balls,
    Clear100balls,
    PlayClassic,
    PassTurnClassic_1,
    PassTurnClassic_2,
    OpenLBWorldClassic,
    OpenLBWorldLevel,
    ClaimLevelReward,
    CollectAddballItem_1,
    CollectAddballItem_2,
    UseContinue,
    ClaimLevelChest,
    ClaimStarChest,
    PlayPvp_1,
    PlayPvp_2,
    DestroyBrickPvp,
    WinPvp,
    Count
};

struct WeeklyTargetConfig {
    int Target = 0; // claimed missions that unlock the gift
    std::vector<Reward> Rewards;
};

class WeeklyMissionConfig {
public:
    static constexpr int SLOT_COUNT = static_cast<int>(WeeklyMission::Count);

    std::vector<WeeklyTargetConfig> Targets;

    WeeklyMissionConfig() = default;
    // A copy builds its own list: the cached one points into the original's slots.
    WeeklyMissionConfig(const WeeklyMissionConfig& other) : Targets(other.Targets), m_Slots(other.m_Slots) {}
    WeeklyMissionConfig& operator=(const WeeklyMissionConfig& other) {
        Targets = other.Targets;
        m_Slots = other.m_Slots;
        m_ListMission.clear();
        return *this;
    }

    void Set(WeeklyMission slot, MissionConfig mission);
    // The mission in `slot`, or none when this set leaves it empty.
    const MissionConfig* Get(WeeklyMission slot) const;
    // The set's missions in slot order, built on first use and kept.
    const std::vector<const MissionConfig*>& ListMission() const;
    void ClearListMission() const { m_ListMission.clear(); }

private:
    std::array<std::optional<MissionConfig>, SLOT_COUNT> m_Slots;
    mutable std::vector<const MissionConfig*> m_ListMission;
};

} // namespace Nalvo2
