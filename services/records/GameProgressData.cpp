/*
 * Resets, copies and serialises the per-mode results. One field list drives writing, reading and
 * the negative check, while Clone names its fields by hand, so a new field has to be considered in
 * both places.
 */
#include "services/records/GameProgressData.h"

#include "services/JsonFields.h"
#include "services/records/WalletMath.h"

namespace Nalvo2 {

void GameProgressData::ResetAll() {
    // Saved first because the assignment below puts every field, this one included, back to its
    // default.
    const std::int32_t lastTurnRapid = LastTurnRapid;
    *this = GameProgressData();
    LastTurnRapid = lastTurnRapid;
}

void GameProgressData::Clone(const GameProgressData& data) {
    BestTurnClassic = data.BestTurnClassic;
    LastTurnClassic = data.LastTurnClassic;
    BestPassLevel = data.BestPassLevel;
    LastPlayLevel = data.LastPlayLevel;
    ScoreLevel = data.ScoreLevel;
    StarLevel = data.StarLevel;
    ScoreBalls100 = data.ScoreBalls100;
    CurrentRewardScore = data.CurrentRewardScore;
    CurrentRewardIndex = data.CurrentRewardIndex;
    BestScore100 = data.BestScore100;
    BestTurnRapid = data.BestTurnRapid;
    LastTurnRapid = data.LastTurnRapid;
}

void GameProgressData::ResetScoreLevel() {
    ScoreLevel = 0;
    StarLevel = 0;
    LastScore = 0;
    NewScore = 0;
}

// LastScore and NewScore are listed and so go through JSON, although Clone does not carry them
// over.
#define GAME_PROGRESS_FIELDS(X)                                                                                   \
    X(BestTurnClassic) X(LastTurnClassic) X(BestPassLevel) X(LastPlayLevel) X(ScoreLevel) X(StarLevel)             \
    X(ScoreBalls100) X(BestScore100) X(BestTurnRapid) X(LastTurnRapid) X(CurrentRewardScore) X(CurrentRewardIndex) \
    X(LastScore) X(NewScore)

// Relies on the calling function naming its record `data`; the label for NewScore comes out as
// "GameProgressData.NewScore".
#define GAME_PROGRESS_NON_NEGATIVE(field) data.field = NonNegative(data.field, "GameProgressData." #field);

void to_json(nlohmann::json& j, const GameProgressData& data) {
    j = nlohmann::json::object();
    GAME_PROGRESS_FIELDS(GLIMMER_JSON_WRITE)
}

void from_json(const nlohmann::json& j, GameProgressData& data) {
    Root::RequireObject(j, "GameProgressData");
    GAME_PROGRESS_FIELDS(GLIMMER_JSON_READ)
    GAME_PROGRESS_FIELDS(GAME_PROGRESS_NON_NEGATIVE)
}

} // namespace Nalvo2
