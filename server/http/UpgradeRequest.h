#pragma once
// A WebSocket upgrade request handed over with its connection: the handler owns both from then
// on (it accepts the upgrade with boost::beast::websocket::stream over `stream`).
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace server {

struct UpgradeRequest {
    boost::beast::tcp_stream stream;
    boost::beast::http::request<boost::beast::http::string_body> request;
};

} // namespace server
