#pragma once
// A game scene with the player-data controller and the cloud sync over one stand-in server:
// the Facebook stand-in signs in its first test account, the identity and database requests
// reach the server through the game's own requests, and a test receiver writes down every
// SYNC_CLOUD it hears, read by its receiver type.
#include <memory>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/components/Components.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/levels/ListLevelsData.h"
#include "online/systems/LeaderBoardData.h"
#include "screens/reward/RewardData.h"
#include "services/IDataService.h"
#include "services/cloud/CloudData.h"
#include "services/data/DataController.h"
#include "services/data/DataSyncController.h"
#include "services/records/GameProgressData.h"
#include "services/records/OfflineDataComponent.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/ServicesScene.h"
#include "tests/support/StandIn.h"
#include "tests/support/TestAssetDir.h"

namespace glimmer_test {

constexpr const char* FB_ID = "10000000000001"; // the Facebook stand-in's first test account

// What each SYNC_CLOUD carried, by receiver.
class CloudReceiverProbe final : public engine::Component, public Nalvo2::IEventListener {
public:
    std::vector<std::type_index> receivers;
    std::vector<Root::CloudEventData> weekly;
    std::vector<Root::CloudLevelChestData> levelChests;
    std::vector<Root::CloudStarChestData> starChests;
    std::vector<std::optional<Root::CloudAchievementData>> achievements;

    template <class Receiver>
    static bool Is(std::type_index receiver) {
        return receiver == std::type_index(typeid(Receiver));
    }

    void OnEventRaise(Nalvo2::GameEvent gameEvent, const Nalvo2::Box&, const Nalvo2::Params& param) override {
        if (gameEvent != Nalvo2::GameEvent::SYNC_CLOUD) return;
        namespace R = Root::CloudReceiver;
        const std::type_index receiver = Nalvo2::Param<std::type_index>(param, 0);
        receivers.push_back(receiver);
        if (Is<R::PersonalEventController>(receiver) || Is<R::StarTournamentController>(receiver))
            weekly.push_back(Nalvo2::Param<Root::CloudEventData>(param, 1));
        else if (Is<R::LevelChestController>(receiver))
            levelChests.push_back(Nalvo2::Param<Root::CloudLevelChestData>(param, 1));
        else if (Is<R::StarChestController>(receiver))
            starChests.push_back(Nalvo2::Param<Root::CloudStarChestData>(param, 1));
        else if (Is<R::AchievementController>(receiver))
            achievements.push_back(Nalvo2::Param<std::optional<Root::CloudAchievementData>>(param, 1));
        else
            ADD_FAILURE() << "SYNC_CLOUD for an unknown receiver";
    }
};

struct CloudSyncTest : ServicesTest {
    // The table rows of the tests read the scene through the fixture.
    using ServicesTest::config;
    using ServicesTest::controller;
    using ServicesTest::events;
    using ServicesTest::userData;

    struct Records {
        Nalvo2::GameProgressData gameProgress;
        Nalvo2::ListLevelsData levels{gameProgress};
        Nalvo2::RewardData reward;
        Nalvo2::LeaderBoardData boards;
    };

    void SetUp() override {
        ServicesTest::SetUp();
        records = std::make_unique<Records>();
        Nalvo2::Components::OfflineData.reset(); // a new process has none until the data controller loads it
        config.NalvoAppId = "glimmerfall";
        config.webApiHost = config.locationHost = config.identityHost = config.databaseRoot = standIn.Host();
        config.identityApiKey = server::DEFAULT_IDENTITY_API_KEY;
    }

