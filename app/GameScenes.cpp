#include "app/GameScenes.h"

#include "app/AdStandIn.h"
#include "app/AutoPlayer.h"
#include "app/BoardScene.h"
#include "app/LevelSession.h"
#include "app/ModeScreens.h"
#include "app/ModeSession.h"
#include "app/OnlineServices.h"
#include "app/RunSetup.h"
#include "app/SceneRecords.h"
#include "app/ServerTimeReport.h"
#include "engine/log/Debug.h"
#include "gameplay/modes/GameController.h"

#include "core/boot/ChooseSceneLoad.h"
#include "core/boot/GarbageCollectionController.h"
#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "gameplay/balls/BallRecordLoader.h"
#include "gameplay/levels/ListLevelsData.h"
#include "online/systems/LeaderBoardData.h"
#include "screens/level/LevelPanels.h"
#include "screens/reward/RewardData.h"
#include "screens/shell/ShellScene.h"
#include "services/adpolicy/AdsController.h"
#include "services/analyticpolicy/AnalyticController.h"
#include "services/config/ServicesConfig.h"
#include "services/data/DataController.h"
#include "services/data/DataSyncController.h"
#include "events/achievements/AchievementAsset.h"
#include "events/achievements/AchievementController.h"
#include "events/weekly/PersonalEventController.h"
#include "events/weekly/WeeklySetAsset.h"
#include "screens/missions/MissionsScreen.h"
#include "events/weekly/WeeklyEventController.h"
#include "services/hub/ServicesManager.h"
#include "services/location/GdprUI.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"

