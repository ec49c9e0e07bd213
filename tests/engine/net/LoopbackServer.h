#pragma once
// A small HTTP server on 127.0.0.1 at a port picked by the system, serving the routes the web
// request tests need. It stops by itself when destroyed.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace testnet {

// Raw bytes that are not valid UTF-8 (a NUL, lone continuation bytes, a truncated sequence).
std::string NonUtf8Bytes();

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;

    // Lets held "/slow" handlers answer at once.
    void ReleaseSlowHandlers();

private:
    void AddRoutes();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;

    std::mutex mutex_;
    std::condition_variable released_;
    bool releaseSlow_ = false;
};

// A port on 127.0.0.1 that nothing listens on: bound once to learn a free one, then closed.
int ClosedLoopbackPort();

} // namespace testnet
