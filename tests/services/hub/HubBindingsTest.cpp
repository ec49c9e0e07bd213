// Which module serves each interface: editor or device, the settings' switches, before and
// after a sign-in, and in cheat mode.
#include "engine/device/Platform.h"
#include "services/IDataService.h"
#include "services/ads/AdsMock.h"
#include "services/ads/ApplovinModule.h"
#include "services/analytics/FBAnalyticEvent.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/analytics/KochavaAnalyticModule.h"
#include "services/analytics/TenjinModule.h"
#include "services/leaderboard/FaceBookLeaderBoardModule.h"
#include "services/leaderboard/ScoreModule.h"
#include "services/login/LoginFacebookModule.h"
#include "services/login/LoginGuestModule.h"
#include "tests/support/StandIn.h"
#include "tests/support/ServicesScene.h"

using namespace Nalvo2;
using glimmer_test::ServicesTest;

namespace {

// Brings the hub up under different settings and checks which concrete module stands behind each
// service interface, by dynamic type and by pointer identity. Bindings arrive in stages: a few
// basic services when the scene is built, most others at start, and the ads and a stored Facebook
// login some frames later, so the number of frames stepped before a check matters. Settings and
// saved logins are therefore written before the scene is built. The static getters return null for
// a service that is not bound, and this helper answers false for null, so a missing module never
// passes as a match.
template <class T, class U>
bool Is(U* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

// Sets no server host, so web requests made by these tests fail; CloudSignIn below adds a server.
struct HubBindings : ServicesTest {};

} // namespace

// The scene is built but not started. Code that runs this early must expect null from the getters
// in the second half, while the ads already have a mock to call.
TEST_F(HubBindings, BeforeInitServicesOnlyTheBasicServicesExist) {
    BuildScene();
    EXPECT_NE(ServicesManager::DataNormal(), nullptr);
    EXPECT_NE(ServicesManager::DataSecure(), nullptr);
    EXPECT_NE(ServicesManager::Json(), nullptr);
    EXPECT_NE(ServicesManager::Location(), nullptr);
    EXPECT_NE(ServicesManager::TimeServer(), nullptr);
    EXPECT_TRUE(Is<Root::AdsMock>(hub->Ads()));
    EXPECT_EQ(ServicesManager::DataRemote(), nullptr);
    EXPECT_EQ(ServicesManager::IAP(), nullptr);
    EXPECT_EQ(ServicesManager::LeaderBoard(), nullptr);
    EXPECT_EQ(ServicesManager::Score(), nullptr);
    EXPECT_EQ(ServicesManager::ABTest(), nullptr);
    EXPECT_EQ(ServicesManager::FacebookAnalytic(), nullptr);
    EXPECT_EQ(ServicesManager::Login(), nullptr);
    EXPECT_EQ(ServicesManager::SetUpFirebase(), nullptr);
}

TEST_F(HubBindings, DeviceProfileBindsTheRealModulesOverTheStandIns) {
    BuildAndStart();
    EXPECT_TRUE(Is<Root::FBAnalyticEvent>(ServicesManager::FacebookAnalytic()));
    EXPECT_TRUE(Is<Root::FirebaseAnalyticModule>(ServicesManager::FirebaseAnalytic()));
    const auto& sinks = hub->ListAnalytics();
    // An assert, because the lines below index the list.
    ASSERT_EQ(sinks.size(), 4u);
    // The first two sinks are the very objects the getters return, so an event sent through the
    // list and one sent through a getter reach the same module. The order is Facebook, Firebase,
    // Kochava, Tenjin.
    EXPECT_EQ(sinks[0].get(), ServicesManager::FacebookAnalytic());
    EXPECT_EQ(sinks[1].get(), ServicesManager::FirebaseAnalytic());
    EXPECT_TRUE(Is<Root::KochavaAnalyticModule>(sinks[2].get()));
    EXPECT_TRUE(Is<Root::TenjinModule>(sinks[3].get()));
    EXPECT_TRUE(Root::SdkStubs::Kochava().started);
    EXPECT_NE(ServicesManager::DataRemote(), nullptr);
    EXPECT_NE(ServicesManager::IAP(), nullptr);
    // Without a login the leaderboard is a mock, although this is the device profile; the real
    // board comes with a sign-in.
    EXPECT_TRUE(Is<Root::LeaderBoardMock>(ServicesManager::LeaderBoard()));
    EXPECT_EQ(ServicesManager::Login(), nullptr);
    // No host is configured: the lookup fails, and a failed lookup counts as outside the region.
    Frames(2);
    EXPECT_TRUE(Is<Root::ApplovinModule>(hub->Ads()));
}

TEST_F(HubBindings, EditorProfileAndTheNoAnalyticSwitchBindMocks) {
    for (const bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "editor" : "IsTestNoAnalytic");
        // Holds the editor profile for one pass of the loop. It is destroyed at the end of the
        // pass, so the second pass runs under the device profile.
        std::optional<engine::ScopedEditorProfile> profile;
        if (editor) profile.emplace();
        // Off in the editor pass and on in the device pass, so each pass has a single reason for
        // its mocks.
        config.IsTestNoAnalytic = !editor;
        // SetUp ran once for both passes, so the runtime and the process state are reset by hand
        // before each scene is built.
        engine::Runtime::Reset();
        FreshProcess();
        BuildAndStart();
        EXPECT_TRUE(Is<Root::AnalyticEventMock>(ServicesManager::FacebookAnalytic()));
        EXPECT_TRUE(Is<Root::AnalyticEventMock>(ServicesManager::FirebaseAnalytic()));
        EXPECT_TRUE(hub->ListAnalytics().empty());
        Frames(2);
        // The switch covers analytics only: after two frames the editor still has the ads mock,
        // while the device pass has replaced it.
        EXPECT_EQ(Is<Root::AdsMock>(hub->Ads()), editor);
    }
}

