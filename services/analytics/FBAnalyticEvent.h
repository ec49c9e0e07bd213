#pragma once
// Facebook app events. Events pushed before the SDK is initialised wait in memory for the run.
#include <vector>

#include "services/analytics/IAnalyticEvent.h"
#include "services/sdk/FacebookSdk.h"

namespace Root {

class FBAnalyticEvent final : public IAnalyticEvent {
public:
    explicit FBAnalyticEvent(IFacebookSdk& sdk) : m_Sdk(sdk) {}

    void Init() override {}
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}

    size_t CachedCount() const { return m_ListCachedEvents.size(); }

private:
    IFacebookSdk& m_Sdk;
    std::vector<AnalyticEventData> m_ListCachedEvents;
};

} // namespace Root
