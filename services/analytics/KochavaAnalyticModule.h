#pragma once
// Kochava attribution: the SDK starts with the running platform's app id when the sink is made,
// and hears no events.
#include <string>

#include "services/analytics/IAnalyticEvent.h"
#include "services/sdk/AttributionSdks.h"

namespace Root {

class KochavaAnalyticModule final : public IAnalyticEvent {
public:
    KochavaAnalyticModule(const std::string& androidID, const std::string& iosID, IKochavaSdk& sdk);

    void Init() override {}
    void PushCachedEvents() override {}
    void PushEvent(const std::string&, float, const AnalyticParams&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

} // namespace Root
