// The hub's logins against the stand-in server: a login that fails or is cancelled keeps the
// player signed in as before; and with every service failing the game goes on offline.
#include "services/IDataService.h"
#include "services/clock/TimeServerModule.h"
#include "services/leaderboard/FaceBookLeaderBoardModule.h"
#include "services/login/LoginFacebookModule.h"
#include "services/login/LoginGuestModule.h"
#include "services/web/ServiceRequest.h"
#include "tests/support/ServicesScene.h"
#include "tests/support/StandIn.h"

using namespace Nalvo2;
using server::Fault;
using Outcome = Root::FacebookSdkStub::LoginOutcome;

namespace {

// Plays the hub's logins through to their answers against a local server and checks who is signed
// in afterwards. The tests share one pattern: sign in one way, try another, then compare login
// module and leaderboard with those from before. AnswerOf turns the callbacks into plain results
// by stepping frames until one arrives. The last suite gives all the services used the same fault
// and expects the start and the logins to end in an offline game. This helper checks the concrete
// type of a module and is false for null.
template <class T, class U>
bool Is(U* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

struct LoginBinding : glimmer_test::ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        config.NalvoAppId = "glimmerfall";
        config.webApiHost = standIn.Host();
        config.locationHost = standIn.Host();
        Root::SdkStubs::Facebook().SetInitialized(true);
    }
    void TearDown() override {
        // The timeout is static and outlives the fixture; without this line the 0.3 seconds set by
        // the offline test would carry over to later tests.
        Root::ServiceRequest::SetTimeout(Root::ServiceRequest::TIMEOUT_SECONDS);
        ServicesTest::TearDown();
    }
    // Hands the action a callback and steps frames until it has been called, then returns the
    // first answer. If no answer comes, the inner check fails and the result is false, so an
    // EXPECT_FALSE around it cannot hide a callback that never ran.
    template <class Action>
    bool AnswerOf(Action action) {
        std::vector<bool> answers;
        action([&](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        return !answers.empty() && answers.front();
    }
    // A failed assert leaves only this helper, not the test that called it.
    void SignInByNickname() {
        ASSERT_TRUE(AnswerOf([&](auto cb) { hub->LoginGuest("player01", cb); }));
        ASSERT_TRUE(hub->IsLoggedInGuest());
    }

    glimmer_test::StandIn standIn;
};

struct FacebookRefused : LoginBinding, ::testing::WithParamInterface<Outcome> {};

} // namespace

TEST_P(FacebookRefused, AFacebookLoginThatDoesNotHappenKeepsTheNicknameSignedIn) {
    BuildAndStart();
    SignInByNickname();
    // Taken after the nickname sign-in; finding the same pointer later shows that the refused
    // login did not leave a new board behind.
    Root::ILeaderBoardService* board = ServicesManager::LeaderBoard();
    // Changed only now, so that the stub's refusal concerns the Facebook attempt alone.
    Root::SdkStubs::Facebook().loginOutcome = GetParam();
    EXPECT_FALSE(AnswerOf([&](auto cb) { hub->LoginFacebook(cb); }));
    EXPECT_TRUE(hub->IsLoggedIn());
    EXPECT_TRUE(Is<Root::LoginGuestModule>(ServicesManager::Login()));
    EXPECT_EQ(ServicesManager::Login()->GetUserName(), "player01");
    EXPECT_EQ(ServicesManager::LeaderBoard(), board);
    EXPECT_FALSE(hub->IsLoggedInFaceBook());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FacebookRefused, ::testing::Values(Outcome::Cancelled, Outcome::Failing),
                         [](const auto& info) { return info.param == Outcome::Cancelled ? "Cancelled" : "Failing"; });

TEST_F(LoginBinding, AGrantedFacebookLoginTakesOverFromTheNickname) {
    ASSERT_TRUE(standIn->PreloadAccount({"10000000000001", "Ann", "de"}));
    BuildAndStart();
    SignInByNickname();
    EXPECT_TRUE(AnswerOf([&](auto cb) { hub->LoginFacebook(cb); }));
    EXPECT_TRUE(Is<Root::LoginFacebookModule>(ServicesManager::Login()));
    // Login and server name are two steps: the grant binds the module, and the signed-in state is
    // read only after the server has answered about the name.
    EXPECT_TRUE(AnswerOf([&](auto cb) { ServicesManager::Login()->IsHaveServerName(cb); }));
    EXPECT_TRUE(hub->IsLoggedInFaceBook());
    EXPECT_EQ(ServicesManager::Login()->GetUserName(), "Ann");
}

TEST_F(LoginBinding, ATakenNicknameKeepsTheFacebookAccountSignedIn) {
    ASSERT_TRUE(standIn->PreloadAccount({"10000000000001", "Ann", ""}));
    // Stored as "Taken01" but requested as "taken01" here and "TAKEN01" in the next test: names
    // that differ only in case count as the same.
    ASSERT_TRUE(standIn->PreloadAccount({"Taken01", "", "", true}));
    BuildAndStart();
    ASSERT_TRUE(AnswerOf([&](auto cb) { hub->LoginFacebook(cb); }));
    ASSERT_TRUE(AnswerOf([&](auto cb) { ServicesManager::Login()->IsHaveServerName(cb); }));
    Root::ILeaderBoardService* board = ServicesManager::LeaderBoard();
    EXPECT_FALSE(AnswerOf([&](auto cb) { hub->LoginGuest("taken01", cb); }));
    EXPECT_TRUE(Is<Root::LoginFacebookModule>(ServicesManager::Login()));
    EXPECT_TRUE(hub->IsLoggedIn());
    EXPECT_EQ(ServicesManager::LeaderBoard(), board);
}

TEST_F(LoginBinding, ATakenNicknameWithNobodySignedInLeavesThePlayerLoggedOut) {
    ASSERT_TRUE(standIn->PreloadAccount({"Taken01", "", "", true}));
    BuildAndStart();
    EXPECT_FALSE(AnswerOf([&](auto cb) { hub->LoginGuest("TAKEN01", cb); }));
    EXPECT_FALSE(hub->IsLoggedIn());
    // A refused name must not stay in the secure store, because the hub binds a nickname it finds
    // there at the next start.
    EXPECT_EQ(ServicesManager::DataSecure()->GetString(Root::LoginGuestModule::LoggedInSaveKey, ""), "");
}

namespace {

struct OfflineServices : LoginBinding, ::testing::WithParamInterface<std::pair<const char*, Fault>> {};

} // namespace

TEST_P(OfflineServices, WithEveryServiceFailingTheGameGoesOnOffline) {
    // Far below the 1500 ms of the delay case, so that request surely times out, and the test need
    // not wait for the normal timeout.
    Root::ServiceRequest::SetTimeout(0.3);
    config.ApplovinConfig.android.appID = "test-sdk-key";
    // Covers the clock, the country lookup and the login calls. The faults are set before the
    // start because the lookup begins there.
    for (const char* path : {"/helper/get_time_utc", "/json/", "/score/submit_nick_name", "/score/check_facebook",
                             "/score/submit_country", "/score/submit_name"})
        standIn->InjectFault(path, GetParam().second);
    BuildAndStart();
    Root::ITimeServer* clock = ServicesManager::TimeServer();
    EXPECT_TRUE(AnswerOf([&](auto cb) { clock->RequestTimeNow(cb); })); // reached, in the clock's sense
    EXPECT_FALSE(clock->IsHaveTimeNow());
    EXPECT_FALSE(AnswerOf([&](auto cb) { hub->LoginGuest("player01", cb); }));
    // The outer answer is ignored, since the SDK can grant a login without the server. The
    // callback goes to the name query instead, and that one has to report false.
    EXPECT_FALSE(AnswerOf([&](auto cb) { hub->LoginFacebook([&, cb](bool) { ServicesManager::Login()->IsHaveServerName(cb); }); }));
    ASSERT_TRUE(FramesUntil([&] { return Root::SdkStubs::AppLovin().consentSet; })); // ads start without the panel
    EXPECT_FALSE(gdpr->IsShown());
    EXPECT_FALSE(hub->IsLoggedIn());
    // Runs on for a while so that late callbacks happen while the scene still exists.
    Frames(20);
}

INSTANTIATE_TEST_SUITE_P(Faults, OfflineServices,
                         ::testing::Values(std::pair{"Status500", Fault::Status(500)},
                                           std::pair{"Garbage", Fault::Garbage()},
                                           std::pair{"DelayPastTheTimeout", Fault::Delay(std::chrono::milliseconds(1500))},
                                           std::pair{"Refused", Fault::Refuse()}),
                         [](const auto& info) { return std::string(info.param.first); });
