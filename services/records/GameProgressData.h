#pragma once
// Best and last results per mode, the Level-mode progress and the result-screen reward bar.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Nalvo2 {

class GameProgressData {
public:
    std::int32_t BestTurnClassic = 0;
    std::int32_t LastTurnClassic = 0;
    // Index of the highest unlocked Level-mode level (0-based); raised, never lowered.
    std::int32_t BestPassLevel = 0;
    std::int32_t LastPlayLevel = 0;
    std::int32_t ScoreLevel = 0;
    std::int32_t StarLevel = 0;
    std::int32_t ScoreBalls100 = 0;
    std::int32_t BestScore100 = 0;
    std::int32_t BestTurnRapid = 0;
    std::int32_t LastTurnRapid = 0;
    std::int32_t CurrentRewardScore = 0;
    std::int32_t CurrentRewardIndex = 0;
    std::int32_t LastScore = 0;
    std::int32_t NewScore = 0;

    // Every field to 0 except `LastTurnRapid`.
    void ResetAll();
    // Copies the loaded progress; `LastScore` and `NewScore` belong to the running game and stay.
    void Clone(const GameProgressData& data);
    void ResetScoreLevel();

    // The score of the current Level game and its stars on the catalogue's current level.
    // `Levels` is the level catalogue (ListLevelsData), which holds this record.
    template <class Levels>
    void SetScoreLevel(std::int32_t score, Levels& levelsData) {
        ScoreLevel = score;
        StarLevel = levelsData.GetStarFromScore(levelsData.GetCurrent(), score);
    }

    bool operator==(const GameProgressData&) const = default;
};

void to_json(nlohmann::json& j, const GameProgressData& data);
// Every field reads as 0 when stored negative, with a log line.
void from_json(const nlohmann::json& j, GameProgressData& data);

} // namespace Nalvo2
