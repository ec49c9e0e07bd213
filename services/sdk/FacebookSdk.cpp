#include "services/sdk/FacebookSdk.h"

#include <memory>

#include "services/ValueText.h"

namespace Root {

void FacebookSdkStub::Reset() {
    AccountChooser kept = std::move(chooser);
    *this = FacebookSdkStub{};
    chooser = std::move(kept);
    ResetRecord();
}

void FacebookSdkStub::SetAccountChooser(AccountChooser newChooser) { chooser = std::move(newChooser); }

void FacebookSdkStub::SetLoggedInUser(std::string userId) {
    tokenUserId = std::move(userId);
    tokenPermissions = loginPermissions;
}

void FacebookSdkStub::Init(std::function<void()> onInitComplete) {
    Record("Init");
    Post([this, onInitComplete = std::move(onInitComplete)] {
        if (initSucceeds) isInitialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void FacebookSdkStub::LogInWithReadPermissions(const std::vector<std::string>&,
                                               std::function<void(const FacebookLoginResult&)> onResult) {
    Record("LogInWithReadPermissions");
    if (chooser) {
        // The player may click twice, or the panel may go with its scene: one answer counts.
        auto answered = std::make_shared<bool>(false);
        chooser(testAccounts, [this, answered, onResult](std::optional<size_t> picked) {
            if (*answered) return;
            *answered = true;
            Post([this, picked, onResult] { Finish(picked, false, onResult); });
        });
        return;
    }
    const LoginOutcome outcome = loginOutcome;
    Post([this, outcome, onResult = std::move(onResult)] {
        Finish(outcome == LoginOutcome::Granted ? std::optional<size_t>(loginAccount) : std::nullopt,
               outcome == LoginOutcome::Failing, onResult);
    });
}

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
    tokenPermissions.clear();
}

void FacebookSdkStub::LogAppEvent(const std::string& name, float value, const AnalyticParams& params) {
    Record("LogAppEvent " + name);
    appEvents.push_back({name, value, params});
}

void FacebookSdkStub::LogPurchase(float amount, const std::string& currency) {
    Record("LogPurchase " + FloatText(amount) + " " + currency);
}

} // namespace Root
