/*
 * Binds one of two logins, Facebook or guest, as m_Login and builds the leaderboard and scores on
 * top of it. Build comes first; then CheckLoggedIn picks up an existing sign-in, or a login call
 * sets m_Login, rebinds through BindLeaderBoard and connects the leaderboard. The cloud variants
 * rebind only under further conditions and also submit the country.
 */
#include "services/hub/HubLogins.h"

#include "core/systems/Systems.h"
#include "online/systems/OnlineSystems.h"
#include "services/config/ServicesConfig.h"
#include "services/leaderboard/FaceBookLeaderBoardModule.h"
#include "services/leaderboard/ScoreModule.h"
#include "services/location/UserLocationIP.h"
#include "services/login/LoginFacebookModule.h"
#include "services/login/LoginGuestModule.h"
#include "services/sdk/SdkStubs.h"

namespace Nalvo2 {

HubLogins::HubLogins(std::function<void(GameEvent)> raise) : m_Raise(std::move(raise)) {}

HubLogins::~HubLogins() { Clear(); }

// The modules go before the handles they were given, so nothing they hold outlives its source.
void HubLogins::Clear() {
    // Dependents go first: the scores were given the leaderboard, and the leaderboard the login.
    // With the login modules gone IsBuilt is false, so CheckLoggedIn and LoginGuestFromCloud then
    // do nothing.
    m_Score.reset();
    m_LeaderBoard.reset();
    m_Login.reset();
    m_LoginFacebook.reset();
    m_LoginGuest.reset();
}

void HubLogins::Build(const Needs& needs) {
    // Needs has reference members and cannot be assigned, so the holder is replaced whole. The
    // copy still refers to the caller's objects, which must outlive its use here.
    m_Needs = std::make_unique<Needs>(needs);
    const Root::ServicesConfig& config = needs.config;
    m_LoginFacebook = std::make_shared<Root::LoginFacebookModule>(config.NalvoAppId, needs.runner, needs.secure,
                                                                  needs.json, Root::SdkStubs::Facebook(),
                                                                  config.webApiHost);
    m_LoginGuest =
        std::make_shared<Root::LoginGuestModule>(config.NalvoAppId, needs.runner, needs.secure, config.webApiHost);
    m_LeaderBoard = std::make_shared<Root::LeaderBoardMock>();
    m_Score = std::make_shared<Root::ScoreModule>(needs.secure, m_LeaderBoard);
}

void HubLogins::UseMocks(Root::IDataService& secure) {
    m_Login = std::make_shared<Root::LoginMock>();
    m_LeaderBoard = std::make_shared<Root::LeaderBoardMock>();
    m_Score = std::make_shared<Root::ScoreModule>(secure, m_LeaderBoard);
}

// Needs Build to have run and m_Login to be set already, because the leaderboard takes its current
// value. The scores are remade too, since the old ones were given the previous leaderboard.
void HubLogins::BindLeaderBoard() {
    const Needs& n = *m_Needs;
    m_LeaderBoard = std::make_shared<Root::FaceBookLeaderBoardModule>(n.runner, n.config.NalvoAppId,
                                                                      n.config.SecretKey, n.json, n.secure, m_Login);
    m_Score = std::make_shared<Root::ScoreModule>(n.secure, m_LeaderBoard);
}

void HubLogins::CheckLoggedIn() {
    if (!IsBuilt()) return;
    // Facebook wins when both logins are signed in.
    if (m_LoginFacebook->IsLoggedIn()) {
        m_Login = m_LoginFacebook;
    } else if (m_LoginGuest->IsLoggedIn()) {
        m_Login = m_LoginGuest;
    } else {
        return;
    }
    // Bound before the event is raised, so that listeners find the matching login and leaderboard.
    BindLeaderBoard();
    m_Raise(GameEvent::LOG_IN_DONE);
}

void HubLogins::LoginFacebook(Callback callback) {
    if (!m_LoginFacebook) {
        if (callback) callback(false);
        return;
    }
    m_Login = m_LoginFacebook;
    // Bound before the sign-in is known to succeed; IsLoggedIn asks the login itself, so being
    // bound does not count as signed in.
    BindLeaderBoard();
    m_Login->Login("", std::move(callback), false);
    m_LeaderBoard->ConnectService(nullptr);
}

void HubLogins::LoginGuest(const std::string& nickname, Callback callback) {
    if (!m_LoginGuest) {
        if (callback) callback(false);
        return;
    }
    m_Login = m_LoginGuest;
    BindLeaderBoard();
    m_Login->Login(nickname, std::move(callback), m_Needs->config.IsLoginOldNick);
    m_LeaderBoard->ConnectService(nullptr);
}

// Two answers in turn decide the result: a failed login gives false; a login without a server name
// gives true and leaves the binding as it was; one with a name gives true after rebinding.
void HubLogins::LoginFaceBookFromCloud(Callback callback) {
    if (!m_LoginFacebook) {
        if (callback) callback(false);
        return;
    }
    // With a server name the Facebook login takes over; the caller hears true either way.
    auto onServerName = alive.Guard([this, callback](bool hasName) {
        if (hasName) {
            // A guest left signed in would keep IsLoggedInGuest true beside the Facebook login.
            if (m_LoginGuest->IsLoggedIn()) {
                m_LoginGuest->LogOut();
                if (Systems::LeaderBoard) Systems::LeaderBoard->ClearData();
            }
            m_Login = m_LoginFacebook;
            BindLeaderBoard();
            m_LeaderBoard->ConnectService(nullptr);
            CheckSubmitCountry(m_Needs->location);
        }
        if (callback) callback(true);
    });
    auto onLogin = alive.Guard([this, callback, onServerName](bool loggedIn) {
        if (!loggedIn) {
            if (callback) callback(false);
            return;
        }
        m_LoginFacebook->IsHaveServerName(onServerName);
    });
    m_LoginFacebook->Login("", onLogin, false);
}

void HubLogins::LoginGuestFromCloud(const std::string& guestID) {
    // An existing Facebook sign-in takes precedence over a guest id from the cloud.
    if (!IsBuilt() || m_LoginFacebook->IsLoggedIn()) return;
    m_Login = m_LoginGuest;
    BindLeaderBoard();
    m_LoginGuest->Login(guestID, nullptr, true);
    m_LeaderBoard->ConnectService(nullptr);
    CheckSubmitCountry(m_Needs->location);
}

void HubLogins::CheckSubmitCountry(Root::IUserLocation& location) {
    // The location is captured by reference and must outlive the request. m_Login is read when the
    // answer arrives, so the country goes to the login bound by then, unless that one has already
    // submitted it.
    location.RequestInfo(alive.Guard([this, &location](bool found) {
        if (!found || !m_Login) return;
        if (!m_Login->IsSubmitCountry()) m_Login->SubmitCountry(location.GetCountryCode());
    }));
}

bool HubLogins::IsLoggedIn() const { return m_Login && m_Login->IsLoggedIn(); }
bool HubLogins::IsLoggedInGuest() const { return m_LoginGuest && m_LoginGuest->IsLoggedIn(); }
bool HubLogins::IsLoggedInFaceBook() const { return m_LoginFacebook && m_LoginFacebook->IsLoggedIn(); }

} // namespace Nalvo2
