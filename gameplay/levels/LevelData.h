#pragma once
// One hand-made level: its two star thresholds and its obstacles in spawn order, with the
// asset name it was loaded under ("Level 12").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/board/ObstacleData.h"

namespace Nalvo2 {

struct LevelData {
    std::string name;
    std::int32_t Star2Score = 0;
    std::int32_t Star3Score = 0;
    std::vector<ObstacleData> ObsData;

    bool operator==(const LevelData&) const = default;
};

// An obstacle as a level asset holds it: {"TypeID", "Row", "Col", "HitPoint"}.
void to_json(nlohmann::json& j, const ObstacleData& data);
void from_json(const nlohmann::json& j, ObstacleData& data);

// The asset's fields only; the name comes from the asset it was loaded from.
void to_json(nlohmann::json& j, const LevelData& data);
void from_json(const nlohmann::json& j, LevelData& data);

// The level asset at `assetPath` ("Level-2/Level 3"). None, with a log line, when it is
// missing or not a level.
std::shared_ptr<const LevelData> LoadLevelAsset(const std::string& assetPath);

} // namespace Nalvo2
