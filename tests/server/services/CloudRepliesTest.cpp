// The identity and cloud database stand-ins over real HTTP: a social token exchanged for a
// stable account and a fresh token, and the record read whole and written an item at a time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/tokens/SocialToken.h"
#include "tests/server/StandInFixture.h"

using glimmer_test::Answer;

namespace {

// The fixture sets no key of its own when it starts the server, so requests have to carry the
// default one.
constexpr const char* KEY = server::DEFAULT_IDENTITY_API_KEY;

// The token and the provider travel as form text inside a JSON string, so the server has to decode
// twice: first the JSON, then postBody.
std::string SignInBody(const std::string& token, const std::string& provider = "facebook.com") {
    return nlohmann::json{{"postBody", "access_token=" + token + "&providerId=" + provider},
                          {"requestUri", "http://localhost"},
                          {"returnSecureToken", true}}
        .dump();
}

// What a client keeps from a sign-in: the account names the path of its record, and the token goes
// into the query as auth. Both are empty when the sign-in failed.
struct SignIn {
    std::string account;
    std::string token;
};

class CloudReplies : public glimmer_test::StandInFixture {
protected:
    Answer Verify(const std::string& body, const std::string& key = KEY) {
        return Send("POST", "/identitytoolkit/v3/relyingparty/verifyAssertion?key=" + key, body);
    }
    SignIn SignInAs(const std::string& socialId) {
        const Answer answer = Verify(SignInBody(server::MintSocialToken(socialId)));
        // An EXPECT, since the fatal ASSERT macros return without a value and don't compile in a
        // function that returns one.
        EXPECT_EQ(answer.status, 200) << answer.body;
        // With exceptions turned off, a body that isn't JSON gives a discarded value. That is no
        // object, so the caller gets an empty SignIn and its own checks fail, where a throw would
        // end the test here.
        const nlohmann::json reply = nlohmann::json::parse(answer.body, nullptr, false);
        if (!reply.is_object()) return {};
        return {reply.value("localId", ""), reply.value("idToken", "")};
    }
    // The item may hold a slash: "S/L" addresses the key L inside the object S.
    Answer Put(const SignIn& who, const std::string& item, const std::string& body) {
        return Send("PUT", "/users/" + who.account + "/" + item + ".json?auth=" + who.token, body);
    }
    Answer Read(const SignIn& who) { return Get("/users/" + who.account + ".json?auth=" + who.token); }
};

} // namespace

// The account depends on the social user alone, while the token is new with each sign-in, even for
// the same user.
TEST_F(CloudReplies, ASocialUserKeepsItsAccountAndGetsAFreshTokenEachTime) {
    const SignIn first = SignInAs("10000000000001");
    const SignIn again = SignInAs("10000000000001");
    const SignIn other = SignInAs("10000000000002");
    EXPECT_FALSE(first.account.empty());
    EXPECT_FALSE(first.token.empty());
    EXPECT_EQ(again.account, first.account);
    EXPECT_NE(again.token, first.token);
    EXPECT_NE(other.account, first.account);
    // The server's own view has to agree with the account it gave out over HTTP.
    EXPECT_EQ(standIn->CloudAccountOf("10000000000001"), first.account);
}

