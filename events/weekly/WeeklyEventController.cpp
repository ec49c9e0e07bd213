/*
 * Decides whether a new week has begun and where the star tournament stands, and tells the
 * listeners through events. CheckTimeLeft starts two independent strands: the server's time goes
 * to OnTimeAnswer, which compares weeks and raises NEW_WEEK or OLD_WEEK, and the tournament
 * request ends in OnStarTourReply, which stores the state and claim flags. A tick of about one
 * second drives the countdowns between checks. Tournament scores are the star total less a stored
 * baseline, so whatever moves that baseline changes the score submitted next.
 */
#include "events/weekly/WeeklyEventController.h"

#include <nlohmann/json.hpp>

#include "core/driver/EventController.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Debug.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "events/weekly/WeekClock.h"
#include "events/weekly/WeeklyReceivers.h"
#include "services/IDataService.h"
#include "services/clock/TimeServerModule.h"
#include "services/config/ServicesConfig.h"
#include "services/hub/ServicesManager.h"
#include "services/leaderboard/ILeaderBoardService.h"
#include "services/login/ILoginService.h"
#include "services/web/ServiceRequest.h"

namespace Nalvo2 {
namespace {

DateTime DeviceNow() { return std::chrono::time_point_cast<Ticks>(engine::WallClock::UtcNow()); }

// A reply member of the expected type, else none.
template <class T>
std::optional<T> Member(const nlohmann::json& j, const char* name) {
    // A number outside the 32-bit range gives none, as does true where a number is expected or 1
    // where a bool is, so callers fall back to their defaults.
    const auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) return it->template get<bool>();
    } else if (it->is_number_integer()) {
        const auto v = it->template get<long long>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<T>(v);
    }
    return std::nullopt;
}

} // namespace

void WeeklyEventController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    if (!m_DataService) m_DataService = ServicesManager::DataNormal();
    if (!m_TimeServer) m_TimeServer = ServicesManager::TimeServer();
    if (!m_WebApiHost)
        if (ServicesManager* hub = ServicesManager::Instance()) m_WebApiHost = hub->Config().webApiHost;
    if (m_AppId.empty())
        if (ServicesManager* hub = ServicesManager::Instance()) m_AppId = hub->Config().NalvoAppId;
    if (m_DataService) {
        if (m_DataService->HasKey(LAST_TIME)) {
            m_LastTimePlay = ParseDateTime(m_DataService->GetString(LAST_TIME, ""));
            // An unreadable stamp keeps the stored week rather than wiping it.
            if (!m_LastTimePlay) {
                m_LastWeekStored = m_DataService->GetInt(WEEK_KEY, -1);
                engine::Debug::LogWarning("Week clock: the last check's time is unreadable; the stored week is kept");
            }
        }
        // The baseline is taken here only when none is stored, so a restart in mid-tournament
        // keeps the stars already counted.
        if (!m_DataService->HasKey(TOTAL_STAR_BEGIN_WEEK)) SaveCurrentScore();
        StarTourState = m_DataService->GetInt(STAR_TOUR_STATE, 1);
    }
    StartRoutine(FirstCheck());
    StartRoutine(Tick());
    m_IsFirstTime = false;
}

engine::Routine WeeklyEventController::FirstCheck() {
    co_await engine::WaitForSecondsRealtime(FIRST_CHECK_DELAY);
    CheckTimeLeft(true);
}

// Each wait starts when the last one is seen to end: ticks never come faster than one a
// second and a long stall gives one tick, not a burst.
engine::Routine WeeklyEventController::Tick() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(1.0);
        // Runs on below 0 without stopping; SubmitScore takes a negative number as time run out
        // and sends nothing.
        --m_TimeStarTour;
        Raise(GameEvent::ONE_SEC);
        // SaveLastTimePlay adds these seconds to the last checked time, and a new answer sets them
        // back to 0.
        ++m_TotalSecSinceCheckTime;
    }
}

