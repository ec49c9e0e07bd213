#include "services/JsonFields.h"
#include "services/config/ABTestConfig.h"
#include "services/config/AdsConfig.h"
#include "services/config/AnalyticsConfig.h"
#include "services/config/IapConfig.h"

namespace Root {

#define ADS_PLATFORM_FIELDS(X) X(appID) X(interstitialID) X(bannerID) X(rewardID)
void to_json(nlohmann::json& j, const AdsPlatformConfig& data) {
    j = nlohmann::json::object();
    ADS_PLATFORM_FIELDS(GLIMMER_JSON_WRITE)
}
void from_json(const nlohmann::json& j, AdsPlatformConfig& data) {
    RequireObject(j, "AdsPlatformConfig");
    ADS_PLATFORM_FIELDS(GLIMMER_JSON_READ)
}

#define ADS_FIELDS(X) X(android) X(ios)
void to_json(nlohmann::json& j, const AdsConfig& data) {
    j = nlohmann::json::object();
    ADS_FIELDS(GLIMMER_JSON_WRITE)
}
void from_json(const nlohmann::json& j, AdsConfig& data) {
    RequireObject(j, "AdsConfig");
    ADS_FIELDS(GLIMMER_JSON_READ)
}

#define ECPM_FIELDS(X) X(Config) X(Ecpm)
void to_json(nlohmann::json& j, const EcpmAdConfig& data) {
    j = nlohmann::json::object();
    ECPM_FIELDS(GLIMMER_JSON_WRITE)
}
void from_json(const nlohmann::json& j, EcpmAdConfig& data) {
    RequireObject(j, "EcpmAdConfig");
    ECPM_FIELDS(GLIMMER_JSON_READ)
}

#define AB_FIELDS(X)                                                                                                   \
    X(KeyName)                                                                                                         \
    X(IsActive) X(IsOnlyNewInstall) X(IsOverride) X(ListEventsAB) X(ListRandomRatio) X(DefaultValue) X(IsForceValue)   \
        X(ForceValue)
void to_json(nlohmann::json& j, const ABTestConfig& data) {
    j = nlohmann::json::object();
    AB_FIELDS(GLIMMER_JSON_WRITE)
}
void from_json(const nlohmann::json& j, ABTestConfig& data) {
    RequireObject(j, "ABTestConfig");
    AB_FIELDS(GLIMMER_JSON_READ)
}

#define PLATFORM_FIELDS(X) X(androidID) X(iosID)
void to_json(nlohmann::json& j, const PlatformConfig& data) {
    j = nlohmann::json::object();
    PLATFORM_FIELDS(GLIMMER_JSON_WRITE)
}
void from_json(const nlohmann::json& j, PlatformConfig& data) {
    RequireObject(j, "PlatformConfig");
    PLATFORM_FIELDS(GLIMMER_JSON_READ)
}

#define TENJIN_FIELDS(X) X(ApiKey) X(Male) X(Female) X(Timeout)
void to_json(nlohmann::json& j, const TenjinConfig& data) {
    j = nlohmann::json::object();
    TENJIN_FIELDS(GLIMMER_JSON_WRITE)
}
void from_json(const nlohmann::json& j, TenjinConfig& data) {
    RequireObject(j, "TenjinConfig");
    TENJIN_FIELDS(GLIMMER_JSON_READ)
}

#define PRODUCT_FIELDS(X) X(Id) X(androidId) X(iosId) X(isConsumable)
void to_json(nlohmann::json& j, const IapProductConfig& data) {
    j = nlohmann::json::object();
    PRODUCT_FIELDS(GLIMMER_JSON_WRITE)
}
void from_json(const nlohmann::json& j, IapProductConfig& data) {
    RequireObject(j, "IapProductConfig");
    PRODUCT_FIELDS(GLIMMER_JSON_READ)
}

void to_json(nlohmann::json& j, const IapConfig& data) { j = nlohmann::json{{"products", data.products}}; }
void from_json(const nlohmann::json& j, IapConfig& data) {
    RequireObject(j, "IapConfig");
    ReadField(j, "products", data.products);
}

} // namespace Root
