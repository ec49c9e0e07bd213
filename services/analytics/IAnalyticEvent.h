#pragma once
// One analytics or attribution service. The hub hands every event and user property to each
// sink of its list; sinks whose SDK is not ready keep what they get until PushCachedEvents.
#include <string>

#include "services/AnalyticParams.h"

namespace Root {

// A queued event, with its own copy of the parameters as they were when it was pushed.
struct AnalyticEventData {
    std::string eventName;
    float value = 1;
    AnalyticParams param;
};

class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
    virtual void Init() = 0;
    virtual void PushCachedEvents() = 0;
    virtual void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// The sink of editor runs, test builds and cheat mode: nothing leaves the device.
class AnalyticEventMock final : public IAnalyticEvent {
public:
    void Init() override {}
    void PushCachedEvents() override {}
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

} // namespace Root