namespace app {
namespace {

// The portrait view of the board: orthographic, looking along +z from in front of the board.
Options& SceneOptions() {
    static Options options;
    return options;
}

std::function<void(const GameResult&)>& ResultSink() {
    static std::function<void(const GameResult&)> sink;
    return sink;
}

engine::Camera* AddMainCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->transform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetMainTag(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x1B, 0x1F, 0x2A));
    return camera;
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

// The game scene: the main camera, and the event controller with every controller placed under
// it in start order: the services hub, then the data controller, which loads the records before
// any reader starts, and the cloud sync, then the board and its controllers, and the desktop's session.
void BuildGameScene() {
    SceneRecords& records = Records();
    // Before the hub reads them: the hosts of its web services.
    ResolveOnlineServices(records.config, SceneOptions().serverUrl);
    ConfigureAdStandIn(SceneOptions());
    engine::Camera* camera = AddMainCamera();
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

    // After the data controller, so the offline record it takes at start is the loaded one.
    auto* sync = engine::GameObject::Create("DataSyncController", root->transform())
                     ->AddComponent<Nalvo2::DataSyncController>();
    sync->m_UserData = &records.userData;
    sync->m_ListLevelDatas = &records.listLevels;
    sync->m_LeaderboardConfigData = &records.leaderBoardData;

    // The week clock ticks every countdown; the weekly event and the achievements count play.
    auto* week = engine::GameObject::Create("WeeklyEventController", root->transform())
                     ->AddComponent<Nalvo2::WeeklyEventController>();
    week->m_TotalStars = [&records] {
        int total = 0;
        for (int stars : records.listLevels.GetStarsList()) total += stars;
        return total;
    };
    auto* personal = engine::GameObject::Create("PersonalEventController", root->transform())
                         ->AddComponent<Nalvo2::PersonalEventController>();
    personal->m_UserData = &records.userData;
    std::vector<std::string> problems;
    personal->m_Datas = Nalvo2::WeeklySetAsset::Load(Nalvo2::WeeklySetAsset::PATH, problems);
    personal->m_EventGeneral = week;
    // The cloud sync's weekly item follows the set the event loaded.
    personal->m_OnWeeklyConfig = [syncRef = engine::Ref<Nalvo2::DataSyncController>(sync),
                                  personalRef = engine::Ref<Nalvo2::PersonalEventController>(personal)](
                                     const Nalvo2::WeeklyMissionConfig&) {
        if (Nalvo2::DataSyncController* s = syncRef.Get())
            s->SetWeeklyConfig([personalRef]() -> std::optional<Root::CloudEventData> {
                if (const Nalvo2::PersonalEventController* p = personalRef.Get()) return p->CloudCopy();
                return std::nullopt;
            });
    };
    auto* achievements = engine::GameObject::Create("AchievementController", root->transform())
                             ->AddComponent<Nalvo2::AchievementController>();
    achievements->m_UserData = &records.userData;
    achievements->m_Data = Nalvo2::AchievementAsset::Load(Nalvo2::AchievementAsset::PATH, problems);
    for (const std::string& problem : problems) engine::Debug::LogWarning(problem);
    achievements->m_GameProgress = &records.gameProgress;
    engine::Ref<Nalvo2::AchievementController> achievementsRef(achievements);
    sync->m_Achievements = [achievementsRef]() -> std::optional<Root::CloudAchievementData> {
        const Nalvo2::AchievementController* a = achievementsRef.Get();
        if (!a) return std::nullopt;
        const Nalvo2::AchievementCloudValues values = a->GetSaveData();
        return Root::CloudAchievementData{values.P, values.S};
    };
    achievements->m_SaveCloud = [sync = engine::Ref<Nalvo2::DataSyncController>(sync)](const Nalvo2::AchievementCloudValues&) {
        if (Nalvo2::DataSyncController* s = sync.Get()) s->SaveAchievement();
    };

    auto* gdpr = BuildConsentPanel(root);
    const BoardParts board = BuildBoard(root, camera, records);
    // Before the desktop's session, which may start a game at once: the menu comes up first.
    const Nalvo2::ShellParts shell = Nalvo2::ShellScene::Build(
        root->transform(), {&records.userData, &records.listLevels, board.skills, board.balls, board.aim});
    Nalvo2::MissionsScreen::Build(root->transform(), shell, personal, achievements);
    BindModeScreens(board, shell);
    // Before the ad policy, which finds the continue offer at its start.
    Nalvo2::LevelPanels::Build(root->transform(), shell.popups ? shell.popups->transform() : nullptr,
                               {&records.userData, &records.gameProgress, &records.listLevels, &records.continueConfigs,
                                shell.menu ? shell.menu->transform() : nullptr,
                                shell.ingame ? shell.ingame->transform() : nullptr});
    auto* ads = engine::GameObject::Create("AdsController", root->transform())->AddComponent<Nalvo2::AdsController>();
    ads->m_UserData = &records.userData;
    ads->m_RewardGO = &records.rewardGo;
    auto* analytics = engine::GameObject::Create("AnalyticController", root->transform())
                          ->AddComponent<Nalvo2::AnalyticController>();
    analytics->m_GameProgress = &records.gameProgress;
    if (ParsePlayMode(SceneOptions().mode).value_or(PlayMode::Level) == PlayMode::Level) {
        // A first run starts a Level game at once; another mode asked for on the command line is played instead.
        engine::GameObject::Create("FirstTimePlayController", root->transform())
            ->AddComponent<Nalvo2::FirstTimePlayController>();
        auto* session = engine::GameObject::Create("LevelSession", root->transform())->AddComponent<LevelSession>();
        session->options = SceneOptions();
    } else {
        auto* session = engine::GameObject::Create("ModeSession", root->transform())->AddComponent<ModeSession>();
        session->options = SceneOptions();
    }
    if (SceneOptions().autoplay || !SceneOptions().inputFile.empty()) {
        // A scripted game reports its result the same way; only the auto-player aims.
        auto* player = engine::GameObject::Create("AutoPlayer", root->transform())->AddComponent<AutoPlayer>();
        player->aim = SceneOptions().autoplay;
        player->maxTurns = SceneOptions().maxTurns;
        player->mode = ParsePlayMode(SceneOptions().mode).value_or(PlayMode::Level);
        if (player->mode == PlayMode::Rapid) player->recallAfterSeconds = RAPID_RECALL_SECONDS;
        if (player->mode == PlayMode::Balls100) player->aimOffsetDegrees = BALLS100_AIM_OFFSET_DEGREES;
        player->continues = SceneOptions().continues;
        player->quitAtEnd = SceneOptions().autoplay;
        player->onResult = ResultSink();
        player->scriptHasEvents = ScriptHasEvents;
    }
    engine::GameObject::Create("GarbageCollectionController", root->transform())
        ->AddComponent<Nalvo2::GarbageCollectionController>();
    engine::GameObject::Create("ServerTimeReport", root->transform())->AddComponent<ServerTimeReport>();

    hub->m_Config = &records.config;
    hub->m_UserData = &records.userData;
    hub->m_GdprUI = gdpr;
}

} // namespace

void RegisterScenes(const Options& options, std::function<void(const GameResult&)> onResult) {
    SceneOptions() = options;
    ResultSink() = std::move(onResult);
    // The scene root and the boot scene start the services hub the game scene places.
    Nalvo2::ServicesManager::ConnectToCore();
    engine::SceneManager::Register(BOOT_SCENE, "Boot", BuildBootScene);
    engine::SceneManager::Register(GAME_SCENE, "Game", BuildGameScene);
}

} // namespace app
