// The cloud write path against the stand-in server: nothing marked before the first merge, a
// mark for every item changed while not connected, written again at the next sign-in and
// cleared only by a 200; the connect flow's refusals; and the logout that wipes the stores.
#include <set>

#include "engine/device/NativeAlert.h"
#include "services/PrefsHost.h"
#include "services/cloud/AuthRestClient.h"
#include "tests/services/data/CloudSyncFixture.h"

using namespace Nalvo2;
using glimmer_test::CloudSyncTest;
using server::Fault;

namespace {

// Records alert titles while it is in scope. The presenter captures this, so the object must stay
// where it was built; the destructor takes the presenter out again, so no later alert can push
// into a destroyed vector.
struct AlertLog {
    AlertLog() {
        engine::NativeAlert::SetPresenter([this](const engine::AlertMessage& alert) { titles.push_back(alert.title); });
    }
    ~AlertLog() { engine::NativeAlert::SetPresenter(nullptr); }
    std::vector<std::string> titles;
};

// Adds the common starting point of the offline tests: a player whose first merge is done, in a
// run without a sign-in. An ASSERT that fails in the helper returns only from the helper; the
// calling test still runs on.
struct CloudWritePath : CloudSyncTest {
    // A first sign-in that merged, then a new run that is not connected.
    void MergedThenOffline() {
        Start();
        CloudHas("{}");
        Connect();
        ASSERT_TRUE(Merged());
        Restart();
        ASSERT_FALSE(sync->IsCanSyncData());
        // The first sign-in sent requests of its own; dropping them here means later checks see
        // only what this offline run and its successors send.
        standIn->ClearRequests();
    }
    std::string SkillPath() { return "/users/" + Account() + "/S/L.json"; }
};

} // namespace

TEST_F(CloudWritePath, BeforeTheFirstMergeASaveOnlySetsTheUserProperty) {
    Start();
    sync->SaveMoney(500);
    sync->SaveStarsToLevel(1, 3);
    controller->RaiseEvent(GameEvent::SKILL_LIGHTNING, {}, {});
    const auto& properties = Root::SdkStubs::Firebase().userProperties;
    EXPECT_NE(std::find(properties.begin(), properties.end(), std::pair<std::string, std::string>{"current_rubies", "500"}),
              properties.end());
    // Compares the whole component with a default one, so a mark for the money, the level or the
    // skill would each fail the test.
    EXPECT_EQ(Marks(), OfflineDataComponent{});
    EXPECT_TRUE(Writes().empty());
}

TEST_F(CloudWritePath, AnItemChangedOfflineIsMarkedKeptAcrossARunAndWrittenAtTheNextSignIn) {
    MergedThenOffline();
    userData.LightningSkillCount = 2;
    controller->RaiseEvent(GameEvent::SKILL_LIGHTNING, {}, {});
    // The record counts levels from 0 and the sync call from 1: index 2 here and level 3 on the
    // next line are the same level, which is why the mark expected below is 3.
    records->levels.SetLevelStar(2, 2);
    sync->SaveStarsToLevel(3, 2);
    EXPECT_TRUE(Marks().skillLightning);
    EXPECT_EQ(Marks().levels, (std::set<std::int32_t>{3}));
    EXPECT_TRUE(Writes().empty());

    Restart(); // the marks are stored with the player's records
    EXPECT_TRUE(Marks().skillLightning);
    // The mark is a flag and holds no count. The value is set again before the sign-in, and the
    // write then carries that 2.
    userData.LightningSkillCount = 2;
    Connect();
    ASSERT_FALSE(standIn->RequestsTo(SkillPath()).empty());
    EXPECT_EQ(standIn->RequestsTo(SkillPath()).back().body, "2");
    EXPECT_EQ(Cloud()["S"]["L"], 2);
    EXPECT_FALSE(Marks().skillLightning);
    EXPECT_TRUE(Marks().levels.empty());
    EXPECT_EQ(Cloud()["L"], nlohmann::json::parse("[2]")); // the stars of every level won
}

TEST_F(CloudWritePath, AFailedWriteKeepsItsMarkAndOnlyItsOwn) {
    MergedThenOffline();
    userData.LightningSkillCount = 5;
    controller->RaiseEvent(GameEvent::SKILL_LIGHTNING, {}, {});
    // One sign-in meets two troubles: the skill write is answered with 500, while the money write
    // is only held for 300 ms and then accepted. Only the first may leave a mark.
    standIn->InjectFault(SkillPath(), Fault::Status(500));
    standIn->InjectFault("/users/" + Account() + "/M.json", Fault::Delay(std::chrono::milliseconds(300)));
    engine::LogCapture log;
    Connect();
    EXPECT_TRUE(log.Contains("Cloud write of /users/"));
    EXPECT_FALSE(log.Contains(Account())); // ids masked, tokens never written
    EXPECT_FALSE(log.Contains("auth="));
    EXPECT_TRUE(Marks().skillLightning);
    EXPECT_FALSE(Marks().money); // written late but acknowledged
    EXPECT_FALSE(Marks().skillAddBall);
    // A missing key passes as well as a different value; either shows that the refused 5 did not
    // land.
    EXPECT_FALSE(Cloud()["S"].contains("L") && Cloud()["S"]["L"] == 5);

    standIn->ClearFaults();
    // The faults are gone before this new run, so the mark kept in the stores is what gets the 5
    // written.
    Restart();
    userData.LightningSkillCount = 5;
    Connect();
    EXPECT_FALSE(Marks().skillLightning);
    EXPECT_EQ(Cloud()["S"]["L"], 5);
}

