#pragma once
// Replacement levels: a level number (1-based) mapped to a level played in its place.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/levels/LevelData.h"

namespace Nalvo2 {

struct LevelNew {
    std::int32_t newLevelId = 0;
    std::shared_ptr<const LevelData> newLevel;
};

class LevelNewConfig {
public:
    std::vector<LevelNew> levelNews;

    // The replacement for level number `index`, or none; a later entry for the same number wins.
    std::shared_ptr<const LevelData> GetNewLevel(std::int32_t index) const;
};

// {"levelNews": [{"newLevelId": 3, "newLevel": {level fields}}]}
void from_json(const nlohmann::json& j, LevelNew& data);
void from_json(const nlohmann::json& j, LevelNewConfig& data);

} // namespace Nalvo2
