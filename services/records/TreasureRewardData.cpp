/*
 * Draws a reward from a weighted table and remembers it. The weights are laid end to end from 0 to
 * TotalRate, RandomReward draws a point on that line and PickIndex finds the stretch that holds
 * it. GetCurrentReward draws only when no pick is held, so repeated calls agree until RandomReward
 * runs again or the pick is cleared.
 */
#include "services/records/TreasureRewardData.h"

#include <cmath>
#include <limits>
#include <random>

#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Nalvo2 {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

float TreasureRewardData::TotalRate() const {
    if (Rewards.empty()) return 100.0f;
    float total = 0;
    for (const RewardWithRatio& reward : Rewards) total += reward.Ratio;
    return total;
}

std::size_t TreasureRewardData::PickIndex(float r) const {
    const float total = TotalRate();
    float low = 0;
    // With weights 50, 30 and 20, r = 60 misses [0, 50) and falls in [50, 80), giving index 1; r =
    // 100 equals the total and gives 2.
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        const float high = low + Rewards[i].Ratio;
        if (low <= r && r < high) return i;
        if (r >= total) return Rewards.size() - 1;
        low = high;
    }
    // Reached for an empty table or a negative `r`.
    return 0;
}

void TreasureRewardData::RandomReward() {
    if (Rewards.empty()) {
        engine::Debug::LogError("TreasureRewardData: no rewards to draw from");
        return;
    }
    const float total = TotalRate();
    // The upper end is included, as the walk expects a draw that can reach the total.
    std::uniform_real_distribution<float> draw(0.0f, std::nextafter(total, std::numeric_limits<float>::infinity()));
    // Rounding inside the distribution can return the upper bound itself, which lies one float
    // above the total.
    const float r = std::min(draw(Generator()), total);
    m_CurrentReward = Rewards[PickIndex(r)];
}

std::optional<RewardWithRatio> TreasureRewardData::GetCurrentReward() {
    if (!m_CurrentReward) RandomReward();
    return m_CurrentReward;
}

void to_json(nlohmann::json& j, const TreasureRewardData& data) {
    j = nlohmann::json::object();
    j["Rewards"] = data.Rewards;
}

void from_json(const nlohmann::json& j, TreasureRewardData& data) {
    Root::RequireObject(j, "TreasureRewardData");
    Root::ReadField(j, "Rewards", data.Rewards);
}

} // namespace Nalvo2
