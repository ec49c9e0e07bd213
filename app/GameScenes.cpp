#include "app/GameScenes.h"

#include "core/boot/ChooseSceneLoad.h"
#include "core/boot/GarbageCollectionController.h"
#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "gameplay/balls/BallRecordLoader.h"
#include "gameplay/levels/ListLevelsData.h"
#include "online/systems/LeaderBoardData.h"
#include "screens/reward/RewardData.h"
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
    Nalvo2::BallInfos ballInfos = Nalvo2::BallRecordLoader().LoadBallInfos().value_or(Nalvo2::BallInfos{});
    Root::ServicesConfig config = Root::LoadServicesConfig();
};

SharedRecords& Records() {
    static SharedRecords records;
    return records;
}

// The consent panel with its two answers; hidden until the hub shows it.
Root::GdprUI* BuildConsentPanel(engine::GameObject* root) {
    engine::GameObject* consent = engine::GameObject::Create("GdprUI", root->transform());
    auto* gdpr = consent->AddComponent<Root::GdprUI>();
    engine::GameObject* panel =
        engine::GameObject::Create("Panel", std::make_unique<engine::RectTransform>(), consent->transform());
    gdpr->panel = panel;
    gdpr->denyBtn = engine::GameObject::Create("Deny", std::make_unique<engine::RectTransform>(), panel->transform())
                        ->AddComponent<engine::Button>();
    gdpr->acceptBtn =
        engine::GameObject::Create("Accept", std::make_unique<engine::RectTransform>(), panel->transform())
            ->AddComponent<engine::Button>();
    return gdpr;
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
    dataController->m_BallInfos = &records.ballInfos;

    auto* gdpr = BuildConsentPanel(root);
    engine::GameObject::Create("GarbageCollectionController", root->transform())
        ->AddComponent<Nalvo2::GarbageCollectionController>();

    hub->m_Config = &records.config;
    hub->m_UserData = &records.userData;
    hub->m_GdprUI = gdpr;
}

} // namespace

void RegisterScenes() {
    engine::SceneManager::Register(BOOT_SCENE, "Boot", BuildBootScene);
    engine::SceneManager::Register(GAME_SCENE, "Game", BuildGameScene);
}

} // namespace app
