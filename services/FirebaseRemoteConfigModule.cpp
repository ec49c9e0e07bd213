/*
 * Answers configuration reads by gathering text from three sources and taking the first that fits
 * the wanted type. UpdateConfigValue starts a fetch whose end is posted to the main-thread queue;
 * OnFetchEnded then activates the values, fills m_DictValue and copies the configured keys to the
 * local store. Reads use the same maps without a lock, so they belong on the main thread too. The
 * local store, the SDK and the JSON service are held by reference and must outlive the module.
 */
#include "services/FirebaseRemoteConfigModule.h"

#include <ctime>

#include "engine/async/MainThreadQueue.h"
#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "services/ValueText.h"

namespace Root {
namespace {

std::string TimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// A source that the parser rejects is passed over rather than ending the search, so a malformed
// fetched value still lets the local copy or the configured default answer.
template <class T, class Parse>
T FirstParsed(const std::vector<std::string>& sources, Parse parse, T defaultValue) {
    for (const std::string& source : sources)
        if (auto value = parse(source)) return *value;
    return defaultValue;
}

} // namespace

FirebaseRemoteConfigModule::FirebaseRemoteConfigModule(const IJsonService& json, ISetUpSdkService*,
                                                       IDataService& localData, bool isTest,
                                                       const std::vector<RemoteConfigData>& configs,
                                                       IRemoteConfigSdk& sdk)
    : m_JsonService(json), m_LocalData(localData), m_IsTest(isTest), m_Sdk(sdk) {
    // When two entries share a keyName, the later one wins.
    for (const RemoteConfigData& config : configs) m_DictData.insert_or_assign(config.keyName, config);
}

FirebaseRemoteConfigModule::~FirebaseRemoteConfigModule() = default;

std::string FirebaseRemoteConfigModule::GetRemoteValue(const std::string& key) const {
    std::string name = key;
    if (const auto config = m_DictData.find(key); config != m_DictData.end()) {
        // In test mode a configured key answers with its test value even if that is empty, and the
        // fetched values are not consulted.
        if (m_IsTest) return config->second.testValue;
        const std::string& remoteName =
            engine::Platform::IsAndroid() ? config->second.remoteKeyAndroid : config->second.remoteKeyIOS;
        // A configured key may go by another name on the server for each platform; with no such
        // name, the key itself is looked up.
        if (!remoteName.empty()) name = remoteName;
    }
    const auto fetched = m_DictValue.find(name);
    return fetched == m_DictValue.end() ? std::string() : fetched->second;
}

std::string FirebaseRemoteConfigModule::GetConfigValue(const std::string& key) const {
    const auto config = m_DictData.find(key);
    if (config == m_DictData.end()) return {};
    if (m_IsTest) return config->second.testValue;
    return engine::Platform::IsAndroid() ? config->second.defaultValueAndroid : config->second.defaultValueIOS;
}

std::string FirebaseRemoteConfigModule::GetLocalValue(const std::string& key) const {
    return m_LocalData.GetString(PREFIX + key, "");
}

// The order here is the precedence of every typed read. In test mode the first and last entries of
// a configured key are both its test value, so the local copy counts only when that value is
// unusable.
std::vector<std::string> FirebaseRemoteConfigModule::Sources(const std::string& key) const {
    return {GetRemoteValue(key), GetLocalValue(key), GetConfigValue(key)};
}

// Typed values are stored as text because the getters parse text from all sources alike. A usable
// fetched value still takes precedence over what is written here.
void FirebaseRemoteConfigModule::SetInt(const std::string& key, int value) { SetString(key, IntText(value)); }
void FirebaseRemoteConfigModule::SetBool(const std::string& key, bool value) { SetString(key, BoolWord(value)); }
void FirebaseRemoteConfigModule::SetFloat(const std::string& key, float value) { SetString(key, FloatText(value)); }
void FirebaseRemoteConfigModule::SetString(const std::string& key, const std::string& value) {
    m_LocalData.SetString(PREFIX + key, value);
}

int FirebaseRemoteConfigModule::GetInt(const std::string& key, int defaultValue) const {
    return FirstParsed(Sources(key), ParseInt, defaultValue);
}

bool FirebaseRemoteConfigModule::GetBool(const std::string& key, bool defaultValue) const {
    return FirstParsed(Sources(key), ParseBoolWord, defaultValue);
}

float FirebaseRemoteConfigModule::GetFloat(const std::string& key, float defaultValue) const {
    return FirstParsed(Sources(key), ParseFloat, defaultValue);
}

std::string FirebaseRemoteConfigModule::GetString(const std::string& key, const std::string& defaultValue) const {
    // The loop variable is a non-const reference into a temporary vector that lives as long as the
    // loop, so the chosen string can be moved out. An empty string counts as no value.
    for (std::string& source : Sources(key))
        if (!source.empty()) return std::move(source);
    return defaultValue;
}

void FirebaseRemoteConfigModule::Save() { m_LocalData.Save(); }

bool FirebaseRemoteConfigModule::HasKey(const std::string& key) const {
    return m_LocalData.HasKey(PREFIX + key) || m_DictData.contains(key) || m_DictValue.contains(key);
}

void FirebaseRemoteConfigModule::UpdateConfigValue() {
    // The SDK may end the fetch on a thread of its own; the guarded handler runs on the main one.
    m_Sdk.FetchAsync(std::chrono::seconds(0), [ended = alive.Guard([this] { OnFetchEnded(); })] {
        engine::MainThreadQueue::Shared().Post(ended);
    });
}

void FirebaseRemoteConfigModule::OnFetchEnded() {
    const RemoteConfigInfo info = m_Sdk.Info();
    switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending:
        engine::Debug::Log("Latest Fetch call still pending.");
        // Returning before Activate leaves the fetched values and local copies as they were.
        return;
    case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
            engine::Debug::Log("Fetch throttled until " + TimeText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == FetchFailureReason::Error)
            engine::Debug::Log("Fetch failed for unknown reason");
        return;
    case LastFetchStatus::Success:
        break;
    }
    // Must precede Keys and GetValue, which answer from the activated parameters.
    m_Sdk.Activate();
    engine::Debug::Log("Remote data loaded and ready (last fetch time " + TimeText(info.fetchTime) + ").");
    for (const std::string& name : m_Sdk.Keys()) m_DictValue.insert_or_assign(name, m_Sdk.GetValue(name));
    for (const auto& [key, config] : m_DictData) {
        const std::string remote = GetRemoteValue(key);
        // Saved under the configured key, not the server's name, since GetLocalValue looks there.
        // An empty value leaves the earlier copy in place.
        if (!remote.empty()) m_LocalData.SetString(PREFIX + key, remote);
    }
    m_LocalData.Save();
}

} // namespace Root
