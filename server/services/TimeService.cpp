#include "server/services/TimeService.h"

#include <chrono>
#include <string>

#include "server/http/RouteTable.h"

namespace server {
namespace {

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

void TimeService::AddRoutes(RouteTable& routes) {
    routes.Get(PATH, {}, [this](const RouteRequest&) { return Reply::Text(std::to_string(NowUnixSeconds())); });
}

int64_t TimeService::NowUnixSeconds() const {
    std::lock_guard lock(mutex_);
    return standing_ ? *standing_ : SystemSeconds() + offset_;
}

void TimeService::Set(int64_t unixSeconds, bool running) {
    std::lock_guard lock(mutex_);
    if (running) {
        standing_.reset();
        offset_ = unixSeconds - SystemSeconds();
    } else {
        standing_ = unixSeconds;
    }
}

void TimeService::UseSystemTime() {
    std::lock_guard lock(mutex_);
    standing_.reset();
    offset_ = 0;
}

} // namespace server
