#include "app/SceneRecords.h"

#include "gameplay/balls/BallRecordLoader.h"

namespace app {

SceneRecords::SceneRecords() : config(Root::LoadServicesConfig()) {
    Nalvo2::BallRecordLoader loader;
    ballInfos = loader.LoadBallInfos().value_or(Nalvo2::BallInfos{});
    ballsTemplate = loader.LoadBallsTemplateData().value_or(Nalvo2::BallsTemplateData{});
    levelMode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::LEVEL_MODE_DATA).value_or(Nalvo2::GameModeData{});
    classicMode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::CLASSIC_MODE_DATA).value_or(Nalvo2::GameModeData{});
    balls100Mode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::BALLS100_MODE_DATA).value_or(Nalvo2::GameModeData{});
    rapidMode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::RAPID_MODE_DATA).value_or(Nalvo2::GameModeData{});
    if (auto configs = Nalvo2::LoadContinueConfigs()) continueConfigs = *configs;
}

namespace {
std::unique_ptr<SceneRecords>& Slot() {
    static std::unique_ptr<SceneRecords> records;
    return records;
}
} // namespace

SceneRecords& Records() {
    if (!Slot()) Slot() = std::make_unique<SceneRecords>();
    return *Slot();
}

void ResetRecords() { Slot().reset(); }

} // namespace app
