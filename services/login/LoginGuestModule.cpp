/*
 * Signs a player in by nickname, which also serves as the user id in requests. Login either takes
 * a known nickname at once or hands a new one to SubmitName, which waits for the server to accept
 * it. On both paths the flag, the id and the saved nickname are set together, and the constructor
 * uses the saved one to restore the login on the next run.
 */
#include "services/login/LoginGuestModule.h"

#include "engine/log/Debug.h"
#include "services/LogSafe.h"
#include "services/login/CountrySubmit.h"
#include "services/ServiceText.h"
#include "services/web/ServiceRequest.h"

namespace Root {

LoginGuestModule::LoginGuestModule(std::string appId, engine::Ref<engine::Component> routiner, IDataService& data,
                                   std::string host)
    : m_Routiner(std::move(routiner)), m_Data(data), m_AppId(std::move(appId)), domainUrl(std::move(host)) {
    m_LoginUserId = m_Data.GetString(LoggedInSaveKey, "");
    // A saved nickname is all it takes to start signed in; the server is not asked.
    m_IsLoggedIn = !m_LoginUserId.empty();
}

void LoginGuestModule::Login(const std::string& inputName, Callback callback, bool isOldNick) {
    // Cleared before the name is checked, so a blank or refused nickname leaves no earlier login
    // in the store.
    m_Data.SetString(LoggedInSaveKey, "");
    m_Data.SetString(CountrySaveKey, "");
    const std::string name = TrimText(inputName);
    if (name.empty()) {
        if (callback) callback(false);
        return;
    }
    // An old nickname is taken without a request, so the callback runs before Login returns.
    if (isOldNick) {
        m_IsLoggedIn = true;
        m_LoginUserId = name;
        m_Data.SetString(LoggedInSaveKey, name);
        if (callback) callback(true);
        return;
    }
    SubmitName(name, std::move(callback));
}

// A guest has no account to look up, so the answer is false and comes at once.
void LoginGuestModule::IsHaveServerName(Callback callback) {
    if (callback) callback(false);
}

// Sends the name untrimmed; Login trims it beforehand, and a direct caller has to do the same.
void LoginGuestModule::SubmitName(const std::string& name, Callback callback) {
    // Dropped until the server replies \"true\", so an error or a refusal leaves the player signed
    // out even if they were signed in before.
    m_IsLoggedIn = false;
    engine::WebForm form;
    form.AddField("fbId", name);
    form.AddField("appId", m_AppId);
    auto request = ServiceRequest::Post(ServiceRequest::Url(domainUrl, SUBMIT_NICK_NAME_PATH), form);
    // The module lives as long as the hub that runs the routine, so `this` is safe in the reply.
    ServiceRequest::Run(m_Routiner, request, [this, name, callback](engine::WebRequest& reply) {
        if (!reply.error.empty()) {
            engine::Debug::LogError("submit_nick_name: " + reply.error);
            if (callback) callback(false);
            return;
        }
        engine::Debug::Log("response: " + ReplyForLog(reply.responseCode, reply.text));
        if (reply.text != "true") {
            if (callback) callback(false);
            return;
        }
        m_IsLoggedIn = true;
        m_LoginUserId = name;
        m_Data.SetString(LoggedInSaveKey, name);
        if (callback) callback(true);
    });
}

void LoginGuestModule::SubmitCountry(const std::string& countryCode) {
    SubmitCountryRequest(m_Routiner, domainUrl, m_LoginUserId, countryCode, m_Data, CountrySaveKey);
}

std::string LoginGuestModule::GetCountry() const { return m_Data.GetString(CountrySaveKey, ""); }

// Emptying the saved nickname keeps the constructor from signing the player in again next time.
void LoginGuestModule::LogOut() {
    m_IsLoggedIn = false;
    m_Data.SetString(CountrySaveKey, "");
    m_Data.SetString(LoggedInSaveKey, "");
}

} // namespace Root
