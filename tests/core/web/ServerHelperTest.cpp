/*
 * Checks that ServerHelper's routine waits for a web request to finish and then calls back exactly
 * once, even when the connection fails. The request is sent to a local port with no listener, so
 * the failure needs no outside server. The runtime is stepped so that the routine can notice the
 * result.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/web/ServerHelper.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;

namespace {
struct Host : engine::Component {};

// A port nothing listens on: bound, read back, closed.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port is left at 0 by the empty braces, which lets the system pick a free one at bind.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    // This reads back the port the system picked, in network byte order.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}
} // namespace

TEST(ServerHelperTest, CallsBackOnceAfterTheRequestFinished) {
    engine::Runtime::Reset();
    Host* host = engine::GameObject::Create("hub")->AddComponent<Host>();
    auto request = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/helper/get_time_utc");
    request->timeout = 5;
    request->Send();
    int calls = 0;
    engine::WebRequestResult seen = engine::WebRequestResult::InProgress;
    host->StartRoutine(ServerHelper::IERequestHTTP(request, [&](engine::WebRequest& r) {
        ++calls;
        seen = r.result;
    }));
    for (int i = 0; i < 500 && calls == 0; ++i) {
        engine::Runtime::Step(0.01);
        // The request runs in real time, so each step also sleeps 2 ms; 500 rounds give it at
        // least a second.
        usleep(2000);
    }
    // A few more steps would bring out a second callback.
    engine::Runtime::Steps(3, 0.01);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, engine::WebRequestResult::ConnectionError);
    // A null request ends the routine without a callback, so the count stays at 1.
    host->StartRoutine(ServerHelper::IERequestHTTP(nullptr, [&](engine::WebRequest&) { ++calls; }));
    engine::Runtime::Steps(2, 0.01);
    EXPECT_EQ(calls, 1);
    engine::Runtime::Reset();
}
