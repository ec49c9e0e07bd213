#pragma once
// What the game uses of the Facebook SDK: start-up, app activation, the login with its access
// token, and app events. The stand-in answers like the SDK (later, on the main thread) with
// outcomes a test sets beforehand, or, on the desktop, with the test account the player picks.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/AnalyticParams.h"
#include "services/sdk/SdkStub.h"

namespace Root {

// How a login prompt ended.
struct FacebookLoginResult {
    bool loggedIn = false;
    bool cancelled = false; // the player closed the prompt
    std::string error;      // why it failed, when it did
};

// A graph query's outcome: the reply's JSON text, or why there is none.
struct FacebookGraphResult {
    std::string error;
    std::string rawResult;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    // `onInitComplete` runs once, later, whether or not the start-up worked.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The user id of the current access token; empty when nobody is logged in.
    virtual std::string AccessTokenUserId() const = 0;
    virtual std::vector<std::string> AccessTokenPermissions() const = 0;
    // The current access token's text, which the identity service exchanges for an account;
    // empty when nobody is logged in. Secret: never logged.
    virtual std::string AccessTokenString() const = 0;
    // Opens the login prompt; `onResult` runs later with how it ended.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> onResult) = 0;
    virtual void LogOut() = 0;
    // A graph GET of a path with its query ("/me?fields=id,email") for the logged-in user;
    // `onResult` runs later.
    virtual void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> onResult) = 0;
    virtual void LogAppEvent(const std::string& name, float value, const AnalyticParams& params) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

// A Facebook test user the stand-in can sign in as.
struct FacebookTestAccount {
    std::string userId;
    std::string name;
    std::string email;
};

class FacebookSdkStub final : public IFacebookSdk, public SdkStub {
public:
    struct AppEvent {
        std::string name;
        float value = 0;
        AnalyticParams params;
    };
    enum class LoginOutcome { Granted, Cancelled, Failing };
    // Asks the player which test account to sign in as; `answer` is called once, with the index
    // of the account picked or none when the player cancels.
    using AccountChooser =
        std::function<void(const std::vector<FacebookTestAccount>& accounts, std::function<void(std::optional<size_t>)> answer)>;

    // Outcomes of the next calls. Without a chooser, a prompt ends as `loginOutcome` says, a
    // granted one signing in `testAccounts[loginAccount]`.
    bool initSucceeds = true;
    LoginOutcome loginOutcome = LoginOutcome::Granted;
    std::vector<FacebookTestAccount> testAccounts{
        {"10000000000001", "Avery Tester", "avery.tester@example.com"},
        {"10000000000002", "Blake Tester", "blake.tester@example.com"},
        {"10000000000003", "Casey Tester", "casey.tester@example.com"}};
    size_t loginAccount = 0;
    std::string loginError = "The Facebook login could not be completed";
    std::vector<std::string> loginPermissions{"public_profile", "email"};

    // The desktop's prompt; none for scripted outcomes. Kept across Reset.
    void SetAccountChooser(AccountChooser chooser);

    // As if the SDK had been started elsewhere, or a user had signed in in an earlier run.
    void SetInitialized(bool initialized) { isInitialized = initialized; }
    void SetLoggedInUser(std::string userId);

    std::vector<AppEvent> appEvents;

    void Reset();

    bool IsInitialized() const override { return isInitialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override { Record("ActivateApp"); }
    bool IsLoggedIn() const override { return !tokenUserId.empty(); }
    std::string AccessTokenUserId() const override { return tokenUserId; }
    std::vector<std::string> AccessTokenPermissions() const override { return tokenPermissions; }
    // A token the identity stand-in accepts for this user, new at each sign-in.
    std::string AccessTokenString() const override { return tokenString; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> onResult) override;
    void LogOut() override;
    // Answers "/me" or "/<user id>" of a test account with the fields asked for (id, name,
    // first_name, email), as the graph would; anything else is an error.
    void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> onResult) override;
    void LogAppEvent(const std::string& name, float value, const AnalyticParams& params) override;
    void LogPurchase(float amount, const std::string& currency) override;

private:
    // The prompt's end, posted: signs the picked account in (none: cancelled).
    void Finish(std::optional<size_t> picked, bool failed, std::function<void(const FacebookLoginResult&)> onResult);

    bool isInitialized = false;
    std::string tokenUserId;
    std::string tokenString;
    std::vector<std::string> tokenPermissions;
    AccountChooser chooser;
};

} // namespace Root
