#include "server/services/IdentityService.h"

#include <random>

#include <nlohmann/json.hpp>

#include "server/http/FormFields.h"
#include "server/http/RouteTable.h"
#include "server/store/Database.h"
#include "server/tokens/SocialToken.h"

namespace server {
namespace {

constexpr size_t KEY_LENGTH = 128;

std::string RandomText(size_t length) {
    static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, LETTERS.size() - 1);
    std::string text(length, ' ');
    for (char& c : text) c = LETTERS[pick(random)];
    return text;
}

// The identity toolkit's error shape.
Reply ErrorReply(int status, const std::string& message) {
    const nlohmann::json body{{"error", {{"code", status}, {"message", message}}}};
    Reply reply = Reply::Json(body.dump());
    reply.status = status;
    return reply;
}

} // namespace

std::string IdentityService::CreateSchema() {
    return database_.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS identities (
            social_id TEXT PRIMARY KEY,
            local_id TEXT NOT NULL UNIQUE
        );
        CREATE TABLE IF NOT EXISTS id_tokens (
            token TEXT PRIMARY KEY,
            local_id TEXT NOT NULL,
            expired INTEGER NOT NULL DEFAULT 0
        );
    )sql");
}

void IdentityService::AddRoutes(RouteTable& routes) {
    routes.PostRaw(VERIFY_ASSERTION, {Field("key", KEY_LENGTH)}, [this](const RouteRequest& request) {
        if (request.fields.Value("key") != apiKey_) return ErrorReply(400, "API key not valid");
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("postBody") || !body["postBody"].is_string())
            return ErrorReply(400, "INVALID_REQUEST");
        std::string error;
        const std::optional<FormFields> assertion = FormFields::Parse(body["postBody"].get<std::string>(), error);
        if (!assertion || assertion->Value("providerId") != FACEBOOK_PROVIDER)
            return ErrorReply(400, "INVALID_PROVIDER_ID");
        const std::optional<std::string> socialId = SocialTokenUser(assertion->Value("access_token"));
        if (!socialId) return ErrorReply(400, "INVALID_IDP_RESPONSE");
        const std::optional<std::string> account = AccountFor(*socialId);
        if (!account) return ErrorReply(500, "storage failed");
        if (incomplete_) return Reply::Json(R"({"kind":"identitytoolkit#VerifyAssertionResponse"})");
        const std::string token = RandomText(48);
        if (!database_.Execute("INSERT INTO id_tokens (token, local_id) VALUES (?1, ?2)", {token, *account}).ok)
            return ErrorReply(500, "storage failed");
        const nlohmann::json reply{{"kind", "identitytoolkit#VerifyAssertionResponse"},
                                   {"providerId", FACEBOOK_PROVIDER},
                                   {"localId", *account},
                                   {"idToken", token},
                                   {"expiresIn", "3600"}};
        return Reply::Json(reply.dump());
    });
}

std::optional<std::string> IdentityService::AccountFor(const std::string& socialId) {
    if (std::optional<std::string> known = AccountOf(socialId)) return known;
    // A new account id; a clash with an existing one (28 random letters) is retried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string account = RandomText(28);
        const SqlOutcome stored =
            database_.Execute("INSERT INTO identities (social_id, local_id) VALUES (?1, ?2)", {socialId, account});
        if (stored.ok) return account;
        if (!stored.constraintFailed) return std::nullopt;
        if (std::optional<std::string> raced = AccountOf(socialId)) return raced;
    }
    return std::nullopt;
}

std::optional<std::string> IdentityService::AccountOf(const std::string& socialId) const {
    const SqlRows found = database_.Query("SELECT local_id FROM identities WHERE social_id = ?1", {socialId});
    if (!found.ok || found.rows.empty()) return std::nullopt;
    return found.rows[0][0];
}

std::optional<std::string> IdentityService::TokenOwner(const std::string& idToken) const {
    if (idToken.empty()) return std::nullopt;
    const SqlRows found = database_.Query("SELECT local_id FROM id_tokens WHERE token = ?1 AND expired = 0", {idToken});
    if (!found.ok || found.rows.empty()) return std::nullopt;
    return found.rows[0][0];
}

void IdentityService::ExpireTokens() { database_.Execute("UPDATE id_tokens SET expired = 1"); }

} // namespace server
