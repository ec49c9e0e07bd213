#pragma once
// One mission of the daily or weekly sets: the counter goal, its reward and its row text.
// A weekly mission is known by its asset name, which also names its saved keys.
#include <string>

#include "services/records/Reward.h"

namespace Nalvo2 {

struct MissionConfig {
    std::string name; // the asset name: "<name>_Value" and "<name>_Claim" in the store
    std::string KeyName;
    bool IsVipMission = false;
    bool IsBoolean = false;
    int MaxValue = 0;
    Nalvo2::Reward Reward;
    std::string Description;
};

} // namespace Nalvo2
