#pragma once
// Reads the authored ball records: each mode's ball and aim settings, the skin catalogue and the
// current skin's templates. Field names are the records' own; templates and sprites are given
// inline or by asset path (engine/recipes). A record with a fault is logged and read as none.
//   GameModeData: {"ballData": {<BallData fields but the derived m_TrueRadius, m_BallScale>},
//                  "ballLineData": {<BallLinePreviewData fields>}}
//   BallInfos: {"BallInfo": [{<BallInfo fields>}, ...]}
//   BallsTemplateData: {"ballTemplate": ..., "ballPreviewTemplate": ..., "currentSprite": ...}
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/balls/BallInfo.h"
#include "gameplay/balls/GameModeData.h"
#include "engine/recipes/RecipeLibrary.h"

namespace Nalvo2 {

class BallRecordLoader {
public:
    static constexpr const char* LEVEL_MODE_DATA = "GameModeData/Level"; // Level mode and PvP
    static constexpr const char* CLASSIC_MODE_DATA = "GameModeData/Classic";
    static constexpr const char* BALLS100_MODE_DATA = "GameModeData/100 Balls";
    static constexpr const char* RAPID_MODE_DATA = "GameModeData/Rapid";
    static constexpr const char* BALL_INFOS = "Balls/BallInfos";
    static constexpr const char* BALLS_TEMPLATE_DATA = "Balls/BallsTemplateData";

    std::optional<GameModeData> ReadGameModeData(const nlohmann::json& value, const std::string& where,
                                                 engine::Problems& problems);
    std::optional<BallInfos> ReadBallInfos(const nlohmann::json& value, const std::string& where,
                                           engine::Problems& problems);
    std::optional<BallsTemplateData> ReadBallsTemplateData(const nlohmann::json& value, const std::string& where,
                                                           engine::Problems& problems);

    // From the asset at `path`; none, with one log line per fault, when it is missing or bad.
    std::optional<GameModeData> LoadGameModeData(const std::string& path);
    std::optional<BallInfos> LoadBallInfos(const std::string& path = BALL_INFOS);
    std::optional<BallsTemplateData> LoadBallsTemplateData(const std::string& path = BALLS_TEMPLATE_DATA);

private:
    BallData ReadBallData(const nlohmann::json& value, const std::string& where, engine::Problems& problems);
    BallLinePreviewData ReadLineData(const nlohmann::json& value, const std::string& where, engine::Problems& problems);
    BallInfo ReadBallInfo(const nlohmann::json& value, const std::string& where, engine::Problems& problems);
    std::shared_ptr<const engine::ObjectTemplate> TemplateField(const engine::JsonRead& r, const char* key);
    std::shared_ptr<const engine::SpriteRecipe> SpriteField(const engine::JsonRead& r, const char* key);
    template <class T, class Read>
    std::optional<T> Load(const std::string& path, Read read);

    engine::RecipeLibrary recipes_;
};

} // namespace Nalvo2
