#include "server/services/LocationService.h"

#include <nlohmann/json.hpp>

#include "server/http/RouteTable.h"

namespace server {

void LocationService::AddRoutes(RouteTable& routes) {
    routes.Get(PATH, {}, [this](const RouteRequest& request) {
        const LocationAnswer answer = Get();
        const nlohmann::json reply{{"ipAddress", answer.ipAddress.empty() ? request.peerAddress : answer.ipAddress},
                                   {"countryCode", answer.countryCode},
                                   {"countryName", answer.countryName},
                                   {"region", answer.region}};
        return Reply::Json(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

void LocationService::Set(LocationAnswer answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
}

LocationAnswer LocationService::Get() const {
    std::lock_guard lock(mutex_);
    return answer_;
}

} // namespace server
