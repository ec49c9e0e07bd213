// The listener over raw connections: keep-alive, requests it can't read, and a WebSocket
// endpoint sharing the port with the HTTP paths.
#include <gtest/gtest.h>

#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/http/Faults.h"
#include "server/http/HttpListener.h"
#include "server/http/RequestLog.h"
#include "server/http/RouteTable.h"
#include "server/http/UpgradeRequest.h"

using namespace server;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Echoes every message back, for as long as the client stays.
class EchoSocket : public std::enable_shared_from_this<EchoSocket> {
public:
    // Moves the stream and the request out of the upgrade, so the connection belongs to this
    // object and the caller must not use them afterwards.
    explicit EchoSocket(UpgradeRequest& upgrade)
        : socket_(std::move(upgrade.stream)), request_(std::move(upgrade.request)) {}
    void Start() {
        // The handshake is answered from the request that was already read. The route handler
        // drops its own pointer right after Start, so the self held by each pending callback is
        // what keeps the object alive.
        socket_.async_accept(request_, [self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->Read();
        });
    }

private:
    // Read and write take turns, so only one of each is ever pending. An error in either ends the
    // chain; the last self goes with it and the socket closes.
    void Read() {
        socket_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return;
            self->socket_.text(true);
            self->socket_.async_write(self->buffer_.data(), [self](beast::error_code written, size_t) {
                // The buffer is emptied only after the write has finished, because the write sends
                // straight from it. Left full, it would make the next echo repeat the earlier
                // message.
                self->buffer_.consume(self->buffer_.size());
                if (!written) self->Read();
            });
        });
    }

    websocket::stream<beast::tcp_stream> socket_;
    http::request<http::string_body> request_;
    beast::flat_buffer buffer_;
};

class Listener : public ::testing::Test {
protected:
    // The routes are in place before the listener opens, and the server thread starts last. Port 0
    // lets the system choose a free port, which Connect then asks for.
    void SetUp() override {
        routes.Get("/plain", {}, [](const RouteRequest&) { return Reply::Text("plain"); });
        routes.Upgrade("/echo", [](UpgradeRequest& upgrade) { std::make_shared<EchoSocket>(upgrade)->Start(); });
        std::string error;
        listener = HttpListener::Open(io, "127.0.0.1", 0, context, error);
        ASSERT_TRUE(listener) << error;
        thread = std::thread([this] { io.run(); });
    }
    // The stop comes first, as join would otherwise wait for run() for as long as the listener has
    // work pending.
    void TearDown() override {
        io.stop();
        thread.join();
    }

    tcp::socket Connect() {
        tcp::socket socket(client);
        socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), listener->Port()));
        return socket;
    }
    // Sends raw bytes and reads the one reply.
    http::response<http::string_body> Exchange(tcp::socket& socket, const std::string& bytes) {
        // Blocking calls suit the client side, since the server runs on its own thread. The buffer
        // is local, so a connection can be used again as long as each request gets exactly one
        // reply.
        net::write(socket, net::buffer(bytes));
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return response;
    }

    RouteTable routes;
    FaultTable faults;
    RequestLog requests;
    // Built from the three tables above, which therefore have to be declared before it: members
    // are initialised in order of declaration.
    HttpContext context{routes, faults, requests, [](const std::string&) {}};
    // Declared before the listener that uses it, so it is destroyed after it.
    net::io_context io;
    // Never run; it only gives the client sockets a context for their blocking calls.
    net::io_context client;
    std::shared_ptr<HttpListener> listener;
    std::thread thread;
};

} // namespace

TEST_F(Listener, OneConnectionCarriesRequestAfterRequest) {
    tcp::socket socket = Connect();
    for (int i = 0; i < 3; ++i) {
        const auto response = Exchange(socket, "GET /plain HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(response.result_int(), 200u);
        EXPECT_EQ(response.body(), "plain");
        EXPECT_TRUE(response.keep_alive());
    }
    // Counting the entries shows that each round on the shared connection was logged as a request
    // of its own.
    EXPECT_EQ(requests.All().size(), 3u);
}

TEST_F(Listener, RequestsItCannotReadAreRefusedAndTheServerGoesOn) {
    struct Case {
        std::string bytes;
        unsigned status;
    };
    // The 413 case announces 70000 bytes but sends none, so the refusal has to come from the
    // header alone. The 431 case has one header line of over 20000 bytes, and the second 400 has a
    // header without a colon.
    const std::vector<Case> cases{
        {"NOT HTTP AT ALL\r\n\r\n", 400},
        {"GET /plain HTTP/1.1\r\nHost: x\r\nBad Header\r\n\r\n", 400},
        {"POST /plain HTTP/1.1\r\nHost: x\r\nContent-Length: 70000\r\n\r\n", 413},
        {"GET /plain HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n", 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        // Each case gets a new connection, so it doesn't matter whether the server closes one
        // after refusing it.
        tcp::socket socket = Connect();
        EXPECT_EQ(Exchange(socket, c.bytes).result_int(), c.status);
    }
    tcp::socket socket = Connect();
    EXPECT_EQ(Exchange(socket, "GET /plain HTTP/1.1\r\nHost: x\r\n\r\n").body(), "plain");
}

TEST_F(Listener, AWebSocketEndpointSharesThePortWithTheHttpPaths) {
    // This socket stays open until the end of the test, so the plain request below is served next
    // to a live WebSocket.
    websocket::stream<tcp::socket> socket(Connect());
    socket.handshake("127.0.0.1", "/echo");
    socket.write(net::buffer(std::string("ping")));
    beast::flat_buffer buffer;
    socket.read(buffer);
    EXPECT_EQ(beast::buffers_to_string(buffer.data()), "ping");

    tcp::socket plain = Connect();
    EXPECT_EQ(Exchange(plain, "GET /plain HTTP/1.1\r\nHost: x\r\n\r\n").body(), "plain");

    websocket::stream<tcp::socket> elsewhere(Connect());
    beast::error_code refused;
    // No upgrade route exists for this path. The overload with an error code is used because the
    // other one would throw, and Beast reports any answer but a switch of protocols as
    // upgrade_declined.
    elsewhere.handshake("127.0.0.1", "/nowhere", refused);
    EXPECT_EQ(refused, websocket::error::upgrade_declined);
    socket.close(websocket::close_code::normal);
}
