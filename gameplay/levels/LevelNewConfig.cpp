#include "gameplay/levels/LevelNewConfig.h"

#include <string>

#include "services/JsonFields.h"

namespace Nalvo2 {

std::shared_ptr<const LevelData> LevelNewConfig::GetNewLevel(std::int32_t index) {
    if (!dictLevelNews) {
        dictLevelNews.emplace();
        for (const LevelNew& entry : levelNews) dictLevelNews->insert_or_assign(entry.newLevelId, entry.newLevel);
    }
    const auto found = dictLevelNews->find(index);
    return found == dictLevelNews->end() ? nullptr : found->second;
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