TEST_F(HubBindings, AStoredNicknameIsBoundAtStartWithItsOwnLeaderboard) {
    // Written before the build, because the hub looks for a saved login when it starts.
    Root::PrefsHost::Security().SetString(Root::LoginGuestModule::LoggedInSaveKey, "player01");
    BuildAndStart();
    EXPECT_TRUE(Is<Root::LoginGuestModule>(ServicesManager::Login()));
    EXPECT_TRUE(hub->IsLoggedIn());
    auto* board = dynamic_cast<Root::FaceBookLeaderBoardModule*>(ServicesManager::LeaderBoard());
    ASSERT_NE(board, nullptr);
    // Login, board and score form a chain: the board holds the bound login and the score module
    // holds the bound board. If one were rebound alone, the others would go on using the old
    // object.
    EXPECT_EQ(board->Login().get(), ServicesManager::Login());
    auto* score = dynamic_cast<Root::ScoreModule*>(ServicesManager::Score());
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->LeaderBoard().get(), ServicesManager::LeaderBoard());
    EXPECT_EQ(events->Count(GameEvent::LOG_IN_DONE), 1u);
}

TEST_F(HubBindings, AFacebookLoginIsBoundOnceItsSdkIsReady) {
    Root::SdkStubs::Facebook().SetLoggedInUser("1234567890");
    Root::PrefsHost::Security().SetString(Root::LoginFacebookModule::LoggedInSaveKey, "Ann");
    BuildScene();
    engine::Runtime::Step(0); // start; the SDK answers next frame
    // The saved name alone binds nothing; the module waits until the SDK has confirmed its user.
    EXPECT_EQ(ServicesManager::Login(), nullptr);
    Frames(1);
    EXPECT_TRUE(Is<Root::LoginFacebookModule>(ServicesManager::Login()));
    // The id comes from the SDK's user, not from the saved name "Ann".
    EXPECT_EQ(ServicesManager::Login()->GetUserId(), "1234567890");
    EXPECT_EQ(events->Count(GameEvent::FACEBOOK_LOADED), 1u);
    EXPECT_EQ(events->Count(GameEvent::LOG_IN_DONE), 1u);
}

