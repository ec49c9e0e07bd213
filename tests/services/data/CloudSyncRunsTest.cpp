// The cloud copy across runs and devices, each device with its stores in its own data folder
// and all of them on one stand-in server: progress earned offline reaches the cloud at the first
// sign-in, a second device signing in with the same account gets it back, and a run whose server
// fails keeps everything local until a later run syncs it. Nothing is lost on the way.
#include "engine/device/DataFolder.h"
#include "services/PrefsHost.h"
#include "services/cloud/AuthRestClient.h"
#include "tests/services/data/CloudSyncFixture.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;
using server::Fault;

namespace {

struct CloudSyncRuns : glimmer_test::CloudSyncTest {
    void TearDown() override {
        Root::PrefsHost::OpenInMemory();
        engine::DataFolder::ClearOverride();
        CloudSyncTest::TearDown();
    }
    // A run of the game on a device: its own data folder, a fresh process.
    void RunOn(const glimmer_test::TempDir& device) {
        if (data) data->SaveData();
        engine::Runtime::Reset();
        FreshProcess();
        Components::OfflineData.reset();
        engine::DataFolder::SetOverride(device.Path());
        ASSERT_TRUE(Root::PrefsHost::OpenDataFolder());
        userData = UserData{};
        records = std::make_unique<Records>();
        Start();
    }
    // What a won level and a ruby reward do to the records and the cloud copy.
    void WinLevel(int index, int stars) {
        records->levels.SetLevelStar(index, stars);
        sync->SaveStarsToLevel(index + 1, stars);
    }
    void EarnRubies(int amount) {
        userData.ClaimReward(RewardType::Ruby, amount);
        controller->RaiseEvent(GameEvent::UPDATE_RUBY, {}, {userData.Ruby});
    }

    glimmer_test::TempDir phone, tablet;
};

} // namespace

TEST_F(CloudSyncRuns, ProgressTravelsThroughTheCloudAndAFailingServerLosesNothing) {
    // The phone plays offline, never signed in.
    RunOn(phone);
    const int startRubies = userData.Ruby;
    EarnRubies(150);
    WinLevel(0, 3);
    WinLevel(1, 2);
    EXPECT_EQ(Marks(), OfflineDataComponent{}); // nothing to send before a first merge
    EXPECT_TRUE(Writes().empty());

    // Next run, it signs in: the merge runs once and the cloud holds the record.
    RunOn(phone);
    ASSERT_EQ(userData.Ruby, startRubies + 150);
    Connect();
    ASSERT_TRUE(Merged());
    EXPECT_EQ(standIn->RequestsTo("/users/" + Account() + ".json").size(), 1u);
    nlohmann::json cloud = Cloud();
    EXPECT_EQ(cloud["M"], startRubies + 150);
    EXPECT_EQ(cloud["L"], nlohmann::json::parse("[3,2]"));
    EXPECT_EQ(cloud["N"], glimmer_test::FB_ID);
    EXPECT_EQ(userData.Ruby, startRubies + 150);
    EXPECT_EQ(Stars(), (std::vector<int>{3, 2, 0}));

    // A second device with the same account gets the stars and rubies back.
    RunOn(tablet);
    EXPECT_EQ(Stars(), (std::vector<int>{0, 0, 0}));
    Connect();
    EXPECT_EQ(userData.Ruby, startRubies + 150);
    EXPECT_EQ(Stars(), (std::vector<int>{3, 2, 0}));
    EXPECT_TRUE(records->levels.levelStates[2].IsUnlock);

    // The phone earns more while the server fails: it keeps everything and marks it.
    RunOn(phone);
    standIn->InjectFault(Root::AuthRestClient::VERIFY_ASSERTION_PATH, Fault::Status(500));
    EarnRubies(40);
    WinLevel(2, 1);
    Connect();
    EXPECT_FALSE(sync->IsCanSyncData());
    EXPECT_EQ(userData.Ruby, startRubies + 190);
    EXPECT_TRUE(Marks().money);
    EXPECT_EQ(Marks().levels, (std::set<std::int32_t>{3}));
    EXPECT_EQ(Cloud()["M"], startRubies + 150);

    // The next good run sends what was marked.
    standIn->ClearFaults();
    RunOn(phone);
    EXPECT_EQ(userData.Ruby, startRubies + 190);
    Connect();
    cloud = Cloud();
    EXPECT_EQ(cloud["M"], startRubies + 190);
    EXPECT_EQ(cloud["L"], nlohmann::json::parse("[3,2,1]"));
    EXPECT_EQ(Marks(), OfflineDataComponent{});
    EXPECT_EQ(Stars(), (std::vector<int>{3, 2, 1}));
}
