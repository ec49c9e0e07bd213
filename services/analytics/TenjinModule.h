#pragma once
// Tenjin attribution: connects once per install, until the deferred deep link has told whether
// the install came from an ad ("HaveAd") and, for the audience campaigns, the gender.
#include "services/AliveToken.h"
#include "services/IDataService.h"
#include "services/analytics/IAnalyticEvent.h"
#include "services/config/AnalyticsConfig.h"
#include "services/sdk/AttributionSdks.h"

namespace Root {

class TenjinModule final : public IAnalyticEvent {
public:
    static constexpr const char* HAVE_AD_KEY = "HaveAd";
    static constexpr const char* GENDER_KEY = "Gender";
    static constexpr const char* HAVE_AD_DEEPLINK = "havead://yes";

    TenjinModule(const TenjinConfig& config, IDataService& dataService, ITenjinSdk& sdk);

    void Init() override;
    void PushCachedEvents() override {}
    void PushEvent(const std::string&, float, const AnalyticParams&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

    bool IsInitialized() const;
    bool IsHaveAd() const;
    bool IsHaveGender() const { return m_IsHaveGender; }
    int GetGender() const { return m_Gender; }

private:
    void DeferredDeeplinkCallback(const ITenjinSdk::DeepLinkData& data);

    ITenjinSdk& m_Instance;
    TenjinConfig m_Config;
    IDataService& m_DataService;
    bool m_IsHaveGender = false;
    bool m_IsHaveAd = false;
    bool m_IsInitialized = false;
    int m_Gender = 0;
    AliveToken alive;
};

} // namespace Root