TEST_F(HubBindings, AGuestLoginIsBoundBeforeItsResultIsKnown) {
    BuildAndStart();
    // Kept to show that the sign-in replaces the board together with the login.
    Root::ILeaderBoardService* mockBoard = ServicesManager::LeaderBoard();
    int answers = 0;
    hub->LoginGuest("  newplayer  ", [&](bool) { ++answers; }); // no host: the request fails later
    EXPECT_TRUE(Is<Root::LoginGuestModule>(ServicesManager::Login()));
    EXPECT_TRUE(Is<Root::FaceBookLeaderBoardModule>(ServicesManager::LeaderBoard()));
    EXPECT_NE(ServicesManager::LeaderBoard(), mockBoard);
    // The modules are already swapped when LoginGuest returns, but its callback has not run yet;
    // callers cannot count on an answer inside the call.
    EXPECT_EQ(answers, 0);
    Frames(2);
    EXPECT_EQ(answers, 1);
    // A bound login module does not mean a signed-in player, so callers have to ask IsLoggedIn
    // rather than test Login for null.
    EXPECT_FALSE(hub->IsLoggedIn());
}

TEST_F(HubBindings, CheatModeBindsMocksAndRefusesLogins) {
    config.isActiveCheat = true;
    Root::SdkStubs::Facebook().SetLoggedInUser("1234567890");
    Root::PrefsHost::Security().SetString(Root::LoginFacebookModule::LoggedInSaveKey, "Ann");
    BuildScene();
    // One step only: the hub has started but the Facebook SDK has not answered yet, so its answer
    // arrives after cheat mode is on.
    engine::Runtime::Step(0);
    hub->CheckActiveCheat();
    EXPECT_TRUE(hub->IsActiveCheat());
    EXPECT_TRUE(hub->ListAnalytics().empty());
    EXPECT_TRUE(Is<Root::AnalyticEventMock>(ServicesManager::FacebookAnalytic()));
    EXPECT_TRUE(Is<Root::AnalyticEventMock>(ServicesManager::FirebaseAnalytic()));
    EXPECT_TRUE(Is<Root::LoginMock>(ServicesManager::Login()));
    EXPECT_TRUE(Is<Root::LeaderBoardMock>(ServicesManager::LeaderBoard()));
    EXPECT_EQ(ServicesManager::Login()->GetUserName(), "Cheater");

    std::vector<bool> answers;
    hub->LoginGuest("someone", [&](bool ok) { answers.push_back(ok); });
    hub->LoginFacebook([&](bool ok) { answers.push_back(ok); });
    hub->LoginFaceBookFromCloud([&](bool ok) { answers.push_back(ok); });
    // Checked without stepping a frame: each of the three logins is refused at once, with exactly
    // one false.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    // The Facebook SDK becomes ready with a signed-in user: the mocks stay.
    Frames(2);
    EXPECT_TRUE(Is<Root::LoginMock>(ServicesManager::Login()));
    EXPECT_TRUE(Is<Root::LeaderBoardMock>(ServicesManager::LeaderBoard()));
}

TEST_F(HubBindings, ASecondInitServicesOnlyRefreshesTheEventBus) {
    BuildAndStart();
    Root::IDataService* remote = ServicesManager::DataRemote();
    Root::IAnalyticEvent* facebook = ServicesManager::FacebookAnalytic();
    hub->InitServices(true, false, controller);
    EXPECT_EQ(ServicesManager::DataRemote(), remote);
    EXPECT_EQ(ServicesManager::FacebookAnalytic(), facebook);
    // Still 4 sinks and not 8; a second set would report each event twice.
    EXPECT_EQ(hub->ListAnalytics().size(), 4u);
}

TEST_F(HubBindings, NoHubAfterItsObjectIsDestroyed) {
    BuildAndStart();
    engine::Destroy(hub->gameObject());
    Frames(1);
    EXPECT_EQ(ServicesManager::Instance(), nullptr);
    // Even the stores that exist from the build onward read as null once the hub is gone, so code
    // that runs during shutdown has to check the getters.
    EXPECT_EQ(ServicesManager::DataNormal(), nullptr);
    EXPECT_EQ(ServicesManager::Score(), nullptr);
}

