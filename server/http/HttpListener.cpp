#include "server/http/HttpListener.h"

#include <chrono>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "server/http/Faults.h"
#include "server/http/RequestLog.h"
#include "server/http/RouteTable.h"
#include "server/http/UpgradeRequest.h"

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// A connection that sends nothing for this long is closed.
constexpr std::chrono::seconds IDLE_TIMEOUT{30};

bool IsParseError(const beast::error_code& ec) { return ec.category() == http::make_error_code(http::error::bad_target).category(); }

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket&& socket, HttpContext& context)
        : stream_(std::move(socket)), delay_(stream_.get_executor()), context_(context) {
        beast::error_code ec;
        const tcp::endpoint peer = stream_.socket().remote_endpoint(ec);
        if (!ec) peer_ = peer.address().to_string();
    }

    void Run() { Read(); }

private:
    void Read() {
        parser_.emplace();
        parser_->body_limit(HttpListener::MAX_BODY_BYTES);
        parser_->header_limit(HttpListener::MAX_HEADER_BYTES);
        stream_.expires_after(IDLE_TIMEOUT);
        http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&HttpSession::OnRead, shared_from_this()));
    }

    void OnRead(beast::error_code ec, size_t) {
        if (ec == http::error::body_limit) return Refuse(413, "body too large");
        if (ec == http::error::header_limit) return Refuse(431, "header too large");
        if (ec && IsParseError(ec) && ec != http::error::end_of_stream && ec != http::error::partial_message)
            return Refuse(400, "malformed request");
        if (ec) return Close();

        request_ = parser_->release();
        const std::string method(request_.method_string());
        const std::string target(request_.target());
        path_ = RouteTable::PathOf(target);

        if (beast::websocket::is_upgrade(request_)) {
            if (const UpgradeHandler* upgrade = context_.routes.FindUpgrade(path_)) {
                context_.requests.Append({method, path_, {}, 101, {}});
                stream_.expires_never();
                UpgradeRequest handed{std::move(stream_), std::move(request_)};
                (*upgrade)(handed);
                return;
            }
        }

        incoming_ = IncomingRequest{method, target, std::string(request_[http::field::content_type]),
                                    std::move(request_.body()), peer_};
        logIndex_ = context_.requests.Append(LogEntry(method, target));

        fault_ = context_.faults.Find(path_);
        if (fault_ && fault_->delay.count() > 0) {
            delay_.expires_after(fault_->delay);
            delay_.async_wait(beast::bind_front_handler(&HttpSession::OnDelayed, shared_from_this()));
            return;
        }
        Respond();
    }

    void OnDelayed(beast::error_code ec) {
        if (ec) return Close();
        Respond();
    }

    void Respond() {
        if (fault_ && fault_->refuse) {
            context_.log(incoming_.method + " " + path_ + " refused (injected fault)");
            // Closing with a zero linger resets the connection: the client gets no reply at all.
            beast::error_code ignored;
            stream_.socket().set_option(net::socket_base::linger(true, 0), ignored);
            stream_.socket().close(ignored);
            return;
        }
        Reply reply;
        if (fault_ && (fault_->status != 0 || fault_->body)) {
            reply = Reply::Text(fault_->body.value_or(""));
            if (fault_->status != 0) reply.status = fault_->status;
            context_.log(incoming_.method + " " + path_ + " " + std::to_string(reply.status) + " (injected fault)");
        } else {
            reply = context_.routes.Dispatch(incoming_).reply;
            // Paths, statuses and lengths only: the fields may carry ids and names.
            if (reply.status >= 400)
                context_.log(incoming_.method + " " + path_ + " " + std::to_string(reply.status) + ": " + reply.body);
            else
                context_.log(incoming_.method + " " + path_ + " " + std::to_string(reply.status) + ", " +
                             std::to_string(reply.body.size()) + " bytes");
        }
        context_.requests.SetStatus(logIndex_, reply.status);
        Write(std::move(reply), !request_.keep_alive());
    }

    // The request as the log keeps it: a form body's fields, else the query's; any other body
    // as text (the first bytes of it).
    LoggedRequest LogEntry(const std::string& method, const std::string& target) const {
        const bool formBody = method == "POST" && (incoming_.contentType.empty() ||
                                                   incoming_.contentType.starts_with("application/x-www-form-urlencoded"));
        const size_t query = target.find('?');
        const std::string_view encoded =
            formBody ? std::string_view(incoming_.body)
                     : (query == std::string::npos ? std::string_view() : std::string_view(target).substr(query + 1));
        std::string ignored;
        LoggedRequest entry{method, path_, FormFields::Parse(encoded, ignored).value_or(FormFields{}), 0, {}};
        if (!formBody) entry.body = incoming_.body.substr(0, RequestLog::MAX_BODY_BYTES);
        return entry;
    }

    // Answers a request that could not be read, and closes.
    void Refuse(int status, const std::string& message) {
        context_.log("request refused with " + std::to_string(status) + ": " + message);
        Reply reply = Reply::Error(status, message);
        Write(std::move(reply), true);
    }

    void Write(Reply reply, bool close) {
        auto response = std::make_shared<http::response<http::string_body>>();
        response->result(static_cast<unsigned>(reply.status));
        response->version(request_.version() ? request_.version() : 11);
        response->set(http::field::server, "glimmerfall-server");
        response->set(http::field::content_type, reply.contentType);
        response->keep_alive(!close);
        response->body() = std::move(reply.body);
        response->prepare_payload();
        response_ = response;
        stream_.expires_after(IDLE_TIMEOUT);
        http::async_write(stream_, *response_,
                          beast::bind_front_handler(&HttpSession::OnWrite, shared_from_this(), response_->need_eof()));
    }

    void OnWrite(bool close, beast::error_code ec, size_t) {
        response_.reset();
        if (ec || close) return Close();
        Read();
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.socket().close(ignored);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    net::steady_timer delay_;
    HttpContext& context_;
    std::string peer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::request<http::string_body> request_;
    std::shared_ptr<http::response<http::string_body>> response_;
    IncomingRequest incoming_;
    std::string path_;
    std::optional<Fault> fault_;
    size_t logIndex_ = 0;
};