TEST_F(CloudWritePath, AnExpiredTokenIsAFailedWrite) {
    Start();
    CloudHas("{}");
    Connect();
    // Expiring the tokens after the connect keeps the game connected, so the save below is really
    // sent and its mark comes from the refusal, not from being offline.
    standIn->ExpireSignInTokens();
    sync->SaveMoney(77);
    Settle();
    EXPECT_TRUE(Marks().money);
    EXPECT_NE(Cloud()["M"], 77);
}

TEST_F(CloudWritePath, TappingConnectAgainIsAnsweredWithAnAlert) {
    AlertLog alerts;
    Start();
    // The delay holds the sign-in open long enough for the second tap to fall inside it; the wait
    // below makes sure the request has already reached the server.
    standIn->InjectFault(Root::AuthRestClient::VERIFY_ASSERTION_PATH, Fault::Delay(std::chrono::milliseconds(300)));
    controller->RaiseEvent(GameEvent::CLICK_FACEBOOK, {}, {});
    ASSERT_TRUE(FramesUntil([&] { return !standIn->RequestsTo(Root::AuthRestClient::VERIFY_ASSERTION_PATH).empty(); }));
    EXPECT_TRUE(sync->IsWaitShown());
    controller->RaiseEvent(GameEvent::CLICK_FACEBOOK, {}, {});
    Settle();
    ASSERT_TRUE(sync->IsCanSyncData());
    EXPECT_FALSE(sync->IsWaitShown()); // faded out once the record was read
    controller->RaiseEvent(GameEvent::CLICK_FACEBOOK, {}, {});
    // Three taps give two alerts: the first starts the sign-in silently, the second meets it under
    // way and the third finds it finished. The single request below shows that neither refused tap
    // began another.
    EXPECT_EQ(alerts.titles, (std::vector<std::string>{"Connecting", "Connected"}));
    EXPECT_EQ(standIn->RequestsTo(Root::AuthRestClient::VERIFY_ASSERTION_PATH).size(), 1u);
}

TEST_F(CloudWritePath, AFailedFacebookLoginOrSignInLeavesTheGameUnconnected) {
    AlertLog alerts;
    Start();
    // First refusal: the login itself is cancelled, so the flow must stop before any request for a
    // sign-in token.
    Root::SdkStubs::Facebook().loginOutcome = Root::FacebookSdkStub::LoginOutcome::Cancelled;
    Connect();
    EXPECT_EQ(alerts.titles, std::vector<std::string>{"Error"});
    EXPECT_TRUE(standIn->RequestsTo(Root::AuthRestClient::VERIFY_ASSERTION_PATH).empty());

    Root::SdkStubs::Facebook().loginOutcome = Root::FacebookSdkStub::LoginOutcome::Granted;
    // Second refusal: the login succeeds but the sign-in answer lacks fields, so the connection
    // must be given up before any user path is built.
    standIn->SetSignInAnswersIncomplete(true);
    Connect();
    EXPECT_FALSE(sync->IsCanSyncData());
    EXPECT_FALSE(sync->IsWaitShown());
    // Searching backwards from position 0 can match only at the start of the path, so a result of
    // 0 means the path begins with the prefix. Requests to other paths are allowed.
    for (const server::LoggedRequest& request : standIn->Requests())
        EXPECT_NE(request.path.rfind("/users/", 0), 0u) << request.path; // nothing went to "/users//..."
}

TEST_F(CloudWritePath, LogoutEmptiesTheStoresAndLoadsTheBootScene) {
    int bootLoads = 0;
    // The callback refers to a local counter, so the registry is cleared at the end of the test.
    engine::SceneManager::Register(0, "Boot", [&] { ++bootLoads; });
    Start();
    CloudHas(R"({"M":300})");
    Connect();
    ASSERT_TRUE(Merged());
    // Puts the player's record in the secure store first; without it the check after the logout
    // would pass even if nothing were wiped.
    data->SaveData();
    ASSERT_TRUE(ServicesManager::DataSecure()->HasKey(DataController::USER_DATA_KEY));
    controller->RaiseEvent(GameEvent::CLICK_CONTINUE_AFTER_LOGOUT, {}, {});
    EXPECT_FALSE(sync->IsCanSyncData());
    EXPECT_FALSE(Root::SdkStubs::Facebook().IsLoggedIn());
    EXPECT_FALSE(ServicesManager::DataNormal()->HasKey(DataSyncController::CHECK_SYNC_CLOUD_KEY));
    EXPECT_FALSE(ServicesManager::DataSecure()->HasKey(DataController::USER_DATA_KEY));
    // The login and the stores are checked straight after the event, the boot scene only after a
    // frame has run.
    Frames(1);
    EXPECT_EQ(bootLoads, 1);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
    engine::SceneManager::ClearRegistry();
}

TEST_F(CloudWritePath, AFacebookAccountSignedInAtStartConnectsWithoutATapAndLinksItsId) {
    // Must come before the start: no tap follows, so the account found then is what sets off the
    // sign-in.
    Root::SdkStubs::Facebook().SetLoggedInUser(glimmer_test::FB_ID); // as an earlier run left it
    Start();
    Settle();
    EXPECT_TRUE(sync->IsCanSyncData());
    EXPECT_TRUE(Merged());
    EXPECT_EQ(standIn->RequestsTo(Root::AuthRestClient::VERIFY_ASSERTION_PATH).size(), 1u);
    ASSERT_FALSE(standIn->RequestsTo(DataSyncController::SET_FB_USER_ID_PATH).empty());
    EXPECT_EQ(standIn->RequestsTo(DataSyncController::SET_FB_USER_ID_PATH).back().fields.Value("fbUserId"),
              glimmer_test::FB_ID);
}
