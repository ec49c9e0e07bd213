#pragma once
// One thread running every transfer of a client on a libcurl multi handle.
// Each started transfer is delivered exactly once, on the worker thread (or on the caller's
// thread when the worker has already stopped): finished, failed or aborted.
#include "engine/net/WebTransfer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class CurlWorker {
public:
    using Deliver = std::function<void(WebTransferOutcome)>;
    static constexpr size_t MAX_REPLY_BYTES = size_t{64} << 20;
    // Like a browser's limit: a burst of requests to one small server queues on a few kept-alive
    // connections instead of overrunning its listen backlog.
    static constexpr long MAX_CONNECTIONS_PER_HOST = 6;

    CurlWorker();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Returns an id for Cancel.
    uint64_t Start(WebTransferSetup setup, Deliver deliver);
    // Ends the transfer as aborted if it is still running; otherwise does nothing.
    void Cancel(uint64_t id);
    // Aborts everything still running and joins the thread. Later starts are aborted at once.
    void Stop();

    struct Active;

private:
    struct Pending {
        uint64_t id;
        WebTransferSetup setup;
        Deliver deliver;
    };

    void Run();
    void Begin(Pending pending);
    void FinishDone();
    void End(uint64_t id, WebTransferOutcome outcome);

    void* multi_ = nullptr; // CURLM*, kept opaque so that users of this header need no curl headers
    std::thread thread_;

    std::mutex mutex_;
    bool stopping_ = false;
    uint64_t nextId_ = 1;
    std::vector<Pending> starts_;
    std::vector<uint64_t> cancels_;

    // Worker thread only.
    std::unordered_map<uint64_t, std::unique_ptr<Active>> active_;
};

} // namespace engine
