#pragma once
// The server clock: one snapshot of the game web API's time per request, one request shared by
// every caller that asks while it runs, and the device clock when no server time is held.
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
    virtual void RequestTimeNow(Callback callback) = 0;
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

    // A UTC instant as the local wall clock reads it.
    static Nalvo2::DateTime ToLocal(Nalvo2::DateTime utc);

    const std::string REQUEST_URL;

private:
    void OnReply(const std::string& error, const std::string& body);

    engine::Ref<engine::Component> m_Routiner;
    const IJsonService& m_Json;
    bool m_IsHaveServerResult = false;
    bool m_IsRequesting = false;
    Nalvo2::DateTime m_NowToLocal{};
    Nalvo2::DateTime m_Now{};
    std::vector<Callback> m_ListCallback;
};

} // namespace Root