class Acceptor final : public HttpListener, public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(net::io_context& io, HttpContext& context) : acceptor_(io), retry_(io), context_(context) {}

    bool Bind(const std::string& address, uint16_t port, std::string& error) {
        beast::error_code ec;
        const net::ip::address ip = net::ip::make_address(address, ec);
        if (ec) {
            error = "not an IP address: " + address;
            return false;
        }
        const tcp::endpoint endpoint(ip, port);
        acceptor_.open(endpoint.protocol(), ec);
        if (!ec) acceptor_.set_option(net::socket_base::reuse_address(true), ec);
        if (!ec) acceptor_.bind(endpoint, ec);
        if (!ec) acceptor_.listen(net::socket_base::max_listen_connections, ec);
        if (ec) {
            error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
            return false;
        }
        port_ = acceptor_.local_endpoint().port();
        return true;
    }

    void Accept() { acceptor_.async_accept(beast::bind_front_handler(&Acceptor::OnAccept, shared_from_this())); }

    uint16_t Port() const override { return port_; }

private:
    void OnAccept(beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted) return;
        if (ec) {
            // Out of descriptors, most likely: wait a little rather than spin.
            context_.log("accept failed: " + ec.message());
            retry_.expires_after(std::chrono::milliseconds(50));
            retry_.async_wait([self = shared_from_this()](beast::error_code) { self->Accept(); });
            return;
        }
        std::make_shared<HttpSession>(std::move(socket), context_)->Run();
        Accept();
    }

    tcp::acceptor acceptor_;
    net::steady_timer retry_;
    HttpContext& context_;
    uint16_t port_ = 0;
};

} // namespace

std::shared_ptr<HttpListener> HttpListener::Open(net::io_context& io, const std::string& address, uint16_t port,
                                                 HttpContext& context, std::string& error) {
    auto acceptor = std::make_shared<Acceptor>(io, context);
    if (!acceptor->Bind(address, port, error)) return nullptr;
    acceptor->Accept();
    return acceptor;
}

} // namespace server
