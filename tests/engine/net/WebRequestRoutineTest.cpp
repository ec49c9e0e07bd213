/*
 * Checks that a routine waiting on a web request resumes once the request is done, and after its
 * callback has run.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebClient.h"
#include "engine/object/Routine.h"
#include "engine/object/Runtime.h"
#include "tests/engine/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

// Taking the shared_ptr by value keeps the request alive in the coroutine frame while it is
// suspended. The raw pointers refer to the test's locals, which must outlive the routine.
Routine AwaitReply(std::shared_ptr<WebRequest> request, std::string* seen, bool* callbackRanFirst, const int* calls) {
    co_await WaitFor(request);
    *callbackRanFirst = *calls == 1;
    *seen = request->text;
}

TEST(WebRequestRoutine, ARoutineResumesOnceTheRequestIsDone) {
    Runtime::Reset();
    testnet::LoopbackServer server;
    WebClient client;
    auto request = WebRequest::Get(server.Url("/hello"));
    int calls = 0;
    request->Send(client, [&](WebRequest&) { ++calls; });
    std::string seen;
    bool callbackRanFirst = false;
    StartGlobalRoutine(AwaitReply(request, &seen, &callbackRanFirst, &calls));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The routine fills seen in its last step, so a non-empty string means it has finished; the
    // deadline ends the wait if it never resumes.
    while (seen.empty() && std::chrono::steady_clock::now() < deadline) {
        Runtime::Step(0.016);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen, "hello");
    EXPECT_TRUE(callbackRanFirst);
    EXPECT_EQ(calls, 1);
    Runtime::Reset();
}

} // namespace
} // namespace engine
