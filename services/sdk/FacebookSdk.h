#pragma once
// What the game uses of the Facebook SDK: start-up, app activation, the login with its access
// token, and app events. The stand-in answers like the SDK (later, on the main thread) with
// outcomes a test sets beforehand.
#include <functional>
#include <string>
#include <vector>

#include "services/AnalyticParams.h"
#include "services/sdk/SdkStub.h"

namespace Root {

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
    // Opens the login prompt; `onResult` runs later with whether a user is now logged in.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(bool)> onResult) = 0;
    virtual void LogOut() = 0;
    virtual void LogAppEvent(const std::string& name, float value, const AnalyticParams& params) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

class FacebookSdkStub final : public IFacebookSdk, public SdkStub {
public:
    struct AppEvent {
        std::string name;
        float value = 0;
        AnalyticParams params;
    };

    // Outcomes of the next calls.
    bool initSucceeds = true;
    bool loginSucceeds = true;
    std::string loginUserId = "10000000000001";
    std::vector<std::string> loginPermissions{"public_profile", "email"};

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
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(bool)> onResult) override;
    void LogOut() override;
    void LogAppEvent(const std::string& name, float value, const AnalyticParams& params) override;
    void LogPurchase(float amount, const std::string& currency) override;

private:
    bool isInitialized = false;
    std::string tokenUserId;
    std::vector<std::string> tokenPermissions;
};

} // namespace Root
