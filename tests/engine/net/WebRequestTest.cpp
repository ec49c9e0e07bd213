/*
 * Tests WebRequest end to end against the loopback server: results, bodies, headers, aborts,
 * repeated sends and logging. The fixture owns a server and a client, and its helpers send a
 * request with a callback counter and pump the main-thread queue, where completion takes effect.
 * Teardown shuts the client down and checks those counters. The parameterised suites run tables of
 * cases on the same fixture.
 */
#include "engine/net/WebRequest.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/PumpUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using testnet::PumpUntil;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class WebRequestTest : public ::testing::Test {
protected:
    // Every request sent through Send() below must have called back exactly once by the end,
    // even after the client has shut down and the queue has been pumped again.
    void TearDown() override {
        // Shutdown comes before the pump so that any completion it posts is delivered and counted;
        // a repeated callback would then show as 2.
        client.Shutdown();
        MainThreadQueue::Shared().Pump();
        for (const auto& [request, calls] : sent_) EXPECT_EQ(*calls, 1) << request->method << " " << request->url;
    }

    // The counter is shared by the callback and sent_, so it stays valid however late the callback
    // runs. The result is the caller's own reference: after passing a temporary, copy it within
    // the same statement, as "auto request = Send(...)" does.
    const std::shared_ptr<WebRequest>& Send(const std::shared_ptr<WebRequest>& request) {
        auto calls = std::make_shared<int>(0);
        request->Send(client, [calls](WebRequest&) { ++*calls; });
        sent_.emplace_back(request, calls);
        return request;
    }

    int Calls(const std::shared_ptr<WebRequest>& request) const {
        for (const auto& [sent, calls] : sent_)
            if (sent == request) return *calls;
        // -1 marks a request that did not go through Send(), distinct from 0, which means sent but
        // not yet called back.
        return -1;
    }

    // The returned reference outlives a temporary argument because sent_ keeps the request alive
    // until the fixture is destroyed. Running out of time is a non-fatal failure, so the caller
    // may then get an unfinished request.
    WebRequest& SendAndFinish(const std::shared_ptr<WebRequest>& request) {
        Send(request);
        EXPECT_TRUE(PumpUntil([&] { return request->IsDone(); })) << "no completion for " << request->url;
        return *request;
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    // Keep this order.
    testnet::LoopbackServer server;
    WebClient client;

private:
    // Filled by Send() alone; a request sent directly is not checked in TearDown() and needs its
    // own counter.
    std::vector<std::pair<std::shared_ptr<WebRequest>, std::shared_ptr<int>>> sent_;
};

// Chooses how a case's address becomes a URL. The table cannot hold full addresses for the first
// two, since their ports are known only at run time.
enum class Target { Server, ClosedPort, Literal };

struct OutcomeCase {
    std::string label;
    std::string method;
    Target target;
    std::string address; // a path on the target, or the whole address for Literal
    double timeout;
    WebRequestResult result;
    long responseCode;
    std::string text;
    std::string errorPart; // lower case; empty means no error
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.label; }

// Joining the fixture with the parameter interface gives each case a fresh server and client as
// well as the callback check in TearDown().
class WebRequestOutcome : public WebRequestTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebRequestOutcome, ReportsResultCodeTextAndError) {
    const OutcomeCase& c = GetParam();
    std::string url = c.address;
    if (c.target == Target::Server) url = server.Url(c.address);
    // The port is known to be free only at the moment of the lookup, so it is fetched here, just
    // before the request is made.
    if (c.target == Target::ClosedPort) url = "http://127.0.0.1:" + std::to_string(testnet::ClosedLoopbackPort()) + c.address;
    auto request = WebRequest::Create(url, c.method);
    request->timeout = c.timeout;

    WebRequest& done = SendAndFinish(request);

