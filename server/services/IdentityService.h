#pragma once
// The identity stand-in: a social sign-in exchanges an access token minted by the social-login
// stand-in for a database account and token, as the identity toolkit's REST interface does.
//   POST /identitytoolkit/v3/relyingparty/verifyAssertion?key=K
//        {"postBody":"access_token=T&providerId=facebook.com","requestUri":..,"returnSecureToken":true}
//        → 200 {"localId":..,"idToken":..}
// The account id is the same for a social user every time (kept in the database), the token new
// at each sign-in. A wrong key is a 400, as is a token the social stand-in did not mint. Tests
// can expire every token (the database then answers 401) and make a sign-in answer 200 without
// its fields. Safe to use from any thread.
#include <atomic>
#include <optional>
#include <string>

namespace server {

class Database;
class RouteTable;

class IdentityService {
public:
    static constexpr const char* VERIFY_ASSERTION = "/identitytoolkit/v3/relyingparty/verifyAssertion";
    static constexpr const char* FACEBOOK_PROVIDER = "facebook.com";

    IdentityService(Database& database, std::string apiKey) : database_(database), apiKey_(std::move(apiKey)) {}

    std::string CreateSchema();
    void AddRoutes(RouteTable& routes);

    // The account a token was issued for, while it has not expired.
    std::optional<std::string> TokenOwner(const std::string& idToken) const;
    // The account id of a social user, when it signed in once.
    std::optional<std::string> AccountOf(const std::string& socialId) const;
    // The account of the social user, made on its first sign-in (or here, for a test); none
    // when it can't be stored.
    std::optional<std::string> AccountFor(const std::string& socialId);
    void ExpireTokens();
    // When set, a good sign-in answers 200 with neither localId nor idToken.
    void SetAnswerIncomplete(bool incomplete) { incomplete_ = incomplete; }

private:
    Database& database_;
    const std::string apiKey_;
    std::atomic<bool> incomplete_{false};
};

} // namespace server
