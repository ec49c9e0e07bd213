// The stand-in as tests script it: faults per path, the ordered request log, and its data file.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/server/StandInFixture.h"
#include "tests/support/TempDir.h"

using glimmer_test::Answer;
using engine::WebRequestResult;
using server::Fault;

namespace {

constexpr const char* NICK = "/score/submit_nick_name";

// One row of the fault table: the fault to inject, how many seconds the client waits, and what the
// client then sees. The name becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct FaultCase {
    const char* name;
    Fault fault;
    double clientTimeout;
    WebRequestResult result;
    long status;
};

class Faults : public glimmer_test::StandInFixture, public ::testing::WithParamInterface<FaultCase> {};
using StandIn = glimmer_test::StandInFixture;

} // namespace

// The nickname service answers "true" when it registers a name and "false" when the name is taken.
// That makes a second post of the same name a probe for whether the faulted one got through.
TEST_P(Faults, AFaultedRequestFailsAsInjectedAndNeverReachesItsService) {
    standIn->InjectFault(NICK, GetParam().fault);
    const Answer faulted = Post(NICK, {{"fbId", "nicknam1"}, {"appId", "g"}}, GetParam().clientTimeout);
    EXPECT_EQ(faulted.result, GetParam().result) << faulted.error;
    EXPECT_EQ(faulted.status, GetParam().status);

    // Other paths are served meanwhile, and once cleared the path is served again.
    standIn->SetClock(7);
    // With the clock set to 7 the answer is exact, and it arrives while the nickname path is still
    // faulted.
    EXPECT_EQ(Get("/helper/get_time_utc").body, "7");
    standIn->ClearFault(NICK);
    // A second name is used here because a delayed nicknam1 may or may not be registered by now,
    // which would make the answer depend on timing.
    EXPECT_EQ(Post(NICK, {{"fbId", "nicknam2"}, {"appId", "g"}}).body, "true");
    // A delayed request is served once its delay is over; every other fault kept it away.
    if (GetParam().fault.delay.count() == 0) {
        // "true" means nicknam1 was still free. Had the faulted request reached the service, this
        // post would answer "false".
        EXPECT_EQ(Post(NICK, {{"fbId", "nicknam1"}, {"appId", "g"}}).body, "true");
    }
}

// Garbage is a success with status 200, since only the body is spoilt. The 600 ms delay outlasts
// the client's 0.2 s, so the client gives up with status 0, the same status a refused connection
// leaves.
INSTANTIATE_TEST_SUITE_P(
    Table, Faults,
    ::testing::Values(FaultCase{"Status500", Fault::Status(500), 5, WebRequestResult::ProtocolError, 500},
                      FaultCase{"Garbage", Fault::Garbage(), 5, WebRequestResult::Success, 200},
                      FaultCase{"DelayPastTheTimeout", Fault::Delay(std::chrono::milliseconds(600)), 0.2,
                                WebRequestResult::ConnectionError, 0},
                      FaultCase{"Refused", Fault::Refuse(), 5, WebRequestResult::ConnectionError, 0}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(StandIn, AGarbageReplyIsNoWordTheGameReads) {
    standIn->InjectFault("/helper/get_time_utc", Fault::Garbage());
    const std::string body = Get("/helper/get_time_utc").body;
    EXPECT_NE(body, "true");
    EXPECT_NE(body, "false");
    // Without a single digit the body can't be taken for a time either.
    EXPECT_EQ(body.find_first_of("0123456789"), std::string::npos);
}

TEST_F(StandIn, ADelayedRequestHoldsUpNoOther) {
    standIn->InjectFault("/json/", Fault::Delay(std::chrono::milliseconds(1000)));
    auto slow = engine::WebRequest::Get(standIn->Url() + "/json/");
    // Five seconds leave ample room for the one-second delay, so the slow request ends with an
    // answer and not with a timeout.
    slow->timeout = 5;
    slow->Send();
    const Answer quick = Get("/helper/get_time_utc");
    EXPECT_EQ(quick.status, 200);
    // The quick answer is already in while the slow request still waits, so the delay can't be
    // holding up the server as a whole.
    EXPECT_FALSE(slow->IsDone());
    const Answer late = glimmer_test::Await(slow);
    EXPECT_EQ(late.status, 200);
}

// Four requests cover the kinds of entry: refused, served without fields, served with form fields,
// and sent to an unknown path, which is logged with its 404.
TEST_F(StandIn, TheLogHoldsEveryRequestInArrivalOrderWithItsFieldsAndStatus) {
    // Refused first: on a kept-alive connection libcurl would send a refused request again.
    standIn->InjectFault("/json/", Fault::Refuse());
    Get("/json/");
    Get("/helper/get_time_utc");
    Post(NICK, {{"fbId", "a b&c"}, {"appId", "g"}});
    Post("/nowhere", {{"x", "1"}});
    const std::vector<server::LoggedRequest> log = standIn->Requests();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].path, "/json/");
    EXPECT_EQ(log[0].status, 0); // refused: no answer
    EXPECT_EQ(log[1].method, "GET");
    EXPECT_EQ(log[1].path, "/helper/get_time_utc");
    EXPECT_EQ(log[1].status, 200);
    EXPECT_EQ(log[2].path, NICK);
    // The form encodes the space and the ampersand for the wire; the log holds the decoded value.
    EXPECT_EQ(log[2].fields.Value("fbId"), "a b&c");
    EXPECT_EQ(log[2].fields.Value("appId"), "g");
    EXPECT_EQ(log[3].status, 404);
    standIn->ClearRequests();
    EXPECT_TRUE(standIn->Requests().empty());
}

