// Both logins against the stand-in server: every edge case of the nickname registry, the
// Facebook prompt with its test accounts, the server name, the name and country submits.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/login/LoginFacebookModule.h"
#include "services/login/LoginGuestModule.h"
#include "services/sdk/SdkStubs.h"
#include "tests/support/FramesUntil.h"
#include "tests/support/StandIn.h"

using namespace Root;
using glimmer_test::FramesUntil;
using server::Fault;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr const char* FB_ID = "10000000000001"; // the stand-in SDK's first test account

// An empty component, there only to be passed to the login modules as their runner.
struct Runner : engine::Component {};

// Shared by both suites below through aliases. Each test gets its own server, preferences and
// answer list, while the SDK stub and the runtime are global and have to be reset.
struct Logins : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        SdkStubs::Reset();
        // Created after the reset, so that it belongs to the fresh runtime.
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        SdkStubs::Reset();
    }
    // The callback holds this fixture and adds to answers, so a login that calls back twice shows
    // up as two entries.
    ILoginService::Callback Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
    // Runs `action` and waits for its one answer.
    template <class Action>
    bool AnswerOf(Action action) {
        // Drops earlier answers, so that the wait below can't end on one that belongs to a
        // previous call.
        answers.clear();
        action();
        // An answer given inside action() counts too, as with a blank name that SubmitName refuses
        // without a request.
        EXPECT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers.size(), 1u);
        return !answers.empty() && answers.front();
    }
    // Waits until the country submits sent so far had their replies read, as nobody is called back.
    void CountryRepliesRead(size_t count) {
        // The count runs over everything in the captured log, not just the latest submit, so a
        // test's second reply is awaited with 2. A failed ASSERT leaves only this helper; the test
        // itself goes on.
        ASSERT_TRUE(FramesUntil([&] { return log.Count("submit_country response: ") >= count; }));
    }
    // Reads the store directly and not through a module, so tests can tell a value that was saved
    // from one that is only held in memory.
    std::string Stored(const char* key) { return secure.GetString(key, ""); }
    // Each call builds a new module over the same store and server, so a second one behaves like
    // the next start of the game.
    LoginGuestModule Guest() { return LoginGuestModule("glimmerfall", runner, secure, standIn.Host()); }
    LoginFacebookModule Facebook() {
        return LoginFacebookModule("glimmerfall", runner, secure, json, SdkStubs::Facebook(), standIn.Host());
    }

    engine::LogCapture log;
    glimmer_test::StandIn standIn;
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    JsonDotNetModule json;
    // Must stay below json and prefs: members are initialized in the order they are declared, and
    // this one uses both.
    PrefsStoreModule secure{json, *prefs}; // the logins only need its key-value side
    Runner* runner = nullptr;
    std::vector<bool> answers;
};

using NicknameLogin = Logins;
using FacebookLogin = Logins;

} // namespace

// ---- Nickname ----

TEST_F(NicknameLogin, ANewNicknameIsRegisteredAndRemembered) {
    LoginGuestModule guest = Guest();
    // The spaces are trimmed before the name is sent and stored, so " player02 " becomes
    // "player02" in the checks that follow.
    EXPECT_TRUE(AnswerOf([&] { guest.Login(" player02 ", Record(), false); }));
    EXPECT_TRUE(guest.IsLoggedIn());
    EXPECT_EQ(guest.GetUserId(), "player02");
    EXPECT_EQ(Stored(LoginGuestModule::LoggedInSaveKey), "player02");
    // The nickname travels in the field named fbId, the same one the Facebook login uses for its
    // account id.
    EXPECT_EQ(standIn->RequestsTo(LoginGuestModule::SUBMIT_NICK_NAME_PATH).back().fields.All(),
              (Fields{{"fbId", "player02"}, {"appId", "glimmerfall"}}));
    // Login is not called on this module, so its name can only come from the store.
    LoginGuestModule nextRun = Guest();
    EXPECT_TRUE(nextRun.IsLoggedIn());
    EXPECT_EQ(nextRun.GetUserName(), "player02");
}