TEST_F(CloudReplies, SignInsItCannotVouchForAreRefused) {
    std::string forged = server::MintSocialToken("10000000000001");
    // Picks a digit that differs from the one there, so the token is changed whatever it held.
    forged[6] = forged[6] == '1' ? '2' : '1'; // another user under the same checksum
    const struct {
        const char* what;
        std::string key, body;
    } cases[] = {
        {"wrong key", "other-key", SignInBody(server::MintSocialToken("1"))},
        {"token not minted by the social stand-in", KEY, SignInBody("EAAB-some-token")},
        {"forged token", KEY, SignInBody(forged)},
        {"another provider", KEY, SignInBody(server::MintSocialToken("1"), "google.com")},
        {"not JSON", KEY, "postBody=x"},
        {"no postBody", KEY, R"({"requestUri":"http://localhost"})"},
    };
    for (const auto& c : cases) {
        const Answer answer = Verify(c.body, c.key);
        EXPECT_EQ(answer.status, 400) << c.what;
        // The status alone isn't enough: a refusal must not give away an account in its body
        // either.
        EXPECT_EQ(answer.body.find("localId"), std::string::npos) << c.what;
    }
    EXPECT_EQ(Send("POST", "/identitytoolkit/v3/relyingparty/verifyAssertion", SignInBody("x")).status, 400);
}

TEST_F(CloudReplies, AnIncompleteAnswerCarriesNeitherAccountNorToken) {
    standIn->SetSignInAnswersIncomplete(true);
    const Answer answer = Verify(SignInBody(server::MintSocialToken("10000000000001")));
    // The status stays 200, so a client can notice the gap only by looking for the fields.
    EXPECT_EQ(answer.status, 200);
    const nlohmann::json reply = nlohmann::json::parse(answer.body);
    EXPECT_FALSE(reply.contains("localId"));
    EXPECT_FALSE(reply.contains("idToken"));
}

TEST_F(CloudReplies, ItemsAreStoredAsJsonAndTheRecordIsReadWhole) {
    const SignIn who = SignInAs("10000000000001");
    // An account without any items reads as the JSON word null, not as an empty object or a 404.
    EXPECT_EQ(Read(who).body, "null");
    const struct {
        const char* item;
        const char* body;
        const char* stored;
    } writes[] = {
        {"M", "500", "500"},
        {"S/L", "3", "3"},
        {"S/A", "4", "4"},
        {"G", "\"player01\"", "\"player01\""},
        {"L", "[3, 2, 0, 3]", "[3,2,0,3]"},
        {"CLC", R"({"LCO":true,"LCLV":2})", R"({"LCLV":2,"LCO":true})"},
        {"M", "300", "300"}, // last write wins
    };
    // The reply to a write is the value as stored, not as sent: it is parsed and written out
    // again. "[3, 2, 0, 3]" therefore loses its spaces, and the object comes back with LCLV before
    // LCO, its keys sorted.
    for (const auto& w : writes) {
        const Answer answer = Put(who, w.item, w.body);
        EXPECT_EQ(answer.status, 200) << w.item;
        EXPECT_EQ(answer.body, w.stored) << w.item;
    }
    const Answer record = Read(who);
    EXPECT_EQ(record.status, 200);
    // Compared as parsed JSON, so the order of keys doesn't matter. S/L and S/A were written
    // separately and have to meet in one object S, and M holds the second write, 300.
    EXPECT_EQ(nlohmann::json::parse(record.body),
              nlohmann::json::parse(R"({"M":300,"S":{"L":3,"A":4},"G":"player01","L":[3,2,0,3],
                                        "CLC":{"LCO":true,"LCLV":2}})"));
    // Here the text itself has to match: the record read from the server object is the same string
    // that went over HTTP.
    EXPECT_EQ(standIn->CloudRecord(who.account).value_or(""), record.body);
}

TEST_F(CloudReplies, OnlyTheAccountsOwnLiveTokenReadsOrWrites) {
    const SignIn ann = SignInAs("10000000000001");
    const SignIn bo = SignInAs("10000000000002");
    // Bo's token is live but belongs to another account, so a check that merely knows the token
    // would let this through.
    const SignIn stolen{ann.account, bo.token};
    EXPECT_EQ(Put(stolen, "M", "1").status, 401);
    EXPECT_EQ(Read(stolen).status, 401);
    // A request without a token is incomplete and gets a 400; a token that doesn't fit the account
    // gets a 401.
    EXPECT_EQ(Get("/users/" + ann.account + ".json").status, 400); // no token at all
    EXPECT_EQ(Put(ann, "M", "1").status, 200);

    standIn->ExpireSignInTokens();
    EXPECT_EQ(Put(ann, "M", "2").status, 401);
    EXPECT_EQ(Read(ann).status, 401);
    // Signing in again leads to the same account with a new token. The record still holds 1, so
    // the refused write of 2 left no trace.
    const SignIn renewed = SignInAs("10000000000001");
    EXPECT_EQ(Read(renewed).body, R"({"M":1})");
}

TEST_F(CloudReplies, BadPathsAndBodiesAre4xxAndChangeNothing) {
    const SignIn who = SignInAs("10000000000001");
    // A known value is stored first, so the last read can show that none of the refused requests
    // altered the record.
    ASSERT_EQ(Put(who, "M", "7").status, 200);
    const struct {
        const char* what;
        std::string method, target, body;
        long status;
    } cases[] = {
        {"not JSON", "PUT", "/users/" + who.account + "/M.json?auth=" + who.token, "7x", 400},
        {"empty body", "PUT", "/users/" + who.account + "/M.json?auth=" + who.token, "", 400},
        {"no item", "PUT", "/users/" + who.account + ".json?auth=" + who.token, "{}", 400},
        {"too deep", "PUT", "/users/" + who.account + "/S/L/X.json?auth=" + who.token, "1", 400},
        {"an escaped dot in a key", "PUT", "/users/" + who.account + "/a%2Eb.json?auth=" + who.token, "1", 400},
        {"an escaped slash in a key", "PUT", "/users/" + who.account + "%2FM.json?auth=" + who.token, "1", 400},
        {"no .json", "GET", "/users/" + who.account + "?auth=" + who.token, "", 400},
        {"another account's path", "GET", "/users/someoneelse.json?auth=" + who.token, "", 401},
        {"a method it does not serve", "POST", "/users/" + who.account + "/M.json?auth=" + who.token, "1", 405},
    };
    // The keys are checked after decoding: %2E turns into a dot and %2F into a slash, and neither
    // gets past the rules in its escaped form. Two levels such as S/L are accepted, a third one is
    // not.
    for (const auto& c : cases) EXPECT_EQ(Send(c.method, c.target, c.body).status, c.status) << c.what;
    EXPECT_EQ(Read(who).body, R"({"M":7})");
}

TEST_F(CloudReplies, APathFaultHitsThatItemOnly) {
    const SignIn who = SignInAs("10000000000001");
    // The fault is set on the full path of one item. Neither NA nor the read of the whole record
    // has that path, so both are served.
    standIn->InjectFault("/users/" + who.account + "/M.json", server::Fault::Status(500));
    EXPECT_EQ(Put(who, "M", "1").status, 500);
    EXPECT_EQ(Put(who, "NA", "1").status, 200);
    // M is absent, so the faulted write was stopped before anything was stored.
    EXPECT_EQ(Read(who).body, R"({"NA":1})");
}

TEST(SocialToken, TheUserComesBackOnlyFromATokenMintedForIt) {
    const std::string token = server::MintSocialToken("10000000000001");
    EXPECT_EQ(server::SocialTokenUser(token), "10000000000001");
    // Two tokens for the same user differ, so a token can't be compared with a newly minted one;
    // the user has to be read back out of it.
    EXPECT_NE(server::MintSocialToken("10000000000001"), token);
    // Covers an empty token, a bare beginning, one character cut off, one added and one changed.
    // The last one is properly minted, but for an id with a slash, which isn't accepted as a user.
    for (const std::string& bad : {std::string(), std::string("sfb1."), token.substr(0, token.size() - 1),
                                   token + "0", "x" + token.substr(1), server::MintSocialToken("a/b")})
        EXPECT_FALSE(server::SocialTokenUser(bad)) << bad;
}
