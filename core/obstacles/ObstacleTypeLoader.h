#pragma once
// Reads obstacle type records. One JSON file per type; its field names are the record's own:
//   {"Id": 0, "Template": <object template or its asset path>, "Width": 1, "Height": 1,
//    "IsBooster": false, "IsTriangle": false,
//    "HitPoint": {"IsContain": true, "HpTemplate": <template>, "HpMeshTemplate": <template>,
//                 "SpriteHp": <asset path of a {"sprites": [<sprite recipe or path>, ...]} record>},
//    "Rotate": {"IsContain": true, "IsClockwise": true, "Speed": 90},
//    "Laser": {"IsContain": true, "LaserTemplate": <template>, "Type": 0},
//    "Explose": {"IsContain": true, "TemplateLine": <template>, "TemplateArea": <template>, "Type": 3},
//    "ChangeDirect": {"IsContain": true, "AngleMin": 45, "AngleMax": 135},
//    "AddBall": {"IsContain": true, "BallTemplate": <template>},
//    "StaticObstacle": {"IsContain": true, "IsGoThrough": false},
//    "Shadow": {"IsContain": true}, "Hole": {"IsContain": true, "IsBlackHole": true},
//    "Sound": {"IsContain": true, "Audio": <asset path of the sound recipe>}}
// A part left out reads as not contained. Templates and sprites follow engine/recipes.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/obstacles/ObstacleTypeData.h"
#include "engine/recipes/RecipeLibrary.h"

namespace Nalvo2 {

// Keyed by Id.
using ObstacleTypeTable = std::map<int, ObstacleTypeRef>;

class ObstacleTypeLoader {
public:
    // The board's and the modes' types, and the folder the level editor reads whole.
    static constexpr const char* TYPE_FOLDER = "ObstacleType-2/ObsType1";
    static constexpr const char* EDITOR_FOLDER = "ObstacleType-2";

    // One type; none when it cannot be read or breaks a rule, with every fault in `problems`.
    ObstacleTypeRef Read(const nlohmann::json& value, const std::string& name, engine::Problems& problems);
    // The folder's types in load order; a bad one is logged and left out.
    std::vector<ObstacleTypeRef> LoadFolder(const std::string& folder);
    // The folder's own types first, then each subfolder's, in natural order.
    std::vector<ObstacleTypeRef> LoadTree(const std::string& folder);

    // Entered by Id in order, so a later type replaces an earlier one with the same Id.
    static ObstacleTypeTable ToTable(const std::vector<ObstacleTypeRef>& types);

private:
    engine::RecipeLibrary recipes_;
    std::map<std::string, std::shared_ptr<const SpriteHitPointData>> spriteHp_;

    std::shared_ptr<const SpriteHitPointData> SpriteHp(const nlohmann::json& value, const std::string& where,
                                                       engine::Problems& problems);
};

} // namespace Nalvo2