TEST_F(StandIn, RegisteredNicknamesAndAccountsOutliveARestartOnTheirFile) {
    glimmer_test::TempDir folder;
    const std::string file = (folder / "standin.sqlite").string();
    // The in-memory server from SetUp is stopped before one on a file takes its place.
    standIn.reset();
    Start(file);
    ASSERT_EQ(Post(NICK, {{"fbId", "keeper1"}, {"appId", "g"}}).body, "true");
    ASSERT_TRUE(standIn->PreloadAccount({"4004", "Dee", "fr"}));
    standIn.reset();

    Start(file);
    // "false" is the proof of persistence: the name was registered before the restart, so it is
    // taken now.
    EXPECT_EQ(Post(NICK, {{"fbId", "keeper1"}, {"appId", "g"}}).body, "false");
    EXPECT_EQ(Post("/score/check_facebook", {{"fbId", "4004"}}).body, R"({"fb_id":"4004","name":"Dee"})");
}

TEST_F(StandIn, AFileThatIsNotADatabaseOrABusyPortStopsTheStart) {
    glimmer_test::TempDir folder;
    const auto notADatabase = folder / "notes.sqlite";
    // The start has to fail on the file's content, as the file exists and can be read.
    std::ofstream(notADatabase) << "these are not the pages of a database, but plain words, long enough to tell";
    server::ServerOptions options;
    options.dataFile = notADatabase.string();
    options.log = [](const std::string&) {};
    std::string error;
    EXPECT_FALSE(server::StandInServer::Start(options, error));
    EXPECT_NE(error.find("notes.sqlite"), std::string::npos) << error;

    options.dataFile = ":memory:";
    // The fixture's own server is still running on this port, which makes it busy.
    options.port = standIn->Port();
    error.clear();
    EXPECT_FALSE(server::StandInServer::Start(options, error));
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;

    // Back to port 0, so that the bad address is the only reason left to fail.
    options.port = 0;
    options.listenAddress = "not-an-address";
    EXPECT_FALSE(server::StandInServer::Start(options, error));
}

TEST_F(StandIn, ItListensOnLoopbackAndAStoppedServerRefusesConnections) {
    // A backward search limited to position 0 can only match at the start, so this is a prefix
    // test.
    EXPECT_EQ(standIn->Url().rfind("http://127.0.0.1:", 0), 0u);
    // The address is copied first, so the request after Stop doesn't have to ask the stopped
    // server for it.
    const std::string url = standIn->Url();
    standIn->Stop();
    const Answer refused = glimmer_test::Await(engine::WebRequest::Get(url + "/helper/get_time_utc"));
    EXPECT_EQ(refused.result, WebRequestResult::ConnectionError);
}

// One entry more than MAX_ENTRIES is appended, so exactly the oldest, "/first", has to go and "/0"
// becomes the front. What Append returns has to keep naming its own entry after that shift: a late
// status for "/first" must not land on "/0", which now stands in its place.
TEST(RequestLogLimit, OnlyTheLatestEntriesAreKeptAndLateStatusesFindTheirOwn) {
    server::RequestLog log;
    const size_t first = log.Append({"GET", "/first", {}, 0, {}});
    size_t last = first;
    for (size_t i = 0; i < server::RequestLog::MAX_ENTRIES; ++i) last = log.Append({"GET", "/" + std::to_string(i), {}, 0, {}});
    log.SetStatus(first, 500); // gone: lands nowhere
    log.SetStatus(last, 200);
    const std::vector<server::LoggedRequest> kept = log.All();
    ASSERT_EQ(kept.size(), server::RequestLog::MAX_ENTRIES);
    EXPECT_EQ(kept.front().path, "/0");
    EXPECT_EQ(kept.back().status, 200);
    for (const server::LoggedRequest& entry : kept) EXPECT_NE(entry.status, 500);
}
