/*
 * Builds the JSON by hand in one string, the star thresholds first and then the obstacles; every
 * value is a number passed through std::to_string, so nothing needs escaping.
 */
#include "tools/levelgen/LevelJsonText.h"

namespace Nalvo2 {

std::string LevelJsonText(const LevelData& level) {
    std::string text = "{\n";
    text += "  \"Star2Score\": " + std::to_string(level.Star2Score) + ",\n";
    text += "  \"Star3Score\": " + std::to_string(level.Star3Score) + ",\n";
    text += "  \"ObsData\": [";
    for (size_t i = 0; i < level.ObsData.size(); ++i) {
        const ObstacleData& o = level.ObsData[i];
        text += i == 0 ? "\n" : ",\n";
        text += "    {\"TypeID\": " + std::to_string(o.TypeID) + ", \"Row\": " + std::to_string(o.Row) +
                ", \"Col\": " + std::to_string(o.Col) + ", \"HitPoint\": " + std::to_string(o.HitPoint) + "}";
    }
    // An empty list closes at once as []; otherwise the bracket goes on its own line below the
    // last obstacle.
    text += level.ObsData.empty() ? "]\n" : "\n  ]\n";
    text += "}\n";
    return text;
}

} // namespace Nalvo2
