#pragma once
// The hub's analytics: the sinks every pushed event goes to, in order. In the editor, with the
// settings' no-analytics switch or in cheat mode they are stand-ins that keep nothing.
#include <memory>
#include <string>
#include <vector>

#include "services/AnalyticParams.h"

namespace Root {
class IAnalyticEvent;
class IDataService;
class ISetUpSdkService;
struct ServicesConfig;
} // namespace Root

namespace Nalvo2 {

class HubAnalytics {
public:
    HubAnalytics();
    ~HubAnalytics();

    // The sinks for this platform and these settings, each started.
    void Build(const Root::ServicesConfig& config, const std::shared_ptr<Root::ISetUpSdkService>& setUpFirebase,
               Root::IDataService& plain);
    // Stand-ins in place of every sink.
    void UseMocks();

    void PushEvent(const std::string& eventName, float value, const Root::AnalyticParams& param = {});
    void PushCachedEvents();
    void SetUserProperty(const std::string& name, const std::string& property);

    Root::IAnalyticEvent* Facebook() const { return m_FacebookAnalytic.get(); }
    Root::IAnalyticEvent* Firebase() const { return m_FirebaseAnalytic.get(); }
    const std::vector<std::shared_ptr<Root::IAnalyticEvent>>& List() const { return m_ListAnalytics; }
    // Every sink gone, before the stores and SDKs they were given.
    void Clear();

private:
    std::vector<std::shared_ptr<Root::IAnalyticEvent>> m_ListAnalytics;
    std::shared_ptr<Root::IAnalyticEvent> m_FacebookAnalytic;
    std::shared_ptr<Root::IAnalyticEvent> m_FirebaseAnalytic;
};

} // namespace Nalvo2
