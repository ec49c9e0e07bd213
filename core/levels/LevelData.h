#pragma once
// One hand-made level: its two star thresholds and its obstacles in spawn order, with the
// asset name it was loaded under ("Level 12").
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/levels/ObstacleData.h"

namespace Nalvo2 {

struct LevelData {
    std::string name;
    std::int32_t Star2Score = 0;
    std::int32_t Star3Score = 0;
    std::vector<ObstacleData> ObsData;

    bool operator==(const LevelData&) const = default;
};

// The asset's fields only; the name comes from the file it was loaded from.
void to_json(nlohmann::json& j, const LevelData& data);
void from_json(const nlohmann::json& j, LevelData& data);

// The level asset at `assetPath` ("Level-2/Level 3") under `assetRoot`, read from
// "<assetRoot>/<assetPath>.json". None, with a log line, when it is missing or not a level.
std::shared_ptr<const LevelData> LoadLevelAsset(const std::filesystem::path& assetRoot, std::string_view assetPath);

} // namespace Nalvo2
