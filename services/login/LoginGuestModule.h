#pragma once
// The nickname login: the nickname is the player's id and name; the game web API registers it
// and the secure store remembers it, so a stored nickname is signed in from the start.
#include "services/login/CountrySubmit.h"
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/IDataService.h"
#include "services/login/ILoginService.h"

namespace Root {

class LoginGuestModule final : public ILoginService {
public:
    static constexpr const char* SUBMIT_NICK_NAME_PATH = "/score/submit_nick_name";
    static constexpr const char* SUBMIT_COUNTRY_PATH = COUNTRY_SUBMIT_PATH;
    static constexpr const char* LoggedInSaveKey = "LoggedNickName";
    static constexpr const char* CountrySaveKey = "CountryGuest";

    LoginGuestModule(std::string appId, engine::Ref<engine::Component> routiner, IDataService& data,
                     std::string domainUrl);

    void Login(const std::string& inputName, Callback callback, bool isOldNick) override;
    void IsHaveServerName(Callback callback) override;
    std::string GetUserId() override { return m_LoginUserId; }
    bool IsLoggedIn() const override { return m_IsLoggedIn; }
    std::string GetUserName() const override { return m_LoginUserId; }
    void SubmitName(const std::string& name, Callback callback) override;
    void SubmitCountry(const std::string& countryCode) override;
    bool IsSubmitCountry() const override { return !GetCountry().empty(); }
    std::string GetCountry() const override;
    void LogOut() override;

private:
    engine::Ref<engine::Component> m_Routiner;
    IDataService& m_Data;
    std::string m_LoginUserId;
    bool m_IsLoggedIn = false;
    std::string m_AppId;
    std::string domainUrl;
};

} // namespace Root
