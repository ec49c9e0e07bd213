/*
 * Tests what a client's end does to its requests. One test destroys the client while the server
 * holds a reply back, the other sends through a client already shut down. Both expect completion
 * by way of the main-thread queue, with the abort error and a single callback.
 */
#include "engine/net/WebClient.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/PumpUntil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebClientShutdown, DestroyingTheClientAbortsRequestsInFlightOnce) {
    testnet::LoopbackServer server;
    auto request = WebRequest::Get(server.Url("/slow"));
    int calls = 0;
    {
        WebClient client;
        request->Send(client, [&](WebRequest&) { ++calls; });
    }
    EXPECT_FALSE(request->IsDone()) << "completion waits for the main-thread queue";
    ASSERT_TRUE(testnet::PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->error, "Request aborted");
    request->Abort(); // the client is gone: nothing to cancel, nothing happens
    // Had the late Abort() posted a second completion, this pump would deliver it and calls would
    // be 2.
    MainThreadQueue::Shared().Pump();
    EXPECT_EQ(calls, 1);
}

TEST(WebClientShutdown, RequestsSentAfterShutdownCompleteAsAborted) {
    WebClient client;
    client.Shutdown();
    client.Shutdown();
    auto request = WebRequest::Get("http://127.0.0.1:9/never");
    int calls = 0;
    request->Send(client, [&](WebRequest&) { ++calls; });
    ASSERT_TRUE(testnet::PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->result, WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error, "Request aborted");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
