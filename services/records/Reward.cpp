/*
 * Converts rewards to and from JSON; the weighted kind lets the plain kind handle its part first
 * and then adds the weight.
 */
#include "services/records/Reward.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "services/JsonFields.h"
#include "services/records/WalletMath.h"

namespace Nalvo2 {

void to_json(nlohmann::json& j, const Reward& data) {
    j = nlohmann::json::object();
    j["Type"] = data.Type;
    j["Amount"] = data.Amount;
}

void from_json(const nlohmann::json& j, Reward& data) {
    Root::RequireObject(j, "Reward");
    Root::ReadField(j, "Type", data.Type);
    Root::ReadField(j, "Amount", data.Amount);
    data.Amount = NonNegative(data.Amount, "Reward.Amount");
}

void to_json(nlohmann::json& j, const RewardWithRatio& data) {
    // Has to come before the weight is written, because it replaces `j` with a fresh object. The
    // cast selects the Reward overload; without it the function would call itself.
    to_json(j, static_cast<const Reward&>(data));
    j["Ratio"] = data.Ratio;
}

void from_json(const nlohmann::json& j, RewardWithRatio& data) {
    from_json(j, static_cast<Reward&>(data));
    Root::ReadField(j, "Ratio", data.Ratio);
    // NaN fails every comparison, so `< 0` alone would let it through and spoil the sum in
    // TotalRate.
    if (!std::isfinite(data.Ratio) || data.Ratio < 0) {
        engine::Debug::LogWarning("Stored RewardWithRatio.Ratio is not a weight; read as 0");
        data.Ratio = 0;
    }
}

} // namespace Nalvo2
