#pragma once
// The player's progress on one level: playable or not, and the best stars earned (0 to 3,
// 0 = never won).
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Nalvo2 {

struct LevelState {
    static constexpr std::int32_t MAX_STAR = 3;

    bool IsUnlock = false;
    std::int32_t Star = 0;

    bool operator==(const LevelState&) const = default;
};

void to_json(nlohmann::json& j, const LevelState& data);
// Stars outside 0..3 read as the nearest of them, with a log line.
void from_json(const nlohmann::json& j, LevelState& data);

} // namespace Nalvo2
