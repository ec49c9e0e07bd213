#pragma once
// Remote configuration behind the key-value interface. A read answers with the first usable
// of: the value fetched in this run, the local copy saved from the last successful fetch
// (plain store, "Remote" + key), the default configured for the key and platform, the
// caller's default. So the game behaves offline as with an empty server configuration.
#include <map>
#include <string>
#include <vector>

#include "services/AliveToken.h"
#include "services/IDataService.h"
#include "services/IRemoteConfigSdk.h"
#include "services/RemoteConfigData.h"

namespace Root {

class ISetUpSdkService;

class FirebaseRemoteConfigModule : public IDataService {
public:
    static constexpr const char* PREFIX = "Remote";

    // The SDK set-up service is accepted and not consulted: the hub starts the fetch once the
    // set-up reports ready.
    FirebaseRemoteConfigModule(const IJsonService& json, ISetUpSdkService* setUpFirebase, IDataService& localData,
                               bool isTest, const std::vector<RemoteConfigData>& configs, IRemoteConfigSdk& sdk);
    ~FirebaseRemoteConfigModule() override;

    // Writes go to the local copy only.
    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int GetInt(const std::string& key, int defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void Save() override;
    bool HasKey(const std::string& key) const override;

    // Starts one fetch; its end is handled on the main thread (the next pump of the main-thread
    // queue). Nothing is raised: readers see new values at their next read.
    void UpdateConfigValue();

    std::string GetRemoteValue(const std::string& key) const;
    std::string GetConfigValue(const std::string& key) const;
    std::string GetLocalValue(const std::string& key) const;

protected:
    const IJsonService& JsonService() const override { return m_JsonService; }

private:
    void OnFetchEnded();
    std::vector<std::string> Sources(const std::string& key) const;

    const IJsonService& m_JsonService;
    IDataService& m_LocalData;
    bool m_IsTest;
    IRemoteConfigSdk& m_Sdk;
    std::map<std::string, RemoteConfigData> m_DictData;
    std::map<std::string, std::string> m_DictValue;
    // Lets a fetch that ends after this module is gone do nothing.
    AliveToken alive;
};

} // namespace Root
