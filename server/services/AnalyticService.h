#pragma once
// The game's own analytics records, kept with the server's time of arrival. Form POSTs:
//   /analytic/save_user_iap    appId, userId (when logged in), ruby, productId, productName, price
//   /analytic/save_pvp_profit  appId, userId (when logged in), ruby, profit, isBot ("True"/"False")
// Both answer true once recorded; a number that does not read as one is refused with 400.
#include <string>

namespace server {

class Database;
class RouteTable;
class TimeService;

class AnalyticService {
public:
    static constexpr const char* SAVE_USER_IAP = "/analytic/save_user_iap";
    static constexpr const char* SAVE_PVP_PROFIT = "/analytic/save_pvp_profit";

    AnalyticService(Database& database, const TimeService& clock) : database_(database), clock_(clock) {}

    std::string CreateSchema();
    void AddRoutes(RouteTable& routes);

private:
    Database& database_;
    const TimeService& clock_;
};

} // namespace server