TEST_F(NicknameLogin, ATakenNicknameLeavesThePlayerLoggedOutAndForgetsTheOldOne) {
    ASSERT_TRUE(standIn->PreloadAccount({"Taken01", "", "", true}));
    LoginGuestModule guest = Guest();
    // Signs in and saves a country first, so that the refused login has something to forget.
    ASSERT_TRUE(AnswerOf([&] { guest.Login("first01", Record(), false); }));
    guest.SubmitCountry("de");
    // SubmitCountry has no callback, and the country is saved only after the server's reply, so
    // the store can't be checked sooner.
    CountryRepliesRead(1);
    ASSERT_EQ(Stored(LoginGuestModule::CountrySaveKey), "de");

    // The server holds "Taken01", so the refusal also shows that names are compared without regard
    // to case.
    EXPECT_FALSE(AnswerOf([&] { guest.Login("taken01", Record(), false); })); // any letter case
    EXPECT_FALSE(guest.IsLoggedIn());
    EXPECT_EQ(Stored(LoginGuestModule::LoggedInSaveKey), "");
    EXPECT_EQ(Stored(LoginGuestModule::CountrySaveKey), "");
}

TEST_F(NicknameLogin, ABlankNicknameIsRefusedOnceWithoutARequest) {
    LoginGuestModule guest = Guest();
    // Called without AnswerOf because the refusal must arrive inside Login itself, before a frame
    // has run.
    guest.Login("   ", Record(), false);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(guest.IsLoggedIn());
    // Runs the engine on, so that a late request or a second answer would have time to show.
    engine::Runtime::Steps(4, 0.25);
    EXPECT_TRUE(standIn->Requests().empty());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NicknameLogin, AnOldNicknameSignsInAtOnceWithoutTheServer) {
    LoginGuestModule guest = Guest();
    // With true as the last argument the name is taken as already registered: it is trimmed,
    // stored and confirmed within the call.
    guest.Login("  player01 ", Record(), true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(guest.GetUserId(), "player01");
    // A new module finds the name, so this way of signing in saves it as well.
    EXPECT_TRUE(Guest().IsLoggedIn());
    EXPECT_TRUE(standIn->Requests().empty());
}

TEST_F(NicknameLogin, AServerThatFailsLeavesThePlayerLoggedOut) {
    for (const Fault& fault : {Fault::Status(500), Fault::Garbage(), Fault::Refuse()}) {
        standIn->InjectFault(LoginGuestModule::SUBMIT_NICK_NAME_PATH, fault);
        // A new module for each fault, and the store is checked after each, so a name kept by one
        // failed login would be noticed.
        LoginGuestModule guest = Guest();
        EXPECT_FALSE(AnswerOf([&] { guest.Login("player03", Record(), false); }));
        EXPECT_FALSE(guest.IsLoggedIn());
        EXPECT_EQ(Stored(LoginGuestModule::LoggedInSaveKey), "");
    }
}

TEST_F(NicknameLogin, TheCountryIsKeptOnlyOnceTheServerTookIt) {
    LoginGuestModule guest = Guest();
    guest.SubmitCountry("DE"); // nobody signed in: the server knows no such player
    // Waits for the refusal to be read; checking at once would pass even if the country were
    // wrongly kept on the reply.
    CountryRepliesRead(1);
    EXPECT_FALSE(guest.IsSubmitCountry());

    ASSERT_TRUE(AnswerOf([&] { guest.Login("player04", Record(), false); }));
    guest.SubmitCountry("  ");
    guest.SubmitCountry(" VN ");
    // Two replies in all, the refused DE and the accepted VN, since the blank country between them
    // sends nothing.
    CountryRepliesRead(2);
    EXPECT_EQ(standIn->RequestsTo(LoginGuestModule::SUBMIT_COUNTRY_PATH).size(), 2u); // the blank one is not sent
    // The country is trimmed and put in lower case before it is sent, so " VN " goes out as "vn".
    EXPECT_EQ(standIn->RequestsTo(LoginGuestModule::SUBMIT_COUNTRY_PATH).back().fields.All(),
              (Fields{{"fbId", "player04"}, {"country", "vn"}}));
    EXPECT_EQ(guest.GetCountry(), "vn");
    EXPECT_TRUE(guest.IsSubmitCountry());
}

TEST_F(NicknameLogin, LogOutForgetsTheNicknameAndItsCountryAndNoServerNameExists) {
    LoginGuestModule guest = Guest();
    // A null callback is allowed here; the name is signed in all the same.
    guest.Login("player05", nullptr, true);
    guest.LogOut();
    EXPECT_FALSE(guest.IsLoggedIn());
    EXPECT_EQ(Stored(LoginGuestModule::LoggedInSaveKey), "");
    EXPECT_FALSE(Guest().IsLoggedIn());
    // A nickname login has no server name to look up, so it answers false within the call.
    guest.IsHaveServerName(Record());
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// ---- Facebook ----

TEST_F(FacebookLogin, WhileItsSdkIsDownTheLoginRefusesOnceWithoutAPrompt) {
    // SetUp resets the SDK stub but does not initialize it, which is the state this test needs.
    LoginFacebookModule facebook = Facebook();
    facebook.Login("", Record(), false);
    // Delivers whatever is still queued, so that a second answer would show up in the check below.
    engine::MainThreadQueue::Shared().Pump();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(SdkStubs::Facebook().Called("LogInWithReadPermissions"));
}

TEST_F(FacebookLogin, ThePromptsOutcomeIsTheLogins) {
    struct Case {
        FacebookSdkStub::LoginOutcome outcome;
        bool loggedIn;
        const char* logged;
    };
    // The logged id keeps its first two and last two digits: the 14 digits of FB_ID become 10, ten
    // stars and 01.
    for (const Case& c : {Case{FacebookSdkStub::LoginOutcome::Granted, true, "Logged in with ID: 10**********01"},
                          Case{FacebookSdkStub::LoginOutcome::Cancelled, false, "Not Logged In"},
                          Case{FacebookSdkStub::LoginOutcome::Failing, false, "could not be completed"}}) {
        // Without this reset the user granted in the first case would still be signed in, and the
        // next login would succeed with no prompt.
        SdkStubs::Reset();
        SdkStubs::Facebook().SetInitialized(true);
        SdkStubs::Facebook().loginOutcome = c.outcome;
        // Clears the previous case's lines, so that each expected text has to come from its own
        // login.
        log.Clear();
        LoginFacebookModule facebook = Facebook();
        EXPECT_EQ(AnswerOf([&] { facebook.Login("", Record(), false); }), c.loggedIn);
        EXPECT_EQ(facebook.GetUserId(), c.loggedIn ? FB_ID : "");
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(log.Contains(FB_ID)); // the full id never reaches the log
    }
}

TEST_F(FacebookLogin, AnAccountAlreadySignedInToTheSdkNeedsNoPrompt) {
    SdkStubs::Facebook().SetInitialized(true);
    // The user is set before Login is called, so the module finds it and answers within the call,
    // without waiting for a frame.
    SdkStubs::Facebook().SetLoggedInUser("10000000000002");
    LoginFacebookModule facebook = Facebook();
    facebook.Login("", Record(), false);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(facebook.GetUserId(), "10000000000002");
    EXPECT_FALSE(SdkStubs::Facebook().Called("LogInWithReadPermissions"));
}

TEST_F(FacebookLogin, OnlyANonBlankServerNameSignsTheAccountIn) {
    struct Case {
        const char* name;
        std::optional<Fault> fault; // none: the server's own answer
        bool hasName;
        const char* userName;
    };
    // The account is unknown to the server for the first case and named "  Bo " from then on.
    const Case cases[] = {
        {"UnknownAccount", std::nullopt, false, ""},
        {"KnownAccount", std::nullopt, true, "Bo"},
        {"EmptyBody", Fault{200, ""}, false, ""},
        {"NotJson", Fault::Garbage(), false, ""},
        {"BlankName", Fault{200, R"({"fb_id":"10000000000001","name":"  "})"}, false, ""},
        {"ServerError", Fault::Status(500), false, ""},
        {"Refused", Fault::Refuse(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdkStubs::Reset();
        SdkStubs::Facebook().SetInitialized(true);
        // KnownAccount leaves "Bo" in the store, and the next module would otherwise start with
        // that name.
        secure.SetString(LoginFacebookModule::LoggedInSaveKey, "");
        standIn->ClearFaults();
        // Also drops the previous pass's requests, so that the check on the last one can't be met
        // by an older lookup.
        standIn->ClearRequests();
        if (c.fault) standIn->InjectFault(LoginFacebookModule::CHECK_HAS_NAME_PATH, *c.fault);
        LoginFacebookModule facebook = Facebook();
        ASSERT_TRUE(AnswerOf([&] { facebook.Login("", Record(), false); }));
        // The SDK login alone is not enough: IsLoggedIn turns true only once IsHaveServerName has
        // brought back a name that is not blank.
        EXPECT_FALSE(facebook.IsLoggedIn()); // SDK-logged-in, no server name yet
        EXPECT_EQ(AnswerOf([&] { facebook.IsHaveServerName(Record()); }), c.hasName);
        EXPECT_EQ(facebook.IsLoggedIn(), c.hasName);
        EXPECT_EQ(facebook.GetUserName(), c.userName);
        // The server's "  Bo " is trimmed before it is saved. In the cases without a name the
        // store stays empty.
        EXPECT_EQ(Stored(LoginFacebookModule::LoggedInSaveKey), c.userName);
        ASSERT_FALSE(standIn->RequestsTo(LoginFacebookModule::CHECK_HAS_NAME_PATH).empty());
        EXPECT_EQ(standIn->RequestsTo(LoginFacebookModule::CHECK_HAS_NAME_PATH).back().fields.All(),
                  (Fields{{"fbId", FB_ID}}));
        // Runs at the end of each pass, so PreloadAccount also has to succeed for an account the
        // server already has.
        ASSERT_TRUE(standIn->PreloadAccount({FB_ID, "  Bo ", ""}));
    }
}

TEST_F(FacebookLogin, ANameIsSentTrimmedAndKeptOnlyWhenTheServerTookIt) {
    SdkStubs::Facebook().SetInitialized(true);
    LoginFacebookModule facebook = Facebook();
    ASSERT_TRUE(AnswerOf([&] { facebook.Login("", Record(), false); }));
    // A name of spaces only is empty once trimmed. It still gets its one answer, false, but no
    // request goes out.
    EXPECT_FALSE(AnswerOf([&] { facebook.SubmitName("   ", Record()); }));
    EXPECT_TRUE(standIn->RequestsTo(LoginFacebookModule::SUBMIT_NAME_PATH).empty());

    EXPECT_TRUE(AnswerOf([&] { facebook.SubmitName("  Ann ", Record()); }));
    EXPECT_EQ(standIn->RequestsTo(LoginFacebookModule::SUBMIT_NAME_PATH).back().fields.All(),
              (Fields{{"fbId", FB_ID}, {"name", "Ann"}, {"appId", "glimmerfall"}}));
    EXPECT_EQ(Stored(LoginFacebookModule::LoggedInSaveKey), "Ann");
    EXPECT_TRUE(facebook.IsLoggedIn());

    // The request itself succeeds here, and the body false is the refusal, so the status alone
    // must not count as acceptance.
    standIn->InjectFault(LoginFacebookModule::SUBMIT_NAME_PATH, Fault{200, "false"});
    EXPECT_FALSE(AnswerOf([&] { facebook.SubmitName("Cy", Record()); }));
    EXPECT_EQ(facebook.GetUserName(), "Cy"); // held, but not stored
    // The last name the server accepted stays in the store, so a new module would start with Ann
    // and not Cy.
    EXPECT_EQ(Stored(LoginFacebookModule::LoggedInSaveKey), "Ann");
}

TEST_F(FacebookLogin, ACountryTheServerRefusedIsSubmittedAgainNextTime) {
    SdkStubs::Facebook().SetInitialized(true);
    LoginFacebookModule facebook = Facebook();
    ASSERT_TRUE(AnswerOf([&] { facebook.Login("", Record(), false); }));
    facebook.SubmitCountry("VN"); // the account has no name on the server yet: refused
    CountryRepliesRead(1);
    EXPECT_EQ(standIn->RequestsTo(LoginFacebookModule::SUBMIT_COUNTRY_PATH).back().fields.All(),
              (Fields{{"fbId", FB_ID}, {"country", "vn"}}));
    // A refused country leaves this false, so the caller can tell that it still has to be
    // submitted.
    EXPECT_FALSE(facebook.IsSubmitCountry());

    // Gives the account a name on the server, the one thing that differs between the refused
    // submit and the accepted one.
    ASSERT_TRUE(AnswerOf([&] { facebook.SubmitName("Ann", Record()); }));
    facebook.SubmitCountry("VN");
    CountryRepliesRead(2);
    EXPECT_EQ(facebook.GetCountry(), "vn");
}

TEST_F(FacebookLogin, AStoredNameSignsInAsSoonAsTheSdkHasItsUserAndLogOutForgetsIt) {
    // Saved before the module is built, as if by an earlier run. The outer spaces show that a
    // stored name is trimmed when read.
    secure.SetString(LoginFacebookModule::LoggedInSaveKey, " Ann ");
    secure.SetString(LoginFacebookModule::CountrySaveKey, "vn");
    SdkStubs::Facebook().SetInitialized(true);
    LoginFacebookModule facebook = Facebook();
    EXPECT_FALSE(facebook.IsLoggedIn());
    // Set after the module was built, and no Login follows, so IsLoggedIn has to look at the SDK's
    // current user and not at a state saved on construction.
    SdkStubs::Facebook().SetLoggedInUser(FB_ID);
    EXPECT_TRUE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.GetUserName(), "Ann");
    EXPECT_EQ(facebook.GetUserId(), FB_ID);

    // Signs the SDK out too and empties both saved keys, or the stored name and the SDK's user
    // would together sign the player in again.
    facebook.LogOut();
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_FALSE(SdkStubs::Facebook().IsLoggedIn());
    EXPECT_EQ(Stored(LoginFacebookModule::LoggedInSaveKey), "");
    EXPECT_EQ(Stored(LoginFacebookModule::CountrySaveKey), "");
}

TEST_F(FacebookLogin, ThePlayerPicksTheTestAccountWhenAChooserAsks) {
    SdkStubs::Facebook().SetInitialized(true);
    std::function<void(std::optional<size_t>)> answer;
    std::vector<FacebookTestAccount> offered;
    // The chooser keeps the reply function, so the test can play the player and decide when to
    // click. It refers to locals of this test, so it has to be removed before the test ends.
    SdkStubs::Facebook().SetAccountChooser([&](const std::vector<FacebookTestAccount>& accounts, auto reply) {
        offered = accounts;
        answer = std::move(reply);
    });
    LoginFacebookModule facebook = Facebook();
    facebook.Login("", Record(), false);
    // The chooser must be asked within Login, as no frame has run yet; calling an empty function
    // below would throw.
    ASSERT_TRUE(answer);
    EXPECT_EQ(offered.size(), 3u);
    // The index counts from zero, so 1 is the second account, the one ending in 02.
    answer(1);
    answer(2); // a second click counts for nothing
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    // Lets more frames pass, so that a second answer caused by the extra click would be seen.
    engine::Runtime::Steps(2, 0.25);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(facebook.GetUserId(), "10000000000002");

    // Needed before the second login: with a user still signed in the SDK would not ask, and
    // answer would still hold the old reply.
    facebook.LogOut();
    answers.clear();
    facebook.Login("", Record(), false);
    answer(std::nullopt); // the player closed the panel
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    SdkStubs::Facebook().SetAccountChooser(nullptr);
}
