#pragma once
// The authored records and settings of the game scene: one of each for the whole run, as the
// scenes share them. Read from the assets on first use.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/balls/BallInfo.h"
#include "gameplay/balls/GameModeData.h"
#include "gameplay/balls/GamePlayData.h"
#include "gameplay/levels/LevelNewConfig.h"
#include "gameplay/levels/ListLevelBalls100.h"
#include "gameplay/levels/ListLevelsData.h"
#include "gameplay/modes/ContinueConfig.h"
#include "online/systems/LeaderBoardData.h"
#include "screens/reward/RewardData.h"
#include "services/config/ServicesConfig.h"
#include "services/records/GameProgressData.h"
#include "services/records/TreasureRewardData.h"
#include "services/records/UserData.h"

namespace app {

struct SceneRecords {
    static constexpr const char* REWARD_GO_ASSET = "Config/RewardGO";

    SceneRecords();

    Nalvo2::UserData userData;
    Nalvo2::GameProgressData gameProgress;
    Nalvo2::ListLevelsData listLevels{gameProgress};
    Nalvo2::RewardData rewardData;
    Nalvo2::LeaderBoardData leaderBoardData;
    Nalvo2::BallInfos ballInfos;
    Nalvo2::BallsTemplateData ballsTemplate;
    Nalvo2::GameModeData levelMode, classicMode, balls100Mode, rapidMode;
    Nalvo2::GamePlayData gamePlay;
    Nalvo2::LevelNewConfig levelNewConfig;
    Nalvo2::ListLevelBalls100 listLevelBalls100;
    std::vector<std::string> rapidPatterns, rapidPatternNames; // the Rapid pattern files' texts
    std::vector<Nalvo2::ContinueConfig> continueConfigs;
    Nalvo2::TreasureRewardData rewardGo; // the level-clear video reward
    Root::ServicesConfig config;
};

SceneRecords& Records();
// Fresh records read again from the assets, for a new run in the same process.
void ResetRecords();

} // namespace app
