#include "gameplay/levels/LevelNewConfig.h"

#include <algorithm>
#include <string>

#include "services/JsonFields.h"

namespace Nalvo2 {

std::shared_ptr<const LevelData> LevelNewConfig::GetNewLevel(std::int32_t index) const {
    // From the back, so a later entry for the same number wins. The list is a handful of entries
    // read once per level start: no lookup table to keep in step with it.
    const auto found = std::find_if(levelNews.rbegin(), levelNews.rend(),
                                    [index](const LevelNew& entry) { return entry.newLevelId == index; });
    return found == levelNews.rend() ? nullptr : found->newLevel;
}

void from_json(const nlohmann::json& j, LevelNew& data) {
    Root::RequireObject(j, "LevelNew");
    Root::ReadField(j, "newLevelId", data.newLevelId);
    if (const auto level = j.find("newLevel"); level != j.end() && !level->is_null()) {
        auto loaded = std::make_shared<LevelData>(level->get<LevelData>());
        loaded->name = "Level New " + std::to_string(data.newLevelId);
        data.newLevel = std::move(loaded);
    }
}

void from_json(const nlohmann::json& j, LevelNewConfig& data) {
    Root::RequireObject(j, "LevelNewConfig");
    Root::ReadField(j, "levelNews", data.levelNews);
}

} // namespace Nalvo2
