#include "services/sdk/FacebookSdk.h"

#include "services/ValueText.h"

namespace Root {

void FacebookSdkStub::Reset() {
    *this = FacebookSdkStub{};
    ResetRecord();
}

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

void FacebookSdkStub::LogInWithReadPermissions(const std::vector<std::string>&, std::function<void(bool)> onResult) {
    Record("LogInWithReadPermissions");
    Post([this, onResult = std::move(onResult)] {
        if (loginSucceeds) SetLoggedInUser(loginUserId);
        if (onResult) onResult(loginSucceeds);
    });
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
