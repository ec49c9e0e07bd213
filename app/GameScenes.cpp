#include "app/GameScenes.h"

#include "core/boot/ChooseSceneLoad.h"
#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "events/progress/ProgressSystems.h"
#include "gameplay/levels/ListLevelsData.h"
#include "online/systems/LeaderBoardData.h"
#include "online/systems/OnlineSystems.h"
#include "screens/reward/RewardData.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/config/ServicesConfig.h"
#include "services/data/DataController.h"
#include "services/hub/ServicesManager.h"
#include "services/location/GdprUI.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"

namespace app {
namespace {

// The authored records and settings: one of each for the whole run, as the scenes share them.
struct SharedRecords {
    Nalvo2::UserData userData;
    Nalvo2::GameProgressData gameProgress;
    Nalvo2::ListLevelsData listLevels{gameProgress};
    Nalvo2::RewardData rewardData;
    Nalvo2::LeaderBoardData leaderBoardData;
    Nalvo2::TutorialSystem tutorial;
    Nalvo2::DailyMissionSystem dailyMission;
    Nalvo2::LeaderBoardSystem leaderBoardSystem;
    Root::ServicesConfig config = Root::LoadServicesConfig();
};

SharedRecords& Records() {
    static SharedRecords records;
    return records;
}

// The boot scene: one object that clears an old hub and moves on to the game scene.
void BuildBootScene() { engine::GameObject::Create("ChooseSceneLoad")->AddComponent<Nalvo2::ChooseSceneLoad>(); }

// The game scene has one root, the event controller, with every controller placed under it in
// start order: the services hub, then the data controller, which loads the records before any
// reader starts.
void BuildGameScene() {
    SharedRecords& records = Records();
    engine::GameObject* root = engine::GameObject::Create("EventController");
    root->AddComponent<Nalvo2::EventController>();

    engine::GameObject* services = engine::GameObject::Create("ServicesManager", root->transform());
    auto* hub = services->AddComponent<Nalvo2::ServicesManager>();

    engine::GameObject* data = engine::GameObject::Create("DataController", root->transform());
    auto* dataController = data->AddComponent<Nalvo2::DataController>();
    dataController->m_UserData = &records.userData;
    dataController->m_GameProgress = &records.gameProgress;
    dataController->m_ListLevelData = &records.listLevels;
    dataController->m_RewardData = &records.rewardData;
    dataController->m_LeaderBoardData = &records.leaderBoardData;
    dataController->m_Tutorial = &records.tutorial;

    engine::GameObject* consent = engine::GameObject::Create("GdprUI", root->transform());
    auto* gdpr = consent->AddComponent<Root::GdprUI>();
    gdpr->panel = engine::GameObject::Create("Panel", consent->transform());

    hub->m_Config = &records.config;
    hub->m_UserData = &records.userData;
    hub->m_GdprUI = gdpr;
    hub->m_DailyMission = &records.dailyMission;
    hub->m_LeaderBoardSystem = &records.leaderBoardSystem;
}

} // namespace

void RegisterScenes() {
    engine::SceneManager::Register(BOOT_SCENE, "Boot", BuildBootScene);
    engine::SceneManager::Register(GAME_SCENE, "Game", BuildGameScene);
}

} // namespace app
