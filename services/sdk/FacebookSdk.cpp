/*
 * Acts out login, graph queries and app events around one current user, held as a user id, token
 * and permissions. Logins end in Finish, whether the chooser or the preset outcome decided them,
 * and a granted one signs in through SetLoggedInUser. An empty user id means logged out, which
 * IsLoggedIn and GraphGet both rely on. Results are posted, so callers get them after their call
 * has returned.
 */
#include "services/sdk/FacebookSdk.h"

#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "server/tokens/SocialToken.h"
#include "services/ValueText.h"
#include "services/sdk/StandInLog.h"

namespace Root {

void FacebookSdkStub::Reset() {
    // Moved out first because assigning a fresh stub would otherwise drop it.
    AccountChooser kept = std::move(chooser);
    *this = FacebookSdkStub{};
    chooser = std::move(kept);
    ResetRecord();
}

void FacebookSdkStub::SetAccountChooser(AccountChooser newChooser) { chooser = std::move(newChooser); }

void FacebookSdkStub::SetLoggedInUser(std::string userId) {
    tokenUserId = std::move(userId);
    // The token is minted with the user id and stored beside it, so both must change together; an
    // empty id gives an empty token.
    tokenString = tokenUserId.empty() ? std::string() : server::MintSocialToken(tokenUserId);
    tokenPermissions = loginPermissions;
}

void FacebookSdkStub::Init(std::function<void()> onInitComplete) {
    Record("Init");
    Post([this, onInitComplete = std::move(onInitComplete)] {
        // The callback runs even when start-up fails, so the caller has to check IsInitialized to
        // learn the result.
        if (initSucceeds) isInitialized = true;
        if (onInitComplete) onInitComplete();
    });
}

// The requested permissions are ignored; a granted login carries loginPermissions instead.
void FacebookSdkStub::LogInWithReadPermissions(const std::vector<std::string>&,
                                               std::function<void(const FacebookLoginResult&)> onResult) {
    Record("LogInWithReadPermissions");
    if (chooser) {
        // The player may click twice, or the panel may go with its scene: one answer counts.
        auto answered = std::make_shared<bool>(false);
        // The flag is shared because the answer function can be copied, and all copies must see
        // that one has been used.
        chooser(testAccounts, [this, answered, onResult](std::optional<size_t> picked) {
            if (*answered) return;
            *answered = true;
            Post([this, picked, onResult] { Finish(picked, false, onResult); });
        });
        return;
    }
    const LoginOutcome outcome = loginOutcome;
    Post([this, outcome, onResult = std::move(onResult)] {
        // The outcome was fixed at the call, but loginAccount is read only now, when the answer
        // runs.
        Finish(outcome == LoginOutcome::Granted ? std::optional<size_t>(loginAccount) : std::nullopt,
               outcome == LoginOutcome::Failing, onResult);
    });
}

// With three test accounts, picks 0 to 2 sign in, while 3 or no pick counts as cancelled. The user
// is signed in before onResult runs, so the callback can already read the token.
void FacebookSdkStub::Finish(std::optional<size_t> picked, bool failed,
                             std::function<void(const FacebookLoginResult&)> onResult) {
    FacebookLoginResult result;
    if (failed) {
        result.error = loginError;
    } else if (picked && *picked < testAccounts.size()) {
        SetLoggedInUser(testAccounts[*picked].userId);
        result.loggedIn = true;
    } else {
        result.cancelled = true;
    }
    if (onResult) onResult(result);
}

void FacebookSdkStub::LogOut() {
    Record("LogOut");
    tokenUserId.clear();
    tokenString.clear();
    tokenPermissions.clear();
}

void FacebookSdkStub::GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> onResult) {
    Record("GraphGet");
    Post([this, query, onResult = std::move(onResult)] {
        FacebookGraphResult result;
        // For "/me?fields=id,email" the mark is 3, the path "/me" and the field list "id,email". A
        // query without a leading "fields=" gets just the id.
        const size_t mark = query.find('?');
        const std::string path = query.substr(0, mark);
        const std::string fieldsPrefix = "fields=";
        const std::string fieldList =
            mark == std::string::npos || query.compare(mark + 1, fieldsPrefix.size(), fieldsPrefix) != 0
                ? std::string("id")
                : query.substr(mark + 1 + fieldsPrefix.size());
        const FacebookTestAccount* account = nullptr;
        // Checked when the answer runs, so a logout between the call and the pump turns the reply
        // into an error.
        if (tokenUserId.empty()) {
            result.error = "An active access token must be used to query information about the current user.";
        } else {
            const std::string id = path == "/me" ? tokenUserId : path.substr(1);
            for (const FacebookTestAccount& candidate : testAccounts)
                if (path.size() > 1 && candidate.userId == id) account = &candidate;
            if (!account) result.error = "Unsupported get request.";
        }
        if (account) {
            nlohmann::json reply = nlohmann::json::object();
            std::stringstream fields(fieldList);
            // Unknown fields are left out of the reply without an error. The first name is the
            // text up to the first space, so "Avery Tester" gives "Avery".
            for (std::string field; std::getline(fields, field, ',');) {
                if (field == "id") reply["id"] = account->userId;
                else if (field == "name") reply["name"] = account->name;
                else if (field == "first_name") reply["first_name"] = account->name.substr(0, account->name.find(' '));
                else if (field == "email") reply["email"] = account->email;
            }
            result.rawResult = reply.dump();
        }
        if (onResult) onResult(result);
    });
}

void FacebookSdkStub::LogAppEvent(const std::string& name, float value, const AnalyticParams& params) {
    Record("LogAppEvent " + name);
    // Kept in full for later inspection, since the call record holds only the event's name.
    appEvents.push_back({name, value, params});
    StandInLog::Event("facebook", name, value, StandInLog::TypedParams(params));
}

void FacebookSdkStub::LogPurchase(float amount, const std::string& currency) {
    Record("LogPurchase " + FloatText(amount) + " " + currency);
}

} // namespace Root
