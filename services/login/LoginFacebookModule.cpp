/*
 * Joins a Facebook account with a player name registered at the game's web API. The usual path is
 * Login to get the account id, IsHaveServerName to look for a name under that id, then SubmitName
 * if there is none. Being logged in takes both an open SDK session and a non-empty name, so a
 * successful Login may not be enough by itself. A name or country is saved only after the server
 * has supplied or accepted it, and the constructor reads the name back for the next run.
 */
#include "services/login/LoginFacebookModule.h"

#include "engine/log/Debug.h"
#include "services/LogSafe.h"
#include "services/RecordJson.h"
#include "services/login/CountrySubmit.h"
#include "services/JsonFields.h"
#include "services/ServiceText.h"
#include "services/web/ServiceRequest.h"

namespace Root {

void from_json(const nlohmann::json& j, UserInfo& data) {
    RequireObject(j, "UserInfo");
    ReadField(j, "fb_id", data.fb_id);
    ReadField(j, "name", data.name);
}

LoginFacebookModule::LoginFacebookModule(std::string appId, engine::Ref<engine::Component> routiner, IDataService& data,
                                         const IJsonService& json, IFacebookSdk& sdk, std::string host)
    : m_Routiner(std::move(routiner)), m_Data(data), m_Json(json), m_Sdk(sdk), m_AppId(std::move(appId)),
      domainUrl(std::move(host)) {
    // Only the name is restored. The account id is not saved; GetUserId takes it from the SDK when
    // first asked.
    m_LoginUserName = TrimText(m_Data.GetString(LoggedInSaveKey, ""));
}

// The nickname and old-nick arguments play no part here. The saved name and country are emptied
// before anything else, so a login that then fails leaves neither in the store.
void LoginFacebookModule::Login(const std::string&, Callback callback, bool) {
    m_LoginUserFbId.clear();
    m_Data.SetString(LoggedInSaveKey, "");
    m_Data.SetString(CountrySaveKey, "");
    if (!m_Sdk.IsInitialized()) {
        if (callback) callback(false);
        return;
    }
    // A session that is already open is reused without showing a prompt.
    if (m_Sdk.IsLoggedIn()) {
        m_LoginUserFbId = m_Sdk.AccessTokenUserId();
        if (callback) callback(true);
        return;
    }
    m_Sdk.LogInWithReadPermissions(FBLogin::readPermissions, alive.Guard([this, callback](bool loggedIn) {
        if (loggedIn) m_LoginUserFbId = m_Sdk.AccessTokenUserId();
        if (callback) callback(loggedIn);
    }));
}

void LoginFacebookModule::IsHaveServerName(Callback callback) {
    engine::WebForm form;
    // Sends the id field as it stands, so Login or GetUserId must have filled it first; the same
    // holds for SubmitName and SubmitCountry.
    form.AddField("fbId", m_LoginUserFbId);
    auto request = ServiceRequest::Post(ServiceRequest::Url(domainUrl, CHECK_HAS_NAME_PATH), form);
    ServiceRequest::Run(m_Routiner, request, [this, callback](engine::WebRequest& reply) {
        if (!reply.error.empty()) {
            engine::Debug::LogError("check_facebook: " + reply.error);
            if (callback) callback(false);
            return;
        }
        // A bare \"false\" is the ordinary answer for an account with no name, so it returns
        // before the parser and is not logged as unreadable.
        if (reply.text == "false") {
            if (callback) callback(false);
            return;
        }
        std::optional<UserInfo> info = m_Json.FromJson<UserInfo>(reply.text);
        if (!info) {
            // The reply names the account: only its size is logged.
            engine::Debug::Log("check_facebook: unreadable reply of " + std::to_string(reply.text.size()) + " bytes");
            if (callback) callback(false);
            return;
        }
        const std::string name = TrimText(info->name);
        // A name made up of blanks is treated as no name, which keeps IsLoggedIn from resting on
        // one.
        if (name.empty()) {
            if (callback) callback(false);
            return;
        }
        m_LoginUserName = name;
        m_Data.SetString(LoggedInSaveKey, name);
        if (callback) callback(true);
    });
}

// Fills the id on demand, for a session that was open before this object was made. An id already
// held is returned without asking the SDK again.
std::string LoginFacebookModule::GetUserId() {
    if (m_Sdk.IsInitialized() && m_Sdk.IsLoggedIn() && m_LoginUserFbId.empty())
        m_LoginUserFbId = m_Sdk.AccessTokenUserId();
    return m_LoginUserFbId;
}

bool LoginFacebookModule::IsLoggedIn() const {
    return m_Sdk.IsInitialized() && m_Sdk.IsLoggedIn() && !m_LoginUserName.empty();
}

void LoginFacebookModule::SubmitName(const std::string& inputName, Callback callback) {
    const std::string name = TrimText(inputName);
    // A blank name is refused here and no request is sent.
    if (name.empty()) {
        if (callback) callback(false);
        return;
    }
    m_LoginUserName = name;
    engine::WebForm form;
    form.AddField("fbId", m_LoginUserFbId);
    form.AddField("name", name);
    form.AddField("appId", m_AppId);
    auto request = ServiceRequest::Post(ServiceRequest::Url(domainUrl, SUBMIT_NAME_PATH), form);
    ServiceRequest::Run(m_Routiner, request, [this, name, callback](engine::WebRequest& reply) {
        if (!reply.error.empty()) {
            engine::Debug::LogError("submit_name: " + reply.error);
            if (callback) callback(false);
            return;
        }
        engine::Debug::Log("submit_name response: " + ReplyForLog(reply.responseCode, reply.text));
        // The comparison is exact: a reply of \"True\", or one with a trailing line break, counts
        // as a refusal.
        if (reply.text != "true") {
            if (callback) callback(false);
            return;
        }
        // Saved only at this point, so a name the server turned down is not read back by the next
        // run's constructor.
        m_Data.SetString(LoggedInSaveKey, name);
        if (callback) callback(true);
    });
}

void LoginFacebookModule::SubmitCountry(const std::string& countryCode) {
    SubmitCountryRequest(m_Routiner, domainUrl, m_LoginUserFbId, countryCode, m_Data, CountrySaveKey);
}

std::string LoginFacebookModule::GetCountry() const { return m_Data.GetString(CountrySaveKey, ""); }

// Local data is cleared even if the SDK is not initialized; its session is ended only when there
// is one. Emptying the name is enough by itself to make IsLoggedIn false.
void LoginFacebookModule::LogOut() {
    m_LoginUserName.clear();
    m_Data.SetString(LoggedInSaveKey, "");
    m_Data.SetString(CountrySaveKey, "");
    if (m_Sdk.IsInitialized() && m_Sdk.IsLoggedIn()) m_Sdk.LogOut();
}

} // namespace Root