    EXPECT_EQ(done.result, c.result);
    EXPECT_EQ(done.responseCode, c.responseCode);
    EXPECT_EQ(done.text, c.text);
    // An empty string is found in any text, so a case without an error needs an exact comparison.
    if (c.errorPart.empty())
        EXPECT_EQ(done.error, "");
    else
        EXPECT_NE(Lower(done.error).find(c.errorPart), std::string::npos) << done.error;
}

// An HTTP error keeps its code and body as a ProtocolError, while a reply that never arrives whole
// is a ConnectionError with code 0 and no text: "/cut" delivers 5 of 100 bytes, and even those are
// not shown. SlowPastTimeout allows 0.5, well under the 5 s the route may hold its answer. Labels
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestOutcome,
    ::testing::Values(
        OutcomeCase{"Ok", "GET", Target::Server, "/hello", 0, WebRequestResult::Success, 200, "hello", ""},
        OutcomeCase{"Redirect", "GET", Target::Server, "/redirect", 0, WebRequestResult::Success, 200, "hello", ""},
        OutcomeCase{"NotFound", "GET", Target::Server, "/status/404", 0, WebRequestResult::ProtocolError, 404,
                    "status body 404", "404"},
        OutcomeCase{"ServerError", "GET", Target::Server, "/status/500", 0, WebRequestResult::ProtocolError, 500,
                    "status body 500", "500"},
        OutcomeCase{"SlowPastTimeout", "GET", Target::Server, "/slow", 0.5, WebRequestResult::ConnectionError, 0, "",
                    "timeout"},
        OutcomeCase{"CutOffReplyIsNoReply", "GET", Target::Server, "/cut", 0, WebRequestResult::ConnectionError, 0,
                    "", "connection lost"},
        OutcomeCase{"ClosedPort", "GET", Target::ClosedPort, "/hello", 0, WebRequestResult::ConnectionError, 0, "",
                    "cannot connect"},
        OutcomeCase{"FileAddressRefused", "GET", Target::Literal, "file:///etc/hostname", 0,
                    WebRequestResult::ConnectionError, 0, "", "unsupported protocol"},
        OutcomeCase{"EmptyAddress", "GET", Target::Literal, "", 0, WebRequestResult::ConnectionError, 0, "",
                    "malformed url"},
        OutcomeCase{"MethodWithSpace", "GE T", Target::Server, "/hello", 0, WebRequestResult::ConnectionError, 0, "",
                    "invalid request method"}),
    [](const auto& info) { return info.param.label; });

TEST_F(WebRequestTest, BodyThatIsNotUtf8ArrivesByteForByte) {
    WebRequest& done = SendAndFinish(WebRequest::Get(server.Url("/bytes")));
    EXPECT_EQ(done.result, WebRequestResult::Success);
    EXPECT_EQ(done.text, testnet::NonUtf8Bytes());
    // The lower-case name also shows that header lookup ignores case.
    EXPECT_EQ(done.GetResponseHeader("content-type"), "application/octet-stream");
}

TEST_F(WebRequestTest, FormPostFieldsArriveDecoded) {
    WebForm form{{"a&b", "c=d"}, {"space", "x y+z"}, {"text", "Grüße ✓"}, {"empty", ""}};
    WebRequest& done = SendAndFinish(WebRequest::Post(server.Url("/form"), form));
    EXPECT_EQ(done.result, WebRequestResult::Success);
    // The route lists fields by name, not in the order sent, so "empty" comes before "space" here.
    EXPECT_EQ(done.text, "content-type=application/x-www-form-urlencoded\n"
                         "a&b=c=d\n"
                         "empty=\n"
                         "space=x y+z\n"
                         "text=Grüße ✓\n");
}

struct MethodCase {
    std::string method;
    std::string body;
    std::string contentType;
};

void PrintTo(const MethodCase& c, std::ostream* out) { *out << c.method; }

