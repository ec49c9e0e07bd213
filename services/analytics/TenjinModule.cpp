/*
 * Finds out whether the install came from an ad and which gender its campaign stands for. The
 * constructor takes over answers kept in the data service, Init asks Tenjin for the deferred deep
 * link when no ad answer was kept, and the callback sets the flags and saves what it learned. Each
 * entry of the link data is optional.
 */
#include "services/analytics/TenjinModule.h"

#include "engine/device/Platform.h"
#include "engine/log/Debug.h"

namespace Root {
namespace {

// Null for a missing key; otherwise a pointer into `data`, valid only as long as `data` is.
const std::string* Find(const ITenjinSdk::DeepLinkData& data, const char* key) {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second;
}

void LogEntry(const ITenjinSdk::DeepLinkData& data, const char* key, const char* label) {
    if (const std::string* value = Find(data, key))
        engine::Debug::Log(std::string("===> DeferredDeeplinkCallback ---> ") + label + ": " + *value);
}

} // namespace

TenjinModule::TenjinModule(const TenjinConfig& config, IDataService& dataService, ITenjinSdk& sdk)
    : m_Instance(sdk), m_Config(config), m_DataService(dataService) {
    if (m_DataService.HasKey(HAVE_AD_KEY)) {
        // With a stored ad answer Init returns at once, so the SDK is neither created here nor
        // connected later.
        m_IsInitialized = true;
        m_IsHaveAd = m_DataService.GetBool(HAVE_AD_KEY, false);
        return;
    }
    m_Instance.GetInstance(m_Config.ApiKey);
    if (m_DataService.HasKey(GENDER_KEY)) {
        m_IsHaveGender = true;
        m_Gender = m_DataService.GetInt(GENDER_KEY, 0);
    }
}

void TenjinModule::Init() {
    if (m_IsInitialized) return;
    m_Instance.Connect();
    m_Instance.GetDeferredDeeplink(
        alive.Guard([this](const ITenjinSdk::DeepLinkData& data) { DeferredDeeplinkCallback(data); }));
}

void TenjinModule::DeferredDeeplinkCallback(const ITenjinSdk::DeepLinkData& data) {
    LogEntry(data, "clicked_tenjin_link", "clicked_tenjin_link");
    LogEntry(data, "is_first_session", "is_first_session");
    LogEntry(data, "ad_network", "adNetwork");
    LogEntry(data, "campaign_id", "campaignId");
    // The advertising id identifies the device and its owner: it is never logged, not even masked.
    LogEntry(data, "deferred_deeplink_url", "deferredDeeplink");

    const std::string* clickedText = Find(data, "clicked_tenjin_link");
    const std::string* firstText = Find(data, "is_first_session");
    const bool clicked = clickedText && *clickedText == "true";
    const bool first = firstText && *firstText == "true";
    const std::string* deepLinkText = Find(data, "deferred_deeplink_url");
    const std::string deepLink = deepLinkText ? *deepLinkText : std::string();

    // Only the exact link counts, and the ad flag depends on neither the click, the first session
    // nor the campaign.
    if (deepLink == HAVE_AD_DEEPLINK) {
        m_IsHaveAd = true;
        m_DataService.SetBool(HAVE_AD_KEY, true);
    }
    const std::string* campaign = Find(data, "campaign_id");
    if (clicked && first && campaign && !deepLink.empty()) {
        // -1 means the campaign is neither of the two configured ones: nothing is saved and an
        // earlier gender stays. A campaign equal to m_Config.Female gives 1.
        int gender = -1;
        if (*campaign == m_Config.Male)
            gender = 0;
        else if (*campaign == m_Config.Female)
            gender = 1;
        if (gender >= 0) {
            m_Gender = gender;
            m_IsHaveGender = true;
            m_DataService.SetInt(GENDER_KEY, gender);
        }
    }
    // Set after every answer, even one without entries, but in memory only.
    m_IsInitialized = true;
}

bool TenjinModule::IsInitialized() const { return engine::Platform::IsEditor() || m_IsInitialized; }

bool TenjinModule::IsHaveAd() const { return engine::Platform::IsAndroid() || m_IsHaveAd; }

} // namespace Root
