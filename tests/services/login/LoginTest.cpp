#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/async/MainThreadQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/login/LoginFacebookModule.h"
#include "services/login/LoginGuestModule.h"
#include "services/sdk/SdkStubs.h"
#include "tests/support/HttpStub.h"

using namespace Root;

namespace {

struct Runner : engine::Component {};

struct Logins : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        SdkStubs::Reset();
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        SdkStubs::Reset();
    }
    template <class Condition>
    static bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            engine::Runtime::Step(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    ILoginService::Callback Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }

    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    JsonDotNetModule json;
    PrefsStoreModule secure{json, *prefs}; // the logins only need its key-value side
    glimmer_test::HttpStub server;
    Runner* runner = nullptr;
    std::vector<bool> answers;
};

} // namespace

TEST_F(Logins, ANicknameOfSpacesIsRefusedWithoutARequest) {
    LoginGuestModule guest("app", runner, secure, server.Host());
    guest.Login("   ", Record(), false);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(guest.IsLoggedIn());
    engine::Runtime::Steps(2, 0.25);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Logins, AnOldNicknameSignsInAtOnceAndIsRemembered) {
    {
        LoginGuestModule guest("app", runner, secure, server.Host());
        guest.Login("  player01 ", Record(), true);
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(guest.GetUserId(), "player01");
    }
    LoginGuestModule again("app", runner, secure, server.Host());
    EXPECT_TRUE(again.IsLoggedIn());
    EXPECT_EQ(again.GetUserName(), "player01");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Logins, TheServerDecidesANewNickname) {
    for (const auto& [reply, accepted] : {std::pair<const char*, bool>{"false", false}, {"true", true}}) {
        server.Reply(LoginGuestModule::SUBMIT_NICK_NAME_PATH, 200, reply);
        answers.clear();
        LoginGuestModule guest("app", runner, secure, server.Host());
        guest.Login("player02", Record(), false);
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{accepted});
        EXPECT_EQ(guest.IsLoggedIn(), accepted);
        EXPECT_EQ(secure.GetString(LoginGuestModule::LoggedInSaveKey, "") == "player02", accepted);
    }
    const auto sent = server.RequestsTo(LoginGuestModule::SUBMIT_NICK_NAME_PATH).back();
    EXPECT_EQ(sent.form, (std::vector<std::pair<std::string, std::string>>{{"fbId", "player02"}, {"appId", "app"}}));
}

TEST_F(Logins, FacebookRefusesOnceWhileItsSdkIsDown) {
    LoginFacebookModule facebook("app", runner, secure, json, SdkStubs::Facebook(), server.Host());
    facebook.Login("", Record(), false);
    engine::MainThreadQueue::Shared().Pump();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(SdkStubs::Facebook().Called("LogInWithReadPermissions"));
}

TEST_F(Logins, AFacebookAccountIsSignedInOnceTheServerKnowsItsName) {
    SdkStubs::Facebook().SetInitialized(true);
    server.Reply(LoginFacebookModule::CHECK_HAS_NAME_PATH, 200, R"({"fb_id":"10000000000001","name":"  Bo "})");
    LoginFacebookModule facebook("app", runner, secure, json, SdkStubs::Facebook(), server.Host());
    facebook.Login("", Record(), false);
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_FALSE(facebook.IsLoggedIn()); // SDK-logged-in, no server name yet
    facebook.IsHaveServerName(Record());
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.GetUserName(), "Bo");
    EXPECT_EQ(server.RequestsTo(LoginFacebookModule::CHECK_HAS_NAME_PATH).back().Field("fbId"), "10000000000001");
    facebook.LogOut();
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_FALSE(SdkStubs::Facebook().IsLoggedIn());
}
