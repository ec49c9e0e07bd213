/*
 * Builds the two kinds of sign-in request and sends both through SignIn, which checks the reply
 * and only then replaces the stored token and account id. The outcome reaches the caller through
 * the result callback, which may be empty. IsLogin looks at the token alone, so the token and the
 * account id are set and cleared together.
 */
#include "services/cloud/AuthRestClient.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/net/WebForm.h"
#include "services/LogSafe.h"
#include "services/cloud/DatabaseRestClient.h"
#include "services/web/ServiceRequest.h"

namespace Root {
namespace {

// The reply's text member, or empty text when it is missing or not text.
std::string TextMember(const nlohmann::json& reply, const char* name) {
    // The type check matters: get would throw on a member that is a number or null.
    const auto found = reply.find(name);
    return found != reply.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

AuthRestClient::AuthRestClient(engine::Ref<engine::Component> runner, IdentitySettings settings)
    : m_Runner(std::move(runner)), m_Settings(std::move(settings)) {}

void AuthRestClient::LoginFacebook(const std::string& accessToken, Result result) {
    // postBody is form text inside the JSON, so its values are escaped on their own; an '&' or '='
    // in the token would otherwise split it into further fields.
    const nlohmann::json body{{"postBody", "access_token=" + engine::WebForm::Escape(accessToken) + "&providerId=" +
                                               engine::WebForm::Escape(m_Settings.facebookProviderId)},
                              {"requestUri", m_Settings.requestUri},
                              {"returnSecureToken", true}};
    SignIn(VERIFY_ASSERTION_PATH, body.dump(), std::move(result));
}

void AuthRestClient::LoginEmail(const std::string& email, const std::string& password, Result result) {
    const nlohmann::json body{{"email", email}, {"password", password}, {"returnSecureToken", true}};
    SignIn(VERIFY_PASSWORD_PATH, body.dump(), std::move(result));
}

void AuthRestClient::LogOut() {
    m_IdToken.clear();
    m_UserId.clear();
}

void AuthRestClient::SignIn(const char* path, const std::string& body, Result result) {
    std::string url = ServiceRequest::Url(m_Settings.host, path);
    // An empty address stays empty instead of turning into a bare "?key=..." text.
    if (!url.empty()) url += "?key=" + engine::WebForm::Escape(m_Settings.apiKey);
    auto request = engine::WebRequest::Post(url, body, "application/json");
    request->timeout = ServiceRequest::Timeout();
    // `result` is copied into the handler, not moved, because the last line still needs it when
    // the request does not start.
    const bool running = ServiceRequest::Run(m_Runner, request, [this, result](engine::WebRequest& reply) {
        if (reply.responseCode != 200) {
            engine::Debug::LogWarning("Identity sign-in failed: " + ReplyForLog(reply.responseCode, reply.text) +
                                      (reply.error.empty() ? std::string() : ", " + reply.error));
            if (result) result(false);
            return;
        }
        // With exceptions switched off, a body that is not JSON gives a discarded value; that is
        // no object, so both texts stay empty and the check below refuses the answer.
        const nlohmann::json answer = nlohmann::json::parse(reply.text, nullptr, false);
        const std::string token = answer.is_object() ? TextMember(answer, "idToken") : std::string();
        const std::string account = answer.is_object() ? TextMember(answer, "localId") : std::string();
        // An answer without its fields would send every later write to "users//...".
        if (token.empty() || !FirebaseRestClient::DatabaseRestClient::IsKey(account)) {
            engine::Debug::LogWarning("Identity sign-in answered without a usable account or token: " +
                                      ReplyForLog(reply.responseCode, reply.text));
            if (result) result(false);
            return;
        }
        // Reached only when both fields passed, so a failed attempt leaves the earlier pair
        // untouched.
        m_IdToken = token;
        m_UserId = account;
        if (result) result(true);
    });
    // No handler will run for a request that did not start, so the caller hears of the failure
    // here.
    if (!running && result) result(false);
}

} // namespace Root
