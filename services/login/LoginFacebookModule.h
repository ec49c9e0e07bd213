#pragma once
// The Facebook login: signs in through the Facebook SDK, asks the game web API for the
// account's leaderboard name, registers a name and the player's country there, and keeps the
// name and country in the secure store.
#include "services/login/CountrySubmit.h"
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/AliveToken.h"
#include "services/IDataService.h"
#include "services/login/ILoginService.h"
#include "services/sdk/FacebookSdk.h"

namespace Root {

// The web API's reply to the name check.
struct UserInfo {
    std::string fb_id;
    std::string name;
};
void from_json(const nlohmann::json& j, UserInfo& data);

struct FBLogin {
    static inline const std::vector<std::string> readPermissions{"public_profile", "email"};
    static inline const std::vector<std::string> publishPermissions{"publish_actions"};
};

class LoginFacebookModule final : public ILoginService {
public:
    static constexpr const char* CHECK_HAS_NAME_PATH = "/score/check_facebook";
    static constexpr const char* SUBMIT_NAME_PATH = "/score/submit_name";
    static constexpr const char* SUBMIT_COUNTRY_PATH = COUNTRY_SUBMIT_PATH;
    static constexpr const char* LoggedInSaveKey = "LoggedInFB";
    static constexpr const char* CountrySaveKey = "CountryFB";

    LoginFacebookModule(std::string appId, engine::Ref<engine::Component> routiner, IDataService& data,
                        const IJsonService& json, IFacebookSdk& sdk, std::string domainUrl);

    void Login(const std::string& inputName, Callback callback, bool isOldNick) override;
    void IsHaveServerName(Callback callback) override;
    std::string GetUserId() override;
    bool IsLoggedIn() const override;
    std::string GetUserName() const override { return m_LoginUserName; }
    void SubmitName(const std::string& name, Callback callback) override;
    void SubmitCountry(const std::string& countryCode) override;
    bool IsSubmitCountry() const override { return !GetCountry().empty(); }
    std::string GetCountry() const override;
    void LogOut() override;

private:
    std::string m_LoginUserFbId;
    std::string m_LoginUserName;
    engine::Ref<engine::Component> m_Routiner;
    IDataService& m_Data;
    const IJsonService& m_Json;
    IFacebookSdk& m_Sdk;
    std::string m_AppId;
    std::string domainUrl;
    AliveToken alive;
};

} // namespace Root