class WebRequestMethod : public WebRequestTest, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(WebRequestMethod, SendsMethodBodyAndContentType) {
    const MethodCase& c = GetParam();
    auto request = WebRequest::Create(server.Url("/echo"), c.method);
    // With no body, SetBody() is skipped; the DELETE case then sends no content type, which
    // "/echo" reports as an empty value.
    if (!c.body.empty()) request->SetBody(c.body, c.contentType);
    WebRequest& done = SendAndFinish(request);
    EXPECT_EQ(done.result, WebRequestResult::Success) << done.error;
    EXPECT_EQ(done.GetResponseHeader("X-Method"), c.method);
    EXPECT_EQ(done.GetResponseHeader("X-Content-Type"), c.contentType);
    EXPECT_EQ(done.text, c.body);
}

// The PATCH body holds bytes that are not valid UTF-8, so it comes back equal only if the body is
// passed on as raw bytes.
INSTANTIATE_TEST_SUITE_P(Cases, WebRequestMethod,
                         ::testing::Values(MethodCase{"PUT", R"({"level":12,"name":"Grüße"})", "application/json"},
                                           MethodCase{"POST", R"({"returnSecureToken":true})", "application/json"},
                                           MethodCase{"PATCH", "raw\x01\xff", "application/octet-stream"},
                                           MethodCase{"DELETE", "", ""}),
                         [](const auto& info) { return info.param.method; });

TEST_F(WebRequestTest, PutHelperSendsItsBody) {
    WebRequest& done = SendAndFinish(WebRequest::Put(server.Url("/echo"), "{}", "application/json"));
    EXPECT_EQ(done.GetResponseHeader("X-Method"), "PUT");
    EXPECT_EQ(done.text, "{}");
}

TEST_F(WebRequestTest, RequestHeadersAreSentAndMalformedOnesRefused) {
    LogCapture log;
    auto request = WebRequest::Get(server.Url("/echo"));
    EXPECT_TRUE(request->SetRequestHeader("X-Token", "first"));
    // The same name in another case replaces the first value, which is why the echo below shows
    // "second".
    EXPECT_TRUE(request->SetRequestHeader("x-token", "second"));
    // Sent as it stands, this value would begin a header line of its own. Its refusal leaves
    // "second" in place.
    EXPECT_FALSE(request->SetRequestHeader("X-Token", "bad\r\nInjected: 1"));
    EXPECT_FALSE(request->SetRequestHeader("Bad Name", "1"));
    WebRequest& done = SendAndFinish(request);
    EXPECT_EQ(done.GetResponseHeader("X-Token"), "second");
    EXPECT_EQ(done.GetResponseHeader("X-Injected"), "no");
    EXPECT_EQ(log.Count("refused a malformed request header"), 2u);
}

TEST_F(WebRequestTest, CompletesOnlyWhenTheMainThreadQueueIsPumped) {
    auto request = Send(WebRequest::Get(server.Url("/hello")));
    // Waiting without pumping stops at the point where the completion is queued but not applied,
    // so the state in between can be checked.
    ASSERT_TRUE(testnet::WaitForPosted());
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->result, WebRequestResult::InProgress);
    EXPECT_EQ(Calls(request), 0);
    MainThreadQueue::Shared().Pump();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(Calls(request), 1);
}

TEST_F(WebRequestTest, CallbackSeesTheFinishedRequest) {
    auto request = WebRequest::Get(server.Url("/hello"));
    bool sawDone = false;
    std::string sawText;
    // The values are copied inside the callback because reading them after the wait would not show
    // that they were set before it ran.
    request->Send(client, [&](WebRequest& done) {
        sawDone = done.IsDone();
        sawText = done.text;
    });
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_TRUE(sawDone);
    EXPECT_EQ(sawText, "hello");
}

TEST_F(WebRequestTest, AbortInFlightCompletesOnceAsAborted) {
    auto request = Send(WebRequest::Get(server.Url("/slow")));
    // The server is still holding the "/slow" reply, so the abort meets an unfinished transfer.
    request->Abort();
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->result, WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error, "Request aborted");
    EXPECT_EQ(request->responseCode, 0);
}

