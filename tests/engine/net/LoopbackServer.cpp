/*
 * Runs an HTTP server on its own thread, so that web request tests use real sockets without
 * leaving the machine. The constructor adds the routes, binds a port and starts the accept loop,
 * then returns once the loop runs or five seconds have passed. Handlers run on pool threads, and
 * those for "/slow" share a mutex, a flag and a condition variable with the test's thread.
 */
#include "tests/engine/net/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testnet {

// The explicit length keeps the bytes after the first NUL, where a plain C-string conversion would
// stop at "ok". Ten written bytes plus the literal's terminator make 11, so the result also ends
// in a NUL.
std::string NonUtf8Bytes() { return std::string("ok\0\xff\xfe\x80\xc3(\xe2\x82", 11); }

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    // Enough workers that 50 kept-alive connections never wait for one another.
    server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
    server_->set_tcp_nodelay(true);
    AddRoutes();
    // Binding before the thread starts means the port is known, and Url() usable, as soon as the
    // constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs; stopping earlier would leave it blocked.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // A held "/slow" handler could otherwise delay the join below for up to 5 s.
    ReleaseSlowHandlers();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::ReleaseSlowHandlers() {
    {
        // Changing the flag under the mutex means a handler cannot read it as false and then miss
        // the notification before it waits. Nothing sets it back, so later "/slow" requests answer
        // at once too.
        std::lock_guard lock(mutex_);
        releaseSlow_ = true;
    }
    released_.notify_all();
}

void LoopbackServer::AddRoutes() {
    using httplib::Request;
    using httplib::Response;

    server_->Get("/hello", [](const Request&, Response& res) {
        res.set_header("X-Test", "yes");
        res.set_content("hello", "text/plain");
    });
    server_->Get(R"(/number/(\d+))", [](const Request& req, Response& res) {
        // "/number/17" replies "17", which lets a test match each reply to its request.
        res.set_content(req.matches[1].str(), "text/plain");
    });
    server_->Get("/redirect", [](const Request&, Response& res) { res.set_redirect("/hello"); });
    server_->Get("/bytes", [](const Request&, Response& res) {
        res.set_content(NonUtf8Bytes(), "application/octet-stream");
    });
    // Promises 100 bytes, sends 5, then drops the connection.
    server_->Get("/cut", [](const Request&, Response& res) {
        res.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            // The first call comes with offset 0 and sends 5 bytes; the next comes with offset 5,
            // and returning false makes the server give up on the reply.
            if (offset > 0) return false;
            sink.write("hello", 5);
            return true;
        });
    });
    server_->Get(R"(/status/(\d+))", [](const Request& req, Response& res) {
        res.status = std::stoi(req.matches[1].str());
        res.set_content("status body " + req.matches[1].str(), "text/plain");
    });
    server_->Post(R"(/status/(\d+))", [](const Request& req, Response& res) {
        res.status = std::stoi(req.matches[1].str());
        res.set_content("status body", "text/plain");
    });
    // One "name=value" line per decoded form field, in name order, and the request's content type.
    server_->Post("/form", [](const Request& req, Response& res) {
        std::string echo = "content-type=" + req.get_header_value("Content-Type") + "\n";
        for (const auto& [name, value] : req.params) echo += name + "=" + value + "\n";
        res.set_content(echo, "text/plain");
    });
    // Any method: the reply says which method, content type and header arrived, and echoes the body.
    const auto echo = [](const Request& req, Response& res) {
        res.set_header("X-Method", req.method);
        res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
        res.set_header("X-Token", req.has_header("X-Token") ? req.get_header_value("X-Token") : "<none>");
        // A header of this name arrives only if a line break inside another header's value reached
        // the wire.
        res.set_header("X-Injected", req.has_header("Injected") ? "yes" : "no");
        res.set_content(req.body, "application/octet-stream");
    };
    server_->Get("/echo", echo);
    server_->Put("/echo", echo);
    server_->Post("/echo", echo);
    server_->Delete("/echo", echo);
    server_->Patch("/echo", echo);
    // Answers only when released (or after 5 s), so clients time out or abort while it waits.
    server_->Get("/slow", [this](const Request&, Response& res) {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(5), [this] { return releaseSlow_; });
        res.set_content("late", "text/plain");
    });
}

int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port, and getsockname reads back the one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace testnet
