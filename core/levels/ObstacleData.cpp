/*
 * Maps an obstacle's four integers to and from a JSON object; both directions must use the same
 * keys, or a level written here would not read back.
 */
#include "core/levels/ObstacleData.h"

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

} // namespace Nalvo2
