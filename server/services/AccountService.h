#pragma once
// The players the game web API knows, by the key the game sends as "fbId": a Facebook account
// (its user id, with the leaderboard name and country registered for it) or a nickname (the
// nickname is the key and the name; a registry, so a nickname taken in any letter case is
// refused). Paths, all form POSTs:
//   /score/check_facebook   fbId                   → {"fb_id":..,"name":..} when it has a name, else false
//   /score/submit_name      fbId, name, appId      → true once the name is stored
//   /score/submit_country   fbId, country          → true once the two-letter code is stored
//   /score/submit_nick_name fbId (nickname), appId → true when registered, false when taken
//   /score/set_fb_user_id   fbId (name), appId, fbUserId → true once the link is stored
#include <string>

namespace server {

class Database;
class RouteTable;

struct Account {
    std::string id; // a Facebook user id, or the nickname
    std::string name;
    std::string country;
    bool isNickname = false;
};

class AccountService {
public:
    static constexpr const char* CHECK_FACEBOOK = "/score/check_facebook";
    static constexpr const char* SUBMIT_NAME = "/score/submit_name";
    static constexpr const char* SUBMIT_COUNTRY = "/score/submit_country";
    static constexpr const char* SUBMIT_NICK_NAME = "/score/submit_nick_name";
    static constexpr const char* SET_FB_USER_ID = "/score/set_fb_user_id";

    explicit AccountService(Database& database) : database_(database) {}

    // Creates the tables when missing; empty text or what went wrong.
    std::string CreateSchema();
    void AddRoutes(RouteTable& routes);
    // Adds or replaces an account, as if it had registered earlier. False when it could not be stored.
    bool Preload(const Account& account);

private:
    bool SubmitName(const std::string& id, const std::string& name, const std::string& appId);
    bool SubmitCountry(const std::string& id, const std::string& country);

    Database& database_;
};

} // namespace server
