#pragma once
// Faults a test injects per path: the request is answered with a status, with a garbage body,
// after a delay, or not at all (the connection is reset, which the client sees as a refused or
// broken connection). A faulted request never reaches its service, except a delay, after which
// it is served as usual. A fault stays until it is cleared. Safe to use from any thread.
// A client that sent a refused request on a kept-alive connection may send it once more on a
// new one (libcurl does), so it can reach the request log twice.
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Fault {
    int status = 0;                  // when not 0, the reply's status
    std::optional<std::string> body; // when set, the reply's body
    std::chrono::milliseconds delay{0};
    bool refuse = false;

    static Fault Status(int status);
    // 200 with bytes that are neither a number, JSON, "true" nor "false", nor valid UTF-8.
    static Fault Garbage();
    static Fault Delay(std::chrono::milliseconds delay);
    static Fault Refuse();
};

class FaultTable {
public:
    void Set(std::string path, Fault fault);
    void Clear(std::string_view path);
    void ClearAll();
    std::optional<Fault> Find(std::string_view path) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Fault, std::less<>> faults_;
};

} // namespace server