namespace {

// Adds a server for logins and the country lookup, with the Facebook SDK already initialised, so
// these tests turn on what the server answers.
struct CloudSignIn : HubBindings {
    void SetUp() override {
        HubBindings::SetUp();
        config.webApiHost = standIn.Host();
        config.locationHost = standIn.Host();
        standIn->SetLocation({"198.51.100.1", "DE", "Germany", ""});
        Root::SdkStubs::Facebook().SetInitialized(true);
    }
    glimmer_test::StandIn standIn;
    std::vector<bool> answers;
};

} // namespace

TEST_F(CloudSignIn, WithoutAServerNameTheBindingsStay) {
    BuildAndStart(); // the account has no name on the server
    hub->LoginFaceBookFromCloud([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    // True reports that the Facebook login went through, not that a name was found: the login
    // stays unbound and the board stays the mock.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(ServicesManager::Login(), nullptr);
    EXPECT_TRUE(Is<Root::LeaderBoardMock>(ServicesManager::LeaderBoard()));
}

TEST_F(CloudSignIn, AFacebookNameReplacesTheNicknameAndSubmitsTheCountry) {
    // The account has a name but an empty country, and the hub starts with a nickname bound, so
    // both the takeover and the country submit can be seen.
    ASSERT_TRUE(standIn->PreloadAccount({"10000000000001", "Ann", ""}));
    Root::PrefsHost::Security().SetString(Root::LoginGuestModule::LoggedInSaveKey, "player01");
    BuildAndStart();
    ASSERT_TRUE(hub->IsLoggedInGuest());
    hub->LoginFaceBookFromCloud([&](bool ok) { answers.push_back(ok); });
    // Waits for the country submit and not for the callback, since the submit is the last step
    // checked here.
    ASSERT_TRUE(
        FramesUntil([&] { return !standIn->RequestsTo(Root::LoginFacebookModule::SUBMIT_COUNTRY_PATH).empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(hub->IsLoggedInGuest());
    EXPECT_TRUE(Is<Root::LoginFacebookModule>(ServicesManager::Login()));
    EXPECT_TRUE(Is<Root::FaceBookLeaderBoardModule>(ServicesManager::LeaderBoard()));
    const auto submit = standIn->RequestsTo(Root::LoginFacebookModule::SUBMIT_COUNTRY_PATH).front();
    // The lookup reports "DE" and the submit carries "de". Comparing the whole list also fixes the
    // order of the fields and rules out extra ones.
    EXPECT_EQ(submit.fields.All(),
              (std::vector<std::pair<std::string, std::string>>{{"fbId", "10000000000001"}, {"country", "de"}}));
}

TEST_F(CloudSignIn, ANicknameFromTheCloudIsBoundOnlyWithoutAFacebookLogin) {
    BuildAndStart();
    hub->LoginGuestFromCloud("cloudnick");
    EXPECT_TRUE(Is<Root::LoginGuestModule>(ServicesManager::Login()));
    EXPECT_EQ(ServicesManager::Login()->GetUserId(), "cloudnick");
    // Binding a nickname that came from the cloud sends no name to the server, unlike a nickname
    // the player enters.
    EXPECT_TRUE(standIn->RequestsTo(Root::LoginGuestModule::SUBMIT_NICK_NAME_PATH).empty());

    // The next run, signed in with Facebook.
    Root::PrefsHost::Security().SetString(Root::LoginFacebookModule::LoggedInSaveKey, "Ann");
    NextRun();
    Root::SdkStubs::Facebook().SetLoggedInUser("10000000000001");
    // Lets the SDK report its user, so that the Facebook login is bound before the cloud nickname
    // arrives.
    Frames(2);
    ASSERT_TRUE(Is<Root::LoginFacebookModule>(ServicesManager::Login()));
    Root::ILeaderBoardService* board = ServicesManager::LeaderBoard();
    hub->LoginGuestFromCloud("cloudnick");
    EXPECT_TRUE(Is<Root::LoginFacebookModule>(ServicesManager::Login()));
    // The same pointer shows that the call left the board alone too, rather than building a new
    // one around the old login.
    EXPECT_EQ(ServicesManager::LeaderBoard(), board);
}
