/*
 * Loads the authored records once and hands the same set to every caller. The first Records() call
 * constructs SceneRecords, whose constructor reads each asset in turn; ResetRecords drops the set
 * so that the next call reads it again. A record that can't be read falls back to an empty one
 * instead of stopping the game.
 */
#include "app/SceneRecords.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "gameplay/balls/BallRecordLoader.h"
#include "gameplay/modes/EndlessModeController.h"
#include "services/sdk/AppLovinSdk.h"

namespace app {
namespace {

Nalvo2::TreasureRewardData LoadRewardGo() {
    Nalvo2::TreasureRewardData table;
    if (std::optional<nlohmann::json> asset = engine::Assets::LoadJson(SceneRecords::REWARD_GO_ASSET)) {
        try {
            asset->get_to(table);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("Level-clear video reward not read: ") + error.what());
            // The read can throw with the table partly filled, so it is emptied again and no
            // half-read rewards are used.
            table = {};
        }
    }
    return table;
}

// This build's ad SDK is the local stand-in, which takes any key: without a configured one the
// stand-in's placeholder is used, so the local ads run.
void UseAdStandInKey(Root::AdsConfig& ads) {
    // Each platform is checked by itself: a configured key stays, and only an empty one is filled.
    for (Root::AdsPlatformConfig* ids : {&ads.android, &ads.ios})
        if (ids->appID.empty()) ids->appID = Root::AppLovinSdkStub::STAND_IN_KEY;
}

} // namespace

SceneRecords::SceneRecords() : config(Root::LoadServicesConfig()) {
    Nalvo2::BallRecordLoader loader;
    // Every loader here may return nothing; value_or then leaves a default record, so users must
    // cope with empty data.
    ballInfos = loader.LoadBallInfos().value_or(Nalvo2::BallInfos{});
    ballsTemplate = loader.LoadBallsTemplateData().value_or(Nalvo2::BallsTemplateData{});
    levelMode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::LEVEL_MODE_DATA).value_or(Nalvo2::GameModeData{});
    classicMode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::CLASSIC_MODE_DATA).value_or(Nalvo2::GameModeData{});
    balls100Mode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::BALLS100_MODE_DATA).value_or(Nalvo2::GameModeData{});
    rapidMode = loader.LoadGameModeData(Nalvo2::BallRecordLoader::RAPID_MODE_DATA).value_or(Nalvo2::GameModeData{});
    // On failure the list stays empty, and ModeSession then ignores the continue key.
    if (auto configs = Nalvo2::LoadContinueConfigs()) continueConfigs = *configs;
    rewardGo = LoadRewardGo();
    listLevelBalls100 = Nalvo2::LoadListLevelBalls100();
    Nalvo2::EndlessModeController::LoadPatternFiles("Rapid", rapidPatterns, rapidPatternNames);
    UseAdStandInKey(config.ApplovinConfig);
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

// References obtained from Records() dangle after this, so none may be kept from one run to the
// next.
void ResetRecords() { Slot().reset(); }

} // namespace app
