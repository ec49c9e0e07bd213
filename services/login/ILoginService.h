#pragma once
// A way for the player to sign in: Facebook, a nickname, or the cheat-mode mock. Every callback
// is called only when one is given.
#include <functional>
#include <string>

namespace Root {

class ILoginService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~ILoginService() = default;
    virtual void Login(const std::string& inputName, Callback callback, bool isOldNick) = 0;
    virtual void IsHaveServerName(Callback callback) = 0;
    virtual std::string GetUserId() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual void SubmitName(const std::string& name, Callback callback) = 0;
    virtual void SubmitCountry(const std::string& countryCode) = 0;
    virtual bool IsSubmitCountry() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual void LogOut() = 0;
};

// Cheat mode's login: always signed in as "Cheater", nothing sent anywhere.
class LoginMock final : public ILoginService {
public:
    void Login(const std::string&, Callback callback, bool) override {
        if (callback) callback(true);
    }
    void IsHaveServerName(Callback callback) override {
        if (callback) callback(false);
    }
    std::string GetUserId() override { return "Cheater"; }
    bool IsLoggedIn() const override { return true; }
    std::string GetUserName() const override { return "Cheater"; }
    void SubmitName(const std::string&, Callback callback) override {
        if (callback) callback(true);
    }
    void SubmitCountry(const std::string&) override {}
    bool IsSubmitCountry() const override { return true; }
    std::string GetCountry() const override { return {}; }
    void LogOut() override {}
};

} // namespace Root