    // A run of the game scene over the current stores.
    void Start() {
        BuildScene();
        engine::GameObject* dataObject = engine::GameObject::Create("DataController", root->transform());
        dataObject->transform()->SetSiblingIndex(1);
        data = dataObject->AddComponent<Nalvo2::DataController>();
        data->m_UserData = &userData;
        data->m_GameProgress = &records->gameProgress;
        data->m_ListLevelData = &records->levels;
        data->m_RewardData = &records->reward;
        data->m_LeaderBoardData = &records->boards;
        sync = engine::GameObject::Create("DataSyncController", root->transform())
                   ->AddComponent<Nalvo2::DataSyncController>();
        sync->m_UserData = &userData;
        sync->m_ListLevelDatas = &records->levels;
        sync->m_LeaderboardConfigData = &records->boards;
        probe = engine::GameObject::Create("CloudReceiverProbe", root->transform())->AddComponent<CloudReceiverProbe>();
        engine::GameObject* loading =
            engine::GameObject::Create("Loading", std::make_unique<engine::RectTransform>(), root->transform());
        sync->m_Loading = loading->AddComponent<engine::Image>();
        engine::GameObject::Create("Text", std::make_unique<engine::RectTransform>(), loading->transform())
            ->AddComponent<engine::Image>();
        Root::SdkStubs::Facebook().SetInitialized(true);
        StartScene();
    }
    // The end of this run and the start of the next on the same stores.
    void Restart() {
        data->SaveData();
        engine::Runtime::Reset();
        FreshProcess();
        Nalvo2::Components::OfflineData.reset();
        userData = Nalvo2::UserData{};
        records = std::make_unique<Records>();
        Start();
    }

    // Taps connect and waits until every request it caused was answered and read.
    void Connect() {
        controller->RaiseEvent(Nalvo2::GameEvent::CLICK_FACEBOOK, {}, {});
        Settle();
    }
    // Until nothing is in flight and a few frames send nothing new (a reply may lead to the next
    // request, and an SDK answer comes a frame later).
    void Settle() {
        size_t seen = SIZE_MAX;
        for (int round = 0; round < 20; ++round) {
            EXPECT_TRUE(FramesUntil([&] {
                if (sync->IsConnecting() || sync->RequestsInFlight() > 0) return false;
                for (const server::LoggedRequest& request : standIn->Requests())
                    if (request.status == 0) return false;
                return true;
            }));
            for (int frame = 0; frame < 5; ++frame) {
                Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (standIn->Requests().size() == seen && sync->RequestsInFlight() == 0) return;
            seen = standIn->Requests().size();
        }
    }

    std::string Account() {
        if (const auto account = standIn->CloudAccountOf(FB_ID)) return *account;
        return standIn->CreateCloudAccount(FB_ID).value_or("");
    }
    void CloudHas(const std::string& json) { ASSERT_TRUE(standIn->SetCloudRecord(Account(), json)); }
    nlohmann::json Cloud() {
        const std::optional<std::string> record = standIn->CloudRecord(Account());
        return record ? nlohmann::json::parse(*record) : nlohmann::json();
    }
    // The items written to the account, in the order they arrived.
    std::vector<std::string> Writes() {
        std::vector<std::string> items;
        const std::string prefix = "/users/" + Account() + "/";
        for (const server::LoggedRequest& request : standIn->Requests())
            if (request.method == "PUT" && request.path.rfind(prefix, 0) == 0)
                items.push_back(request.path.substr(prefix.size(), request.path.size() - prefix.size() - 5));
        return items;
    }
    bool Wrote(const std::string& item) {
        const std::vector<std::string> items = Writes();
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    bool Merged() { return Nalvo2::ServicesManager::DataNormal()->GetBool(Nalvo2::DataSyncController::CHECK_SYNC_CLOUD_KEY, false); }
    Nalvo2::OfflineDataComponent& Marks() { return *Nalvo2::Components::OfflineData; }
    std::vector<int> Stars() {
        std::vector<int> stars;
        for (const Nalvo2::LevelState& state : records->levels.levelStates) stars.push_back(state.Star);
        return stars;
    }
    // Gives the catalogue `count` levels with these stars (the first unlocked).
    void LevelsWithStars(std::vector<int> stars) {
        records->levels.levelStates.assign(stars.size(), {});
        for (size_t i = 0; i < stars.size(); ++i)
            records->levels.levelStates[i] = {i == 0 || stars[i] > 0 || stars[i - 1] > 0, stars[i]};
    }

    glimmer_test::ScopedAssetRoot assets{glimmer_test::TestAssetDir()};
    glimmer_test::StandIn standIn;
    std::unique_ptr<Records> records;
    Nalvo2::DataController* data = nullptr;
    Nalvo2::DataSyncController* sync = nullptr;
    CloudReceiverProbe* probe = nullptr;
};

} // namespace glimmer_test
