#pragma once
// The server clock and its path: GET /helper/get_time_utc answers the clock's Unix seconds as
// decimal text. The clock follows the system time until it is set; once set it stands still at
// that second, or runs on from it. Safe to use from any thread.
#include <cstdint>
#include <mutex>
#include <optional>

namespace server {

class RouteTable;

class TimeService {
public:
    static constexpr const char* PATH = "/helper/get_time_utc";

    void AddRoutes(RouteTable& routes);

    int64_t NowUnixSeconds() const;
    // A standing clock answers `unixSeconds` until set again; a running one starts there.
    void Set(int64_t unixSeconds, bool running = false);
    void UseSystemTime();

private:
    mutable std::mutex mutex_;
    std::optional<int64_t> standing_;
    int64_t offset_ = 0; // seconds added to the system time
};

} // namespace server
