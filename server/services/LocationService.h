#pragma once
// IP geolocation: GET /json/ answers where the caller is, as JSON with the members ipAddress,
// countryCode, countryName and region. Every caller of this stand-in is on the machine, so the
// answer is a setting: by default the caller's own address in the United States.
// Safe to use from any thread.
#include <mutex>
#include <optional>
#include <string>

namespace server {

class RouteTable;

struct LocationAnswer {
    std::string ipAddress; // empty: the caller's address as the server sees it
    std::string countryCode = "US";
    std::string countryName = "United States";
    std::string region = "California";
};

class LocationService {
public:
    static constexpr const char* PATH = "/json/";

    void AddRoutes(RouteTable& routes);
    void Set(LocationAnswer answer);
    LocationAnswer Get() const;

private:
    mutable std::mutex mutex_;
    LocationAnswer answer_;
};

} // namespace server
