#include "events/progress/AchievementConfig.h"

#include <algorithm>
#include <limits>

namespace Nalvo2 {
namespace {

// starts[s] for the listed steps, then the last listed one plus `step` per further step; held
// at the int range so a very high step never wraps to a small condition.
int Stepped(const std::vector<int>& starts, int step, int s) {
    if (starts.empty()) return 0;
    s = std::max(s, 0);
    const int n = static_cast<int>(starts.size());
    if (s < n) return starts[static_cast<size_t>(s)];
    const long long value = starts.back() + static_cast<long long>(step) * (s - n + 1);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int AchievementConfig::GetStepCondition(int step) const { return Stepped(ConditionStarts, ConditionStep, step); }

Reward AchievementConfig::GetReward(int step) const {
    int amount = Stepped(RewardStarts, RewardStep, step);
    if (RewardMax > 0) amount = std::min(amount, RewardMax);
    return Reward{RewardType, amount};
}

} // namespace Nalvo2
