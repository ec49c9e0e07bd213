#pragma once
// What the game grants: a kind and an amount, and for weighted draws the entry's weight.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Nalvo2 {

enum class RewardType : std::int32_t { Ruby = 0, Lightning = 1, Undo = 2, AddBall = 3, Lives = 4, SpinTicket = 5 };

struct Reward {
    RewardType Type = RewardType::Ruby;
    std::int32_t Amount = 0;

    bool operator==(const Reward&) const = default;
};

struct RewardWithRatio : Reward {
    // The weight in a weighted draw; weights need not add up to 100.
    float Ratio = 0.0f;

    bool operator==(const RewardWithRatio&) const = default;
};

// Amounts and weights are checked on reading: a negative one reads as 0, with a log line.
void to_json(nlohmann::json& j, const Reward& data);
void from_json(const nlohmann::json& j, Reward& data);
void to_json(nlohmann::json& j, const RewardWithRatio& data);
void from_json(const nlohmann::json& j, RewardWithRatio& data);

} // namespace Nalvo2
