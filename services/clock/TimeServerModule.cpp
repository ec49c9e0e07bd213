/*
 * Asks the web API for the time and hands out either that snapshot or the device clock.
 * RequestTimeNow queues the caller and starts a request unless one is running; OnReply turns the
 * body into a date, and AnswerAll then calls everyone who waited. The snapshot does not advance by
 * itself: it stays at the instant the server named until the next request.
 */
#include "services/clock/TimeServerModule.h"

#include <charconv>

#include "engine/clock/WallClock.h"
#include "engine/device/Reachability.h"
#include "engine/log/Debug.h"
#include "services/LogSafe.h"
#include "services/web/ServiceRequest.h"

namespace Root {
namespace {

Nalvo2::DateTime DeviceNow() { return std::chrono::time_point_cast<Nalvo2::Ticks>(engine::WallClock::UtcNow()); }

// The server's answer is seconds since 1970; beyond the end of the year 9999 it would overflow
// the 100-nanosecond date-time, so it is refused like any other unreadable answer.
constexpr long long MAX_UNIX_SECONDS = 253402300799;

} // namespace

TimeServerModule::TimeServerModule(engine::Ref<engine::Component> routiner, const IJsonService& json,
                                   const std::string& webApiHost)
    : REQUEST_URL(ServiceRequest::Url(webApiHost, REQUEST_PATH)), m_Routiner(std::move(routiner)), m_Json(json) {}

Nalvo2::DateTime TimeServerModule::ToLocal(Nalvo2::DateTime utc) {
    // The offset is looked up for this very instant, not for the present moment.
    return utc + engine::WallClock::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc));
}

void TimeServerModule::RequestTimeNow(Callback callback) {
    // Queued before the check below, so a caller who comes during a request is answered by that
    // request's reply.
    m_ListCallback.push_back(std::move(callback));
    if (m_IsRequesting) return;
    // Drops the old snapshot: from here the getters fall back to the device clock until a new
    // reply is read.
    m_IsHaveServerResult = false;
    if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable) {
        AnswerAll(false);
        return;
    }
    m_IsRequesting = true;
    auto request = ServiceRequest::Get(REQUEST_URL);
    const bool running = ServiceRequest::Run(m_Routiner, request,
                                             [this](engine::WebRequest& reply) { OnReply(reply.error, reply.text, reply.responseCode); });
    if (!running) {
        // Nothing can wait for a reply: answer as without internet.
        m_IsRequesting = false;
        AnswerAll(false);
    }
}

void TimeServerModule::AnswerAll(bool reached) {
    std::vector<Callback> waiting;
    // Callbacks run from a local list, because a push_back from inside one of them could
    // invalidate the iterators of the loop.
    waiting.swap(m_ListCallback);
    for (const Callback& cb : waiting)
        if (cb) cb(reached);
}

void TimeServerModule::OnReply(const std::string& error, const std::string& body, long status) {
    if (!error.empty()) {
        engine::Debug::Log("Error get time server: " + error);
    } else {
        engine::Debug::Log("TimeServer: " + ReplyForLog(status, body));
        long long unixSeconds = 0;
        // The whole body must be one decimal number: "1700000000" is read, while a trailing line
        // break or a leading blank leaves `end` short or sets `problem`, and the answer is
        // refused.
        const auto [end, problem] = std::from_chars(body.data(), body.data() + body.size(), unixSeconds);
        if (body.empty()) {
            engine::Debug::Log("error json");
        } else if (problem != std::errc() || end != body.data() + body.size() || unixSeconds < 0 ||
                   unixSeconds > MAX_UNIX_SECONDS) {
            engine::Debug::Log("error to long");
        } else {
            m_Now = Nalvo2::DateTime(std::chrono::seconds(unixSeconds));
            m_NowToLocal = ToLocal(m_Now);
            engine::Debug::Log("Time Server now:" + Nalvo2::DateTimeText(m_Now));
            engine::Debug::Log("Time Server to Local now:" + Nalvo2::DateTimeText(m_NowToLocal));
            m_IsHaveServerResult = true;
        }
    }
    // Cleared before the callbacks run; otherwise a callback asking again would only be queued,
    // with no reply left to answer it.
    m_IsRequesting = false;
    AnswerAll(true);
}

Nalvo2::DateTime TimeServerModule::GetTimeNowToLocal() const {
    return m_IsHaveServerResult ? m_NowToLocal : ToLocal(DeviceNow());
}

Nalvo2::DateTime TimeServerModule::GetTimeNow() const { return m_IsHaveServerResult ? m_Now : DeviceNow(); }

} // namespace Root
