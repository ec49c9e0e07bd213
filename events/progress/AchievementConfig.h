#pragma once
// One endless stepped achievement: the condition and reward of each step (the listed first
// steps, then a fixed increase per step), and an optional largest condition past which the
// achievement is completed.
#include <string>
#include <vector>

#include "services/records/Reward.h"

namespace Nalvo2 {

struct AchievementConfig {
    std::string name; // the achievement's field name, as the rows and logs show it
    bool IsActive = true;
    std::string Detail;                // "*" becomes the progress run
    std::vector<int> ConditionStarts{1}; // at least one entry
    int ConditionStep = 0;
    int MaxCondition = -1; // above 0: the largest condition that still counts
    Nalvo2::RewardType RewardType = Nalvo2::RewardType::Ruby;
    std::vector<int> RewardStarts{1}; // at least one entry
    int RewardStep = 0;
    int RewardMax = 0; // above 0 caps the amount

    int GetStepCondition(int step) const;
    Reward GetReward(int step) const;
    bool IsCompleted(int step, int value) const { return value >= GetStepCondition(step); }
    // The step's condition lies past MaxCondition: nothing more to reach.
    bool IsFinished(int step) const { return MaxCondition > 0 && MaxCondition < GetStepCondition(step); }
};

} // namespace Nalvo2
