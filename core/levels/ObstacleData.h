#pragma once
// One obstacle placed by a level: its type, the lower-left cell of its block (row 0 at the
// bottom; the column centred on the board, so it may be negative) and its starting hit points.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Nalvo2 {

struct ObstacleData {
    std::int32_t TypeID = 0;
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    std::int32_t HitPoint = 0;

    bool operator==(const ObstacleData&) const = default;
};

void to_json(nlohmann::json& j, const ObstacleData& data);
void from_json(const nlohmann::json& j, ObstacleData& data);

} // namespace Nalvo2
