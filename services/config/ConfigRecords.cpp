/*
 * Converts the settings records to and from JSON. Each field list is a macro that applies its
 * argument X to the member names of one struct, and GLIMMER_JSON_RECORD takes that list together
 * with the struct. A member added to a struct must also be added to its list to take part. Some
 * records nest others, such as AdsConfig inside EcpmAdConfig, and rely on the conversions declared
 * in the headers.
 */
#include "services/JsonFields.h"
#include "services/config/ABTestConfig.h"
#include "services/config/AdsConfig.h"
#include "services/config/AnalyticsConfig.h"
#include "services/config/IapConfig.h"

namespace Root {

#define ADS_PLATFORM_FIELDS(X) X(appID) X(interstitialID) X(bannerID) X(rewardID)
GLIMMER_JSON_RECORD(AdsPlatformConfig, ADS_PLATFORM_FIELDS)

#define ADS_FIELDS(X) X(android) X(ios)
GLIMMER_JSON_RECORD(AdsConfig, ADS_FIELDS)

#define ECPM_FIELDS(X) X(Config) X(Ecpm)
GLIMMER_JSON_RECORD(EcpmAdConfig, ECPM_FIELDS)

#define AB_FIELDS(X)                                                                                                   \
    X(KeyName)                                                                                                         \
    X(IsActive) X(IsOnlyNewInstall) X(IsOverride) X(ListEventsAB) X(ListRandomRatio) X(DefaultValue) X(IsForceValue)   \
        X(ForceValue)
GLIMMER_JSON_RECORD(ABTestConfig, AB_FIELDS)

#define PLATFORM_FIELDS(X) X(androidID) X(iosID)
GLIMMER_JSON_RECORD(PlatformConfig, PLATFORM_FIELDS)

#define TENJIN_FIELDS(X) X(ApiKey) X(Male) X(Female) X(Timeout)
GLIMMER_JSON_RECORD(TenjinConfig, TENJIN_FIELDS)

#define PRODUCT_FIELDS(X) X(Id) X(androidId) X(iosId) X(isConsumable)
GLIMMER_JSON_RECORD(IapProductConfig, PRODUCT_FIELDS)

void to_json(nlohmann::json& j, const IapConfig& data) { j = nlohmann::json{{"products", data.products}}; }
// The shape is checked before the member is looked up, because a lookup by name makes sense only
// on an object.
void from_json(const nlohmann::json& j, IapConfig& data) {
    RequireObject(j, "IapConfig");
    ReadField(j, "products", data.products);
}

} // namespace Root
