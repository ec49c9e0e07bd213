/*
 * Converts levels and their obstacles to and from JSON, and loads a level asset by its path.
 * LoadLevelAsset checks that the fields are present, lets from_json fill the level, and sets the
 * name last, because the JSON does not carry it.
 */
#include "gameplay/levels/LevelData.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Nalvo2 {

void to_json(nlohmann::json& j, const ObstacleData& data) {
    j = nlohmann::json::object();
    j["TypeID"] = data.TypeID;
    j["Row"] = data.Row;
    j["Col"] = data.Col;
    j["HitPoint"] = data.HitPoint;
}

void from_json(const nlohmann::json& j, ObstacleData& data) {
    Root::RequireObject(j, "ObstacleData");
    Root::ReadField(j, "TypeID", data.TypeID);
    Root::ReadField(j, "Row", data.Row);
    Root::ReadField(j, "Col", data.Col);
    Root::ReadField(j, "HitPoint", data.HitPoint);
}

void to_json(nlohmann::json& j, const LevelData& data) {
    j = nlohmann::json::object();
    j["Star2Score"] = data.Star2Score;
    j["Star3Score"] = data.Star3Score;
    // Each element goes through the ObstacleData overload above, and the array keeps the list
    // order, which is the spawn order.
    j["ObsData"] = data.ObsData;
}

void from_json(const nlohmann::json& j, LevelData& data) {
    Root::RequireObject(j, "LevelData");
    Root::ReadField(j, "Star2Score", data.Star2Score);
    Root::ReadField(j, "Star3Score", data.Star3Score);
    Root::ReadField(j, "ObsData", data.ObsData);
}

std::shared_ptr<const LevelData> LoadLevelAsset(const std::string& assetPath) {
    const std::optional<nlohmann::json> parsed = engine::Assets::LoadJson(assetPath);
    if (!parsed) return nullptr;
    auto level = std::make_shared<LevelData>();
    try {
        // A level asset carries all of its fields; a record without them is some other asset.
        for (const char* field : {"Star2Score", "Star3Score", "ObsData"})
            if (!parsed->is_object() || !parsed->contains(field))
                throw std::invalid_argument(std::string("no ") + field);
        // An exception from a field that does not convert ends in the same catch as a missing
        // field, so a partly filled level is not returned.
        parsed->get_to(*level);
    } catch (const std::exception& error) {
        engine::Debug::LogError("Level asset " + assetPath + " is not a level: " + error.what());
        return nullptr;
    }
    // "Level-2/Level 3" gives the name "Level 3"; a path without a slash is the name as it stands.
    const auto slash = assetPath.find_last_of('/');
    level->name = slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
    return level;
}

} // namespace Nalvo2
