#pragma once
// Firebase analytics. Events and user properties wait in memory until the Firebase start-up
// reports ready; event names reach Firebase with blanks and '-' as '_', and parameters typed
// by their boxed value (integers, reals, texts; anything else is dropped).
#include <map>
#include <memory>
#include <vector>

#include "services/analytics/IAnalyticEvent.h"
#include "services/sdk/FirebaseSdk.h"
#include "services/setup/ISetUpSdkService.h"

namespace Root {

class FirebaseAnalyticModule final : public IAnalyticEvent {
public:
    FirebaseAnalyticModule(std::shared_ptr<ISetUpSdkService> firebaseSdk, IFirebaseSdk& sdk)
        : m_FirebaseSDK(std::move(firebaseSdk)), m_Sdk(sdk) {}

    void Init() override {}
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    static std::string EventNameFor(const std::string& eventName);
    // The SDK's parameters: the value first, then each supported entry in order.
    static std::vector<FirebaseParameter> ParametersFor(float value, const AnalyticParams& param);

    size_t CachedCount() const { return m_ListCachedEvents.size(); }

private:
    bool IsReady() const { return m_FirebaseSDK && m_FirebaseSDK->IsReady(); }

    std::shared_ptr<ISetUpSdkService> m_FirebaseSDK;
    IFirebaseSdk& m_Sdk;
    std::vector<AnalyticEventData> m_ListCachedEvents;
    std::map<std::string, std::string> m_CacheSetProperty;
};

} // namespace Root