TEST_F(WebRequestTest, AbortWinsOverAReplyNotYetApplied) {
    auto request = Send(WebRequest::Get(server.Url("/hello")));
    // The completion is already queued here, so Abort() must override it: the text stays empty
    // although the server answers "hello".
    ASSERT_TRUE(testnet::WaitForPosted());
    request->Abort();
    MainThreadQueue::Shared().Pump();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->error, "Request aborted");
    EXPECT_EQ(request->text, "");
}

TEST_F(WebRequestTest, AbortAfterDoneChangesNothing) {
    WebRequest& done = SendAndFinish(WebRequest::Get(server.Url("/hello")));
    done.Abort();
    // Pumping again would deliver anything the late Abort() had posted, before the result is
    // checked once more.
    MainThreadQueue::Shared().Pump();
    EXPECT_EQ(done.result, WebRequestResult::Success);
    EXPECT_EQ(done.error, "");
}

TEST_F(WebRequestTest, AbortBeforeSendCompletesAndRefusesALaterSend) {
    LogCapture log;
    auto request = WebRequest::Get(server.Url("/hello"));
    // Aborting an unsent request uses up its single completion, so the Send() below is refused and
    // its callback never runs.
    request->Abort();
    int lateCalls = 0;
    request->Send(client, [&](WebRequest&) { ++lateCalls; });
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->error, "Request aborted");
    EXPECT_EQ(lateCalls, 0);
    EXPECT_TRUE(log.Contains("already sent"));
}

TEST_F(WebRequestTest, SecondSendIsRefused) {
    LogCapture log;
    auto request = Send(WebRequest::Get(server.Url("/hello")));
    int secondCalls = 0;
    // The refused call must also leave the first callback in place, which TearDown() confirms
    // through the first Send()'s counter.
    request->Send(client, [&](WebRequest&) { ++secondCalls; });
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(secondCalls, 0);
    EXPECT_TRUE(log.Contains("already sent"));
}

TEST_F(WebRequestTest, FiftyConcurrentRequestsEachCompleteOnceWithTheirOwnReply) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Each request asks for its own number, so a reply handed to the wrong request shows up as a
    // text mismatch, such as "18" where "17" is expected.
    for (int i = 0; i < 50; ++i) requests.push_back(Send(WebRequest::Get(server.Url("/number/" + std::to_string(i)))));
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); });
    }));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(requests[i]->result, WebRequestResult::Success) << requests[i]->error;
        EXPECT_EQ(requests[i]->text, std::to_string(i));
        EXPECT_EQ(Calls(requests[i]), 1);
    }
}

TEST_F(WebRequestTest, ErrorLogNamesHostAndPathButNoQueryOrBody) {
    LogCapture log;
    // Status 500 makes the request fail and so be logged, with one marked value in the query and
    // another in the body to search for.
    auto request = WebRequest::Post(server.Url("/status/500?auth=SECRET-TOKEN"), WebForm{{"password", "hunter2"}});
    SendAndFinish(request);
    const std::string where = "POST 127.0.0.1:" + std::to_string(server.Port()) + "/status/500";
    EXPECT_TRUE(log.Contains(where)) << "no log line naming " << where;
    EXPECT_FALSE(log.Contains("SECRET-TOKEN"));
    EXPECT_FALSE(log.Contains("hunter2"));
}

TEST_F(WebRequestTest, SharedClientCarriesRequestsSentWithoutAClient) {
    auto request = WebRequest::Get(server.Url("/hello"));
    // The shared client outlives this test; a closed connection lets the server stop without
    // waiting out its keep-alive time.
    request->SetRequestHeader("Connection", "close");
    int calls = 0;
    // This overload takes no client, so the fixture's Send() cannot be used and the callbacks are
    // counted here.
    request->Send([&](WebRequest&) { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->text, "hello");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