void WeeklyEventController::Raise(GameEvent gameEvent, const Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

bool WeeklyEventController::IsLoggedIn() const {
    Root::ILoginService* login = m_Login ? m_Login : ServicesManager::Login();
    return login && login->IsLoggedIn();
}

std::string WeeklyEventController::Host() const { return m_WebApiHost.value_or(""); }

void WeeklyEventController::CheckTimeLeft(bool) {
    if (m_TimeServer) {
        // The answer may come after this component is gone; the reference is captured along and
        // tested before the member call.
        engine::Ref<engine::Component> self(this);
        m_TimeServer->RequestTimeNow([this, self](bool reached) {
            if (self) OnTimeAnswer(reached);
        });
    } else {
        OnTimeAnswer(false);
    }
    RequestStarTour();
}

// Compares the server's time with the last checked one and announces the result. The countdown
// goes out before NEW_WEEK or OLD_WEEK, the save follows the renewal done by listeners of
// NEW_WEEK, and the notice check comes last, when the missions are loaded.
void WeeklyEventController::OnTimeAnswer(bool reached) {
    // Without a time read from the server (no internet, or an error reply) the week stays.
    if (!reached || !m_TimeServer || !m_TimeServer->IsHaveTimeNow()) {
        // OLD_WEEK still loads the stored missions, so progress counts offline; only the icon is
        // hidden.
        Raise(GameEvent::OLD_WEEK);
        Raise(GameEvent::ACTIVE_EVENT, {WeeklyReceiver::PersonalEventTag(), false});
        return;
    }
    const DateTime now = m_TimeServer->GetTimeNow();
    const int seconds = WeekClock::SecondsToNextMonday(now);
    m_TotalSecSinceCheckTime = 0;
    const int week = WeekClock::WeekNumber(now);
    m_ClientWeek = week;
    // With neither a readable stamp nor a stored week, the week counts as new. Mondays are
    // compared rather than numbers, because week 5 of two different years has the same number; the
    // number decides only when the stamp could not be read.
    bool isNewWeek = true;
    if (m_LastTimePlay)
        isNewWeek = WeekClock::WeekMonday(*m_LastTimePlay) != WeekClock::WeekMonday(now);
    else if (m_LastWeekStored >= 0)
        isNewWeek = m_LastWeekStored != week;
    m_LastTimePlay = now;
    m_LastWeekStored = -1;
    if (m_DataService) {
        m_DataService->SetInt(WEEK_KEY, week);
        m_DataService->SetString(LAST_TIME, DateTimeText(now));
    }
    Raise(GameEvent::SET_TIME_LEFT_EVENT, {WeeklyReceiver::PersonalEventTag(), seconds});
    Raise(isNewWeek ? GameEvent::NEW_WEEK : GameEvent::OLD_WEEK);
    // The week's stamp and whatever the renewal wrote reach the file together.
    if (isNewWeek && m_DataService) m_DataService->Save();
    Raise(GameEvent::ACTIVE_EVENT, {WeeklyReceiver::PersonalEventTag(), true});
    Raise(GameEvent::CHECK_NOTI_EVENT);
}

void WeeklyEventController::RequestStarTour() {
    engine::WebForm form;
    form.AddField("eventId", "0");
    Root::ILoginService* login = m_Login ? m_Login : ServicesManager::Login();
    if (login && login->IsLoggedIn()) form.AddField("fbId", login->GetUserId());
    auto request = Root::ServiceRequest::Post(Root::ServiceRequest::Url(Host(), GET_EVENT_INFO_PATH), form);
    const bool started = Root::ServiceRequest::Run(engine::Ref<engine::Component>(this), request,
                                                   [this](engine::WebRequest& reply) {
                                                       const bool ok = reply.result == engine::WebRequestResult::Success;
                                                       OnStarTourReply(ok ? "" : reply.error, reply.text);
                                                   });
    // A request that could not start still goes through the reply handler, so the listeners get
    // their three events.
    if (!started) OnStarTourReply("not started", "");
}

// Takes the tournament reply into the stored state. A failure leaves the stored flags, state and
// remaining time as they were but still raises the three events, with an empty claim, the old
// remaining time and inactive.
void WeeklyEventController::OnStarTourReply(const std::string& error, const std::string& body) {
    bool isClaimed = m_DataService && m_DataService->GetBool(IS_CLAIM_STAR_TOUR, false);
    Params claim;
    bool active = false;
    // With exceptions switched off, text that is not JSON gives a discarded value, which fails
    // is_object and ends as an unreadable reply.
    const nlohmann::json info = error.empty() ? nlohmann::json::parse(body, nullptr, false) : nlohmann::json();
    const auto state = info.is_object() ? Member<int>(info, "state") : std::nullopt;
    if (!error.empty()) {
        engine::Debug::Log("Star tournament: request failed: " + error);
    } else if (!state) {
        engine::Debug::Log("Star tournament: unreadable reply of " + std::to_string(body.size()) + " bytes");
    } else {
        const int timeLeft = Member<int>(info, "timeLeft").value_or(0);
        const bool isFirst = Member<bool>(info, "isFirstStarTour").value_or(false);
        bool canClaim = false;
        // State 1 offers the claim unless it was already taken or the reply has isFirstStarTour
        // set; the event is active only for a logged-in player.
        if (*state == 1) {
            active = IsLoggedIn();
            canClaim = !(isClaimed || isFirst);
            if (m_DataService) m_DataService->SetBool(CLAIM_STAR_TOUR, canClaim);
        } else if (*state == 0) {
            // The stored state is still the previous one here, since it is written further down. A
            // step from 1 to 0 takes a new baseline; a later reply of 0 finds 0 stored and leaves
            // the baseline alone.
            if (m_DataService && m_DataService->GetInt(STAR_TOUR_STATE, 1) == 1) SaveCurrentScore();
            isClaimed = false;
            active = timeLeft > 0 || IsLoggedIn();
            if (m_DataService) m_DataService->SetBool(IS_CLAIM_STAR_TOUR, false);
        }
        if (m_DataService) {
            m_DataService->SetInt(DAY_START_STAR_TOUR, Member<int>(info, "dayStart").value_or(0));
            m_DataService->SetInt(STAR_TOUR_STATE, *state);
        }
        m_TimeStarTour = timeLeft;
        StarTourState = *state;
        claim = {canClaim, isClaimed};
    }
    Raise(GameEvent::CHECK_CLAIM_STAR_TOUR, claim);
    Raise(GameEvent::SET_TIME_LEFT_EVENT, {WeeklyReceiver::StarTournamentTag(), m_TimeStarTour});
    Raise(GameEvent::ACTIVE_EVENT, {WeeklyReceiver::StarTournamentTag(), active});
}

void WeeklyEventController::SaveCurrentScore() {
    const int total = GetTotalStarNow();
    if (m_DataService) m_DataService->SetInt(TOTAL_STAR_BEGIN_WEEK, total);
    engine::Debug::Log("Week clock: star baseline " + std::to_string(total));
}

void WeeklyEventController::SubmitScore(bool isFirstPush) {
    if (m_TimeStarTour < 0 || StarTourState > 0) return;
    const int begin = m_DataService ? m_DataService->GetInt(TOTAL_STAR_BEGIN_WEEK, 0) : 0;
    // With 100 stars at the baseline and 120 now, the score is 20.
    const int score = GetTotalStarNow() - begin;
    // A first push goes out even when the score is unchanged, and is not remembered in
    // m_LastScorePush; other calls skip a score equal to the last one they recorded.
    if (!isFirstPush) {
        if (score == m_LastScorePush) return;
        m_LastScorePush = score;
    }
    Root::ILeaderBoardService* board = m_LeaderBoard ? m_LeaderBoard : ServicesManager::LeaderBoard();
    if (board) board->SubmitPlayerScore(SCORE_WEEK_TABLE, m_StarWeekBoard, score, nullptr);
}

// Asks the server for the player's weekly score row and hands the score to the callback; the
// caller moves the baseline. Without a login the callback is not called; a failed start, request
// or reading calls it with false and 0.
void WeeklyEventController::ResetBeginWeekScore(std::function<void(bool, int)> callback) {
    Root::ILoginService* login = m_Login ? m_Login : ServicesManager::Login();
    if (!login || !login->IsLoggedIn()) return;
    const std::string userId = login->GetUserId();
    engine::WebForm form;
    form.AddField("fbId", userId);
    form.AddField("appId", m_AppId);
    form.AddField("boardId", m_StarWeekBoard);
    form.AddField("tableScoreName", SCORE_WEEK_TABLE);
    auto request = Root::ServiceRequest::Post(Root::ServiceRequest::Url(Host(), GET_SCORE_PATH), form);
    const bool started = Root::ServiceRequest::Run(
        engine::Ref<engine::Component>(this), request, [callback, userId](engine::WebRequest& reply) {
            if (reply.result != engine::WebRequestResult::Success) {
                engine::Debug::LogError("Week clock: weekly score request failed: " + reply.error);
                callback(false, 0);
                return;
            }
            const nlohmann::json row = nlohmann::json::parse(reply.text, nullptr, false);
            const auto id = row.is_object() ? row.find("fb_id") : row.end();
            const auto score = row.is_object() ? Member<int>(row, "score") : std::nullopt;
            // The object test stands first: for any other value id is end() and must not be read.
            if (!row.is_object() || id == row.end() || !id->is_string() || !score) {
                engine::Debug::Log("Week clock: no weekly score row in a reply of " + std::to_string(reply.text.size()) +
                                   " bytes");
                callback(false, 0);
            } else if (id->get<std::string>() != userId) {
                engine::Debug::Log("Week clock: the weekly score row is another player's");
                callback(false, 0);
            } else {
                callback(true, *score);
            }
        });
    if (!started) callback(false, 0);
}

void WeeklyEventController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::CLICK_TAB_LEVEL:
        if (m_DataService) Raise(GameEvent::CHECK_NOTI_EVENT);
        break;
    case GameEvent::CLICK_MENU:
        if (IsLoggedIn()) SubmitScore(false);
        CheckTimeLeft(false);
        break;
    case GameEvent::SYNC_LEADER_BOARD: {
        CheckTimeLeft(false);
        const int begin = m_DataService ? m_DataService->GetInt(TOTAL_STAR_BEGIN_WEEK, 0) : 0;
        SubmitScore(true);
        engine::Ref<engine::Component> self(this);
        ResetBeginWeekScore([this, self, begin](bool, int score) {
            if (!self) return;
            // A row of 30 with a baseline of 100 stores 70, so a total of 120 then submits 50, the
            // 20 new stars on top of the 30. A failure passes a score of 0, which writes begin
            // back unchanged.
            if (m_DataService) m_DataService->SetInt(TOTAL_STAR_BEGIN_WEEK, begin - score);
            engine::Debug::Log("Week clock: star baseline reset to " + std::to_string(begin - score));
            SubmitScore(true);
        });
        break;
    }
    case GameEvent::RESET_BEGIN_WEEK_STAR:
        if (const auto total = TryParam<int>(param, 0); total && m_DataService)
            m_DataService->SetInt(TOTAL_STAR_BEGIN_WEEK, *total);
        break;
    default: break;
    }
}

// Only puts the stamp in the store; a check at 10:00:00 with 90 ticks since is stored as 10:01:30.
// With no checked time held, the device's clock is used.
void WeeklyEventController::SaveLastTimePlay() {
    if (!m_DataService) return;
    // The stored check is what it was plus the seconds ticked since; the held time stays as it
    // was checked, so pauses never add the same seconds twice.
    const DateTime at = m_LastTimePlay ? *m_LastTimePlay + std::chrono::seconds(m_TotalSecSinceCheckTime) : DeviceNow();
    m_DataService->SetString(LAST_TIME, DateTimeText(at));
}

void WeeklyEventController::OnApplicationPause(bool paused) {
    if (paused) {
        if (!m_DataService) return;
        // Listeners put their mission values in the store first, so that one Save writes them
        // together with the stamp.
        Raise(GameEvent::SAVE_MISSION_EVENT);
        SaveLastTimePlay();
        m_DataService->Save();
    } else if (!m_IsFirstTime) {
        // The week may have turned while the app was paused, so the time is asked for again.
        CheckTimeLeft(false);
    }
}

} // namespace Nalvo2
