#pragma once
// Signs the player in at the identity service's REST interface and keeps the account id and
// token it answers. A sign-in succeeds only on status 200 with a non-empty token and an account
// id the database accepts as a key; anything else fails and keeps the earlier sign-in. Neither
// the token, the request body (it holds the access token or a password) nor the reply is
// logged: statuses and lengths only.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Root {

struct IdentitySettings {
    std::string host; // "http://host:port", the identity service's base address
    std::string apiKey;
    std::string facebookProviderId = "facebook.com";
    std::string requestUri = "http://localhost";
};

class AuthRestClient {
public:
    static constexpr const char* VERIFY_ASSERTION_PATH = "/identitytoolkit/v3/relyingparty/verifyAssertion";
    static constexpr const char* VERIFY_PASSWORD_PATH = "/identitytoolkit/v3/relyingparty/verifyPassword";
    using Result = std::function<void(bool)>;

    // `runner` runs the request routines (the sync controller); its going away drops the answer.
    AuthRestClient(engine::Ref<engine::Component> runner, IdentitySettings settings);

    void LoginFacebook(const std::string& accessToken, Result result);
    void LoginEmail(const std::string& email, const std::string& password, Result result);
    bool IsLogin() const { return !m_IdToken.empty(); }
    void LogOut();

    const std::string& idToken() const { return m_IdToken; }
    const std::string& userId() const { return m_UserId; }

private:
    void SignIn(const char* path, const std::string& body, Result result);

    engine::Ref<engine::Component> m_Runner;
    IdentitySettings m_Settings;
    std::string m_IdToken;
    std::string m_UserId;
};

} // namespace Root
