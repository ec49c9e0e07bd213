#pragma once
// What a request hands to the transfer thread, and what comes back. Plain copies, so the
// thread never touches a request object.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebTransferSetup {
    std::string url;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool hasBody = false;
    long timeoutMs = 0; // 0: no limit on the whole transfer
};

enum class WebTransferStatus {
    Finished,        // a complete reply arrived (any HTTP status)
    TransportFailed, // no complete reply: refused, unresolved, timed out, cut off, ...
    Aborted,         // cancelled, or its client shut down
};

struct WebTransferOutcome {
    WebTransferStatus status = WebTransferStatus::Aborted;
    long responseCode = 0;
    std::string body;
    std::string statusLine; // "HTTP/1.1 404 Not Found" of the final reply, as sent by the server
    std::vector<std::pair<std::string, std::string>> headers;
    std::string error; // set for TransportFailed
};

} // namespace engine
