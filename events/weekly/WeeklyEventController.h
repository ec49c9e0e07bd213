#pragma once
// The week clock under the scene root: the game-wide one-second tick (ONE_SEC every real
// second, never caught up), the week check against the server clock (NEW_WEEK or OLD_WEEK, the
// personal event's time left and activity), the weekly star score on the "score_week" table, and
// the star tournament's state from the game web API.
//
// Weeks are UTC Monday-to-Sunday weeks told apart by the date of their Monday, so week 10 of
// a later year is a new week. The last check is stored as ISO 8601 UTC text, never moved by
// pauses; an unreadable one falls back to the stored week number. Only a time read from the
// server changes the week: after an error reply the stored week stays. A new week's stamp is
// stored and saved together with the renewal the NEW_WEEK listeners write, in one save.
#include <functional>
#include <optional>
#include <string>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Routine.h"
#include "services/records/DateTime.h"

namespace Root {
class IDataService;
class ITimeServer;
class ILoginService;
class ILeaderBoardService;
} // namespace Root

namespace Nalvo2 {

class WeeklyEventController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr const char* LAST_TIME = "Weekly_Last_Time";
    static constexpr const char* TOTAL_STAR_BEGIN_WEEK = "Begin_Week_Star";
    static constexpr const char* SCORE_WEEK_TABLE = "score_week";
    static constexpr const char* WEEK_KEY = "ThisWeek";
    static constexpr const char* STAR_TOUR_STATE = "STAR_TOUR_STATE";
    static constexpr const char* DAY_START_STAR_TOUR = "Day_Start_Star_Tour";
    static constexpr const char* CLAIM_STAR_TOUR = "Claim_Star_Tour";
    static constexpr const char* IS_CLAIM_STAR_TOUR = "Is_Claim_Star_Tour";
    static constexpr const char* GET_SCORE_PATH = "/score/get_score";
    static constexpr const char* GET_EVENT_INFO_PATH = "/score/get_star_tour_info";
    static constexpr double FIRST_CHECK_DELAY = 2.0;

    // Scene references; the services the hub serves when left unset.
    Root::IDataService* m_DataService = nullptr;
    Root::ITimeServer* m_TimeServer = nullptr;
    Root::ILoginService* m_Login = nullptr;
    Root::ILeaderBoardService* m_LeaderBoard = nullptr;
    std::optional<std::string> m_WebApiHost; // the services settings' host when unset
    std::string m_AppId;
    std::string m_StarWeekBoard = "starWeek";
    // The stars of every Level-mode level.
    std::function<int()> m_TotalStars;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void OnApplicationPause(bool paused) override;

    void CheckTimeLeft(bool isFirstCheck);
    void SubmitScore(bool isFirstPush);
    int GetTotalStarNow() const { return m_TotalStars ? m_TotalStars() : 0; }
    void SaveCurrentScore();
    void SaveLastTimePlay();

    int StarTourState = 1; // 0 or less: the tournament runs
    int TimeStarTour() const { return m_TimeStarTour; }
    int ClientWeek() const { return m_ClientWeek; }

private:
    engine::Routine Tick();
    engine::Routine FirstCheck();
    void OnTimeAnswer(bool reached);
    void RequestStarTour();
    void OnStarTourReply(const std::string& error, const std::string& body);
    void ResetBeginWeekScore(std::function<void(bool, int)> callback);
    bool IsLoggedIn() const;
    std::string Host() const;
    void Raise(GameEvent gameEvent, const Params& param = {});

    EventController* m_EventController = nullptr;
    OptionalDateTime m_LastTimePlay;
    int m_LastWeekStored = -1; // the stored week number when the stored time is unreadable
    int m_TotalSecSinceCheckTime = 0;
    int m_ClientWeek = 0;
    int m_LastScorePush = 0;
    int m_TimeStarTour = -1;
    bool m_IsFirstTime = true;
};

} // namespace Nalvo2
