// The identity and database clients: addresses built from escaped steps, and sign-ins against
// the stand-in server that succeed only with a usable account and token.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "server/tokens/SocialToken.h"
#include "services/cloud/AuthRestClient.h"
#include "services/cloud/DatabaseRestClient.h"
#include "tests/support/FramesUntil.h"
#include "tests/support/StandIn.h"

using FirebaseRestClient::DatabaseRestClient;
using glimmer_test::FramesUntil;
using Root::AuthRestClient;
using server::Fault;

namespace {

struct Runner : engine::Component {};

TEST(DatabaseAddresses, StepsAreJoinedEscapedAndEndWithTheToken) {
    const struct {
        const char* what;
        std::string root, account, item, token, url;
    } cases[] = {
        {"plain", "http://db", "u1", "M", "T", "http://db/users/u1/M.json?auth=T"},
        {"root with a slash", "http://db/", "u1", "M", "T", "http://db/users/u1/M.json?auth=T"},
        {"escaped step and token", "http://db", "a b%c", "M", "t&x=1", "http://db/users/a%20b%25c/M.json?auth=t%26x%3D1"},
        {"empty account", "http://db", "", "M", "T", ""},
        {"account with a slash", "http://db", "a/b", "M", "T", ""},
        {"account with a dot", "http://db", "..", "M", "T", ""},
        {"account with #$[]", "http://db", "a#b", "M", "T", ""},
        {"no root", "", "u1", "M", "T", ""},
    };
    for (const auto& c : cases) {
        const DatabaseRestClient db(c.root, c.token);
        EXPECT_EQ(db.GetChild("users").GetChild(c.account).GetChild(c.item).EndURL(), c.url) << c.what;
    }
    const DatabaseRestClient db("http://db", "T");
    EXPECT_EQ(db.GetChild("users").GetChild("u1").EndURL(), "http://db/users/u1.json?auth=T");
    EXPECT_EQ(db.GetChild("users").GetChild("abcdefghij").GetChild("S").GetChild("L").LogName(), "/users/ab******ij/S/L");
}

struct SignIn : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override { engine::Runtime::Reset(); }
    AuthRestClient Client(const std::string& key = server::DEFAULT_IDENTITY_API_KEY) {
        return AuthRestClient(runner, {standIn.Host(), key, "facebook.com", "http://localhost"});
    }
    bool Answer(AuthRestClient& client, const std::string& token) {
        std::vector<bool> answers;
        client.LoginFacebook(token, [&](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers.size(), 1u);
        return !answers.empty() && answers.front();
    }

    glimmer_test::StandIn standIn;
    Runner* runner = nullptr;
};

TEST_F(SignIn, ASocialTokenGivesTheAccountAndAToken) {
    AuthRestClient client = Client();
    engine::LogCapture log;
    const std::string token = server::MintSocialToken("10000000000001");
    ASSERT_TRUE(Answer(client, token));
    EXPECT_TRUE(client.IsLogin());
    EXPECT_EQ(client.userId(), standIn->CloudAccountOf("10000000000001"));
    EXPECT_FALSE(client.idToken().empty());
    const auto sent = standIn->RequestsTo(AuthRestClient::VERIFY_ASSERTION_PATH);
    ASSERT_EQ(sent.size(), 1u);
    const nlohmann::json body = nlohmann::json::parse(sent[0].body);
    EXPECT_EQ(body["postBody"], "access_token=" + token + "&providerId=facebook.com");
    EXPECT_EQ(body["requestUri"], "http://localhost");
    EXPECT_EQ(body["returnSecureToken"], true);
    EXPECT_FALSE(log.Contains(token));
    EXPECT_FALSE(log.Contains(client.idToken()));
    client.LogOut();
    EXPECT_FALSE(client.IsLogin());
    EXPECT_TRUE(client.userId().empty());
}

TEST_F(SignIn, AFailedSignInKeepsTheEarlierOne) {
    AuthRestClient client = Client();
    ASSERT_TRUE(Answer(client, server::MintSocialToken("10000000000001")));
    const std::string account = client.userId(), token = client.idToken();
    const struct {
        const char* what;
        std::optional<Fault> fault;
        bool incomplete;
        std::string socialToken;
    } cases[] = {
        {"unknown token (400)", std::nullopt, false, "EAAB-not-minted"},
        {"server error", Fault::Status(500), false, server::MintSocialToken("1")},
        {"garbage", Fault::Garbage(), false, server::MintSocialToken("1")},
        {"200 with the fields missing", std::nullopt, true, server::MintSocialToken("1")},
        {"200 with empty fields", Fault{200, R"({"localId":"","idToken":""})"}, false, server::MintSocialToken("1")},
        {"200 with an account id that is no key", Fault{200, R"({"localId":"a/b","idToken":"t"})"}, false,
         server::MintSocialToken("1")},
        {"refused", Fault::Refuse(), false, server::MintSocialToken("1")},
    };
    for (const auto& c : cases) {
        standIn->ClearFaults();
        if (c.fault) standIn->InjectFault(AuthRestClient::VERIFY_ASSERTION_PATH, *c.fault);
        standIn->SetSignInAnswersIncomplete(c.incomplete);
        EXPECT_FALSE(Answer(client, c.socialToken)) << c.what;
        EXPECT_EQ(client.userId(), account) << c.what;
        EXPECT_EQ(client.idToken(), token) << c.what;
    }
}

TEST_F(SignIn, AWrongKeyIsRefused) {
    AuthRestClient client = Client("another-key");
    EXPECT_FALSE(Answer(client, server::MintSocialToken("10000000000001")));
    EXPECT_FALSE(client.IsLogin());
}

TEST_F(SignIn, TheEmailSignInIsAnsweredFalseByAServerWithoutIt) {
    AuthRestClient client = Client();
    std::vector<bool> answers;
    engine::LogCapture log;
    client.LoginEmail("tester@example.com", "s3cret-pass", [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(log.Contains("s3cret-pass"));
    EXPECT_FALSE(log.Contains("tester@example.com"));
}

} // namespace
