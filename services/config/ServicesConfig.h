#pragma once
// The services settings: every switch, id and host the services hub and its modules read.
// The record is the asset "Config/ServicesConfig"; the values that must not be in the
// repository (the score signing key, SDK and API keys) come from the local settings file.
// A record made by its constructor configures nothing: no hosts, no ids, so nothing is sent.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/RemoteConfigData.h"
#include "services/config/ABTestConfig.h"
#include "services/config/AdsConfig.h"
#include "services/config/AnalyticsConfig.h"
#include "services/config/IapConfig.h"

namespace Root {

struct ServicesConfig {
    static constexpr const char* ASSET = "Config/ServicesConfig";

    bool isActiveCheat = false;
    int bundleVersion = 0;
    std::vector<ABTestConfig> abTestConfigs;
    bool IsTestNoAnalytic = false;
    bool IsNoAds = false;
    bool IsEditorAdsLoaded = false;
    AdsConfig AppodealConfig;
    AdsConfig ApplovinConfig;
    std::vector<EcpmAdConfig> EcpmAds;
    std::vector<EcpmAdConfig> EcpmAdsWaterfall;
    ::Root::IapConfig IapConfig;
    std::string NalvoAppId;
    std::string SecretKey;
    bool IsLoginOldNick = false;
    PlatformConfig kochavaConfig;
    TenjinConfig tenjinConfig;
    bool isTestRemote = false;
    std::vector<RemoteConfigData> listRemoteConfigs;
    std::string GDPR_KEY = "Gdpr";
    // Base addresses ("http://host:port", no trailing slash) of the game web API and of the
    // IP-geolocation service; empty means the service is not configured. EMBEDDED_HOST (the
    // committed value) asks the program to start the local stand-in server in-process and put
    // its address here before the hub reads it.
    static constexpr const char* EMBEDDED_HOST = "embedded";
    std::string webApiHost;
    std::string locationHost;
    // The cloud copy of the player's record: the identity service's base address and web API key,
    // the provider id and request address its social sign-in sends, and the database's root
    // address. The hosts take EMBEDDED_HOST like the others.
    std::string identityHost;
    std::string identityApiKey;
    std::string facebookProviderId = "facebook.com";
    std::string identityRequestUri = "http://localhost";
    std::string databaseRoot;
    // What the cloud record names a player by who has no Facebook login, in a test profile only
    // (the editor); a player's own run never writes them.
    std::string testNameId;
    std::string testEmail;

    // The waterfall when one is authored; else `EcpmAds` sorted in place by eCPM, highest
    // first, which is kept as the waterfall from then on.
    const std::vector<EcpmAdConfig>& GetEcpmAdsWaterfall();

    bool operator==(const ServicesConfig&) const = default;
};

// Secret fields are never read from the committed record (a warning says so); see
// ServicesSecrets for where they come from.
void from_json(const nlohmann::json& j, ServicesConfig& data);

// The asset with the local settings file applied, and the remote-configuration keys from
// their own asset when the record lists none. A missing or unreadable asset gives the empty
// record, with a log line.
ServicesConfig LoadServicesConfig();

} // namespace Root
