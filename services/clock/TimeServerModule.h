#pragma once
// The server clock: one snapshot of the game web API's time per request, one request shared by
// every caller that asks while it runs, and the device clock when no server time is held.
//
// The rule every reader of server time must keep: RequestTimeNow's callback says only whether
// the server was reached (true also after an error reply or an unreadable body). Whether the
// getters hold the server's time is IsHaveTimeNow(), which is false from the moment a request
// starts until a reply has been read as a time; check it before trusting a date for anything a
// player could gain by setting the device clock.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/IJsonService.h"
#include "services/records/DateTime.h"

namespace Root {

class ITimeServer {
public:
    using Callback = std::function<void(bool)>;

    virtual ~ITimeServer() = default;
    // The callback's flag says whether the server was reached, not whether a time came back.
    // Without internet every waiting caller hears false at once and nothing is sent.
    virtual void RequestTimeNow(Callback callback) = 0;
    // True only while a time read from the server's reply is held.
    virtual bool IsHaveTimeNow() const = 0;
    // The device's local wall-clock reading of the server instant.
    virtual Nalvo2::DateTime GetTimeNowToLocal() const = 0;
    virtual Nalvo2::DateTime GetTimeNow() const = 0;
};

class TimeServerModule final : public ITimeServer {
public:
    static constexpr const char* REQUEST_PATH = "/helper/get_time_utc";

    TimeServerModule(engine::Ref<engine::Component> routiner, const IJsonService& json, const std::string& webApiHost);

    void RequestTimeNow(Callback callback) override;
    bool IsHaveTimeNow() const override { return m_IsHaveServerResult; }
    Nalvo2::DateTime GetTimeNowToLocal() const override;
    Nalvo2::DateTime GetTimeNow() const override;

    // A UTC instant as the device's wall clock reads it in its zone.
    static Nalvo2::DateTime ToLocal(Nalvo2::DateTime utc);

    const std::string REQUEST_URL;

private:
    void OnReply(const std::string& error, const std::string& body, long status);
    // Empties the queue first: a callback may ask again.
    void AnswerAll(bool reached);

    engine::Ref<engine::Component> m_Routiner;
    const IJsonService& m_Json;
    bool m_IsHaveServerResult = false;
    bool m_IsRequesting = false;
    Nalvo2::DateTime m_NowToLocal{};
    Nalvo2::DateTime m_Now{};
    std::vector<Callback> m_ListCallback;
};

} // namespace Root
