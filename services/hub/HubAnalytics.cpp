#include "services/hub/HubAnalytics.h"

#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "services/analytics/FBAnalyticEvent.h"
#include "services/analytics/IAnalyticEvent.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/analytics/KochavaAnalyticModule.h"
#include "services/analytics/TenjinModule.h"
#include "services/config/ServicesConfig.h"
#include "services/sdk/SdkStubs.h"

namespace Nalvo2 {

HubAnalytics::HubAnalytics() = default;
HubAnalytics::~HubAnalytics() = default;

// Appends without emptying the list, so a second Build needs a Clear before it, or events would go
// to two sets of sinks.
void HubAnalytics::Build(const Root::ServicesConfig& config,
                         const std::shared_ptr<Root::ISetUpSdkService>& setUpFirebase, Root::IDataService& plain) {
    if (engine::Platform::IsEditor() || config.IsTestNoAnalytic) {
        m_FacebookAnalytic = std::make_shared<Root::AnalyticEventMock>();
        m_FirebaseAnalytic = std::make_shared<Root::AnalyticEventMock>();
    } else {
        m_FacebookAnalytic = std::make_shared<Root::FBAnalyticEvent>(Root::SdkStubs::Facebook());
        m_FirebaseAnalytic = std::make_shared<Root::FirebaseAnalyticModule>(setUpFirebase, Root::SdkStubs::Firebase());
        m_ListAnalytics.push_back(m_FacebookAnalytic);
        m_ListAnalytics.push_back(m_FirebaseAnalytic);
        m_ListAnalytics.push_back(std::make_shared<Root::KochavaAnalyticModule>(
            config.kochavaConfig.androidID, config.kochavaConfig.iosID, Root::SdkStubs::Kochava()));
        m_ListAnalytics.push_back(
            std::make_shared<Root::TenjinModule>(config.tenjinConfig, plain, Root::SdkStubs::Tenjin()));
    }
    for (const auto& sink : m_ListAnalytics) sink->Init();
}

void HubAnalytics::UseMocks() {
    // Drops the sinks an earlier Build added, so events stop reaching them.
    m_ListAnalytics = {};
    m_FacebookAnalytic = std::make_shared<Root::AnalyticEventMock>();
    m_FirebaseAnalytic = std::make_shared<Root::AnalyticEventMock>();
}

void HubAnalytics::PushEvent(const std::string& eventName, float value, const Root::AnalyticParams& param) {
    engine::Debug::Log("push event " + eventName);
    for (const auto& sink : m_ListAnalytics) sink->PushEvent(eventName, value, param);
}

void HubAnalytics::PushCachedEvents() {
    for (const auto& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void HubAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
    for (const auto& sink : m_ListAnalytics) sink->SetUserProperty(name, property);
}

void HubAnalytics::Clear() {
    // The list and the named pointers share ownership of two sinks, so both have to let go.
    m_ListAnalytics.clear();
    m_FacebookAnalytic.reset();
    m_FirebaseAnalytic.reset();
}

} // namespace Nalvo2
