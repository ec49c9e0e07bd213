/*
 * Assembles the settings in layers: the committed asset first, then the remote-configuration list
 * if the asset gave none, then the local settings file on top. Reading the asset strips certain
 * keys, so the last layer is what supplies them. The ad waterfall is worked out later, on first
 * request, and kept in the same record.
 */
#include "services/config/ServicesConfig.h"

#include <exception>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "services/JsonFields.h"
#include "services/config/ServicesSecrets.h"

namespace Root {

// Works once: after a non-empty result, later changes to EcpmAds no longer show. With eCPMs 1, 5,
// 3 the first pass swaps to 5, 1, 3 and the second to 5, 3, 1. Equal values may change their
// relative order, as when 1a, 1b, 2 becomes 2, 1b, 1a. The result refers to the member, so it
// lives as long as the record.
const std::vector<EcpmAdConfig>& ServicesConfig::GetEcpmAdsWaterfall() {
    if (!EcpmAdsWaterfall.empty()) return EcpmAdsWaterfall;
    for (size_t i = 0; i < EcpmAds.size(); ++i)
        for (size_t k = i + 1; k < EcpmAds.size(); ++k)
            if (EcpmAds[k].Ecpm > EcpmAds[i].Ecpm) std::swap(EcpmAds[i], EcpmAds[k]);
    EcpmAdsWaterfall = EcpmAds;
    return EcpmAdsWaterfall;
}

// SecretKey is left out of this list on purpose: a value in the asset is reported below but not
// assigned. A new setting has to be listed here to be read.
#define SERVICES_CONFIG_FIELDS(X)                                                                                      \
    X(isActiveCheat)                                                                                                   \
    X(bundleVersion) X(abTestConfigs) X(IsTestNoAnalytic) X(IsNoAds) X(IsEditorAdsLoaded) X(AppodealConfig)            \
        X(ApplovinConfig) X(EcpmAds) X(EcpmAdsWaterfall) X(IapConfig) X(NalvoAppId) X(IsLoginOldNick) X(kochavaConfig) \
            X(tenjinConfig) X(isTestRemote) X(listRemoteConfigs) X(GDPR_KEY) X(webApiHost) X(locationHost) \
                X(identityHost) X(identityApiKey) X(facebookProviderId) X(identityRequestUri) X(databaseRoot)          \
                    X(testNameId) X(testEmail)

void from_json(const nlohmann::json& j, ServicesConfig& data) {
    RequireObject(j, "ServicesConfig");
    SERVICES_CONFIG_FIELDS(GLIMMER_JSON_READ)
    // Keys committed by mistake are not used, so that a leaked key is never also a working one.
    if (j.contains("SecretKey"))
        engine::Debug::LogWarning("ServicesConfig: SecretKey ignored; it belongs in the local settings file");
    if (!data.tenjinConfig.ApiKey.empty()) {
        engine::Debug::LogWarning("ServicesConfig: tenjinConfig.ApiKey ignored; it belongs in the local settings file");
        data.tenjinConfig.ApiKey.clear();
    }
    for (AdsConfig* ads : {&data.ApplovinConfig, &data.AppodealConfig}) {
        // One filled platform is enough to clear both; the ad unit ids stay as read.
        if (ads->android.appID.empty() && ads->ios.appID.empty()) continue;
        engine::Debug::LogWarning("ServicesConfig: an ad SDK key ignored; it belongs in the local settings file");
        ads->android.appID.clear();
        ads->ios.appID.clear();
    }
}

ServicesConfig LoadServicesConfig() {
    ServicesConfig config;
    if (std::optional<nlohmann::json> asset = engine::Assets::LoadJson(ServicesConfig::ASSET)) {
        try {
            asset->get_to(config);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("ServicesConfig: record not read, nothing configured: ") +
                                    error.what());
            // The exception may come after some fields were filled, so the half-read record is
            // replaced by a fresh one.
            config = ServicesConfig{};
        }
    } else {
        engine::Debug::LogError("ServicesConfig: no record at " + std::string(ServicesConfig::ASSET) +
                                "; nothing configured");
    }
    // This also runs after a failed asset, so the remote keys can still be present in an otherwise
    // default record.
    if (config.listRemoteConfigs.empty()) config.listRemoteConfigs = LoadRemoteConfigList();
    // Applied last so that local values win over the asset's, and so that the clearing done while
    // reading cannot remove them.
    if (auto secrets = ServicesSecretsFile::Read(ServicesSecretsFile::Path()))
        ServicesSecretsFile::Apply(*secrets, config);
    return config;
}

} // namespace Root
