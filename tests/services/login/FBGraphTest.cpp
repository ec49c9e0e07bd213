// The graph queries through the stand-in Facebook SDK: each answers with its account's fields,
// nothing personal reaches the log, and an id can't turn into another query.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "services/login/FBGraph.h"
#include "services/sdk/SdkStubs.h"

using namespace Root;

namespace {

struct FBGraphTest : ::testing::Test {
    // The stub is reached through a static accessor and so is shared between tests. It is reset
    // first, then marked initialized, so that each test starts from the same state.
    void SetUp() override {
        SdkStubs::Reset();
        SdkStubs::Facebook().SetInitialized(true);
    }
    void TearDown() override { SdkStubs::Reset(); }
    // The one answer of a query, after the SDK's answer was delivered.
    FacebookGraphResult Answer(const std::function<void(FBGraph::Callback)>& query) {
        std::vector<FacebookGraphResult> results;
        query([&](const FacebookGraphResult& result) { results.push_back(result); });
        // Delivers the answer waiting in the main thread's queue; without this the results would
        // be counted too early.
        engine::MainThreadQueue::Shared().Pump();
        EXPECT_EQ(results.size(), 1u);
        // EXPECT_EQ does not stop the test, so an unanswered query has to be handled here before
        // front() is read.
        return results.empty() ? FacebookGraphResult{} : results.front();
    }
    // GoogleTest builds a new fixture for each test, so the capture covers that test from before
    // SetUp to its end.
    engine::LogCapture log;
};

} // namespace

TEST_F(FBGraphTest, PlayerInfoAndEmailComeFromTheAccountAndStayOutOfTheLog) {
    // The signed-in account ends in 01 while the player info asks for 02, which shows that one
    // query follows the id and the other the login.
    SdkStubs::Facebook().SetLoggedInUser("10000000000001");
    const FacebookGraphResult info =
        Answer([](auto cb) { FBGraph::GetPlayerInfo(SdkStubs::Facebook(), "10000000000002", cb); });
    // Stops the test on an error, since parse throws on text that is not JSON.
    ASSERT_EQ(info.error, "");
    // Compares parsed objects, so key order doesn't matter but an extra or absent field fails.
    EXPECT_EQ(nlohmann::json::parse(info.rawResult),
              (nlohmann::json{{"id", "10000000000002"}, {"first_name", "Blake"}, {"name", "Blake Tester"}}));
    const FacebookGraphResult email = Answer([](auto cb) { FBGraph::GetPlayerEmail(SdkStubs::Facebook(), cb); });
    EXPECT_EQ(nlohmann::json::parse(email.rawResult),
              (nlohmann::json{{"id", "10000000000001"}, {"email", "avery.tester@example.com"}}));
    // Proves that something was logged, or the three checks below would pass on an empty log.
    EXPECT_TRUE(log.Contains("FBGraph player info: "));
    EXPECT_FALSE(log.Contains("@example.com"));
    EXPECT_FALSE(log.Contains("10000000000002"));
    EXPECT_FALSE(log.Contains("Blake"));
}

TEST_F(FBGraphTest, WithoutALoginOrForAnUnknownIdThereIsOnlyAnError) {
    // Has to run before a user is signed in.
    EXPECT_NE(Answer([](auto cb) { FBGraph::GetPlayerEmail(SdkStubs::Facebook(), cb); }).error, "");
    SdkStubs::Facebook().SetLoggedInUser("10000000000001");
    // A user is signed in by now, so an id pasted unchanged into the query could turn
    // "me?fields=email" into a request that succeeds.
    for (const char* id : {"nobody", "me?fields=email", "../me", ""}) {
        const FacebookGraphResult result =
            Answer([id](auto cb) { FBGraph::GetPlayerInfo(SdkStubs::Facebook(), id, cb); });
        EXPECT_NE(result.error, "") << id;
        EXPECT_EQ(result.rawResult, "") << id;
    }
}
