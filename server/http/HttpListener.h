#pragma once
// Accepts connections on one port and serves each as HTTP/1.1 with keep-alive: every request
// goes through the fault table and the route table and is written to the request log; a
// WebSocket upgrade for a path with an upgrade route hands the connection to that route, so the
// HTTP paths and the WebSocket endpoints share the port.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>

namespace server {

class RouteTable;
class FaultTable;
class RequestLog;

using LogSink = std::function<void(const std::string&)>;

struct HttpContext {
    const RouteTable& routes;
    FaultTable& faults;
    RequestLog& requests;
    LogSink log;
};

class HttpListener {
public:
    static constexpr size_t MAX_BODY_BYTES = 64 * 1024;
    static constexpr size_t MAX_HEADER_BYTES = 16 * 1024;

    // Binds and listens at once, so the port is known on return; accepting starts when `io`
    // runs. None with the reason in `error` when the address can't be bound.
    static std::shared_ptr<HttpListener> Open(boost::asio::io_context& io, const std::string& address, uint16_t port,
                                              HttpContext& context, std::string& error);

    virtual ~HttpListener() = default;
    virtual uint16_t Port() const = 0;
};

} // namespace server
