#pragma once
// Owns the worker thread that runs web requests. The game uses WebClient::Shared(); tests and
// tools may make their own.
//
// Shutdown: Shutdown() (also run by the destructor) ends every request still running as aborted,
// joins the worker and returns promptly. Those requests complete with "Request aborted" the next
// time MainThreadQueue::Shared() is pumped; if it is never pumped again, their completions are
// simply released with the queue. Requests sent after shutdown complete as aborted.
#include <memory>

namespace engine {

class CurlWorker;

class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    static WebClient& Shared();

    void Shutdown();

private:
    friend class WebRequest;
    std::shared_ptr<CurlWorker> worker_;
};

} // namespace engine
