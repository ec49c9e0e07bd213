#pragma once
// A table of weighted rewards (the level-clear video reward) and its current pick.
#include <optional>
#include <vector>

#include "services/records/Reward.h"

namespace Nalvo2 {

class TreasureRewardData {
public:
    std::vector<RewardWithRatio> Rewards;
    std::optional<RewardWithRatio> m_CurrentReward;

    // The sum of the weights; 100 for an empty table.
    float TotalRate() const;
    // Draws a new current pick with a uniform draw in [0, TotalRate], both ends included.
    // An empty table has nothing to pick: the current pick stays none, with a log line.
    void RandomReward();
    // The current pick, drawing one first when there is none; none only for an empty table.
    std::optional<RewardWithRatio> GetCurrentReward();

    // The entry that draw `r` picks: the first whose [low, high) holds r, the last when r has
    // reached the total, else entry 0. Only meaningful for a table with entries.
    std::size_t PickIndex(float r) const;
};

// Only the authored table travels as JSON; the current pick is state of the run.
void to_json(nlohmann::json& j, const TreasureRewardData& data);
void from_json(const nlohmann::json& j, TreasureRewardData& data);

} // namespace Nalvo2
