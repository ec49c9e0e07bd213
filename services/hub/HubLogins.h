#pragma once
// The hub's login binding: the Facebook and nickname logins, whichever the player is signed in
// with bound as the login service, with the leaderboard and best scores that go with it
// (stand-ins until someone signs in); the sign-ins from the cloud copy and the country submit.
#include <functional>
#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/AliveToken.h"

namespace Root {
class IDataService;
class IJsonService;
class ILeaderBoardService;
class ILoginService;
class IScoreService;
class IUserLocation;
class LoginFacebookModule;
class LoginGuestModule;
struct ServicesConfig;
} // namespace Root

namespace Nalvo2 {

class HubLogins {
public:
    using Callback = std::function<void(bool)>;

    // What the logins are made with; the hub keeps all of it for its own lifetime.
    struct Needs {
        engine::Ref<engine::Component> runner; // the web requests' routines run here
        const Root::ServicesConfig& config;
        const Root::IJsonService& json;
        Root::IDataService& secure;
        Root::IUserLocation& location;
    };

    // LOG_IN_DONE goes through `raise`.
    explicit HubLogins(std::function<void(GameEvent)> raise);
    ~HubLogins();

    // The two logins, with the leaderboard and scores stand-ins.
    void Build(const Needs& needs);
    bool IsBuilt() const { return m_LoginFacebook && m_LoginGuest; }
    // Stand-ins for the login, the leaderboard and the scores (cheat mode), kept in `secure`.
    void UseMocks(Root::IDataService& secure);

    // The login the player is already signed in with, bound; LOG_IN_DONE when there is one.
    void CheckLoggedIn();
    void LoginFacebook(Callback callback);
    void LoginGuest(const std::string& nickname, Callback callback);
    void LoginFaceBookFromCloud(Callback callback);
    void LoginGuestFromCloud(const std::string& guestID);
    // The country of `location` submitted for the bound login, once it is known.
    void CheckSubmitCountry(Root::IUserLocation& location);
    bool IsLoggedIn() const;
    bool IsLoggedInGuest() const;
    bool IsLoggedInFaceBook() const;

    Root::ILoginService* Login() const { return m_Login.get(); }
    Root::ILeaderBoardService* LeaderBoard() const { return m_LeaderBoard.get(); }
    Root::IScoreService* Score() const { return m_Score.get(); }
    // The modules gone, before the stores they were given.
    void Clear();

private:
    // The leaderboard of the bound login, and its scores.
    void BindLeaderBoard();

    std::function<void(GameEvent)> m_Raise;
    std::unique_ptr<Needs> m_Needs;
    std::shared_ptr<Root::LoginFacebookModule> m_LoginFacebook;
    std::shared_ptr<Root::LoginGuestModule> m_LoginGuest;
    std::shared_ptr<Root::ILoginService> m_Login;
    std::shared_ptr<Root::ILeaderBoardService> m_LeaderBoard;
    std::shared_ptr<Root::IScoreService> m_Score;
    Root::AliveToken alive;
};

} // namespace Nalvo2
