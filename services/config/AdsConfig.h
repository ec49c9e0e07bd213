#pragma once
// One ad network's ids per platform, as the services settings carry them.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Root {

struct AdsPlatformConfig {
    std::string appID; // for AppLovin the SDK key: a secret, read from the local settings file
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;

    bool operator==(const AdsPlatformConfig&) const = default;
};

struct AdsConfig {
    AdsPlatformConfig android;
    AdsPlatformConfig ios;

    bool operator==(const AdsConfig&) const = default;
};

// One network of an eCPM waterfall.
struct EcpmAdConfig {
    AdsConfig Config;
    double Ecpm = 0.0;

    bool operator==(const EcpmAdConfig&) const = default;
};

void to_json(nlohmann::json& j, const AdsPlatformConfig& data);
void from_json(const nlohmann::json& j, AdsPlatformConfig& data);
void to_json(nlohmann::json& j, const AdsConfig& data);
void from_json(const nlohmann::json& j, AdsConfig& data);
void to_json(nlohmann::json& j, const EcpmAdConfig& data);
void from_json(const nlohmann::json& j, EcpmAdConfig& data);

} // namespace Root
