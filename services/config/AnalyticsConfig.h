#pragma once
// Settings of the attribution services: per-platform app ids and Tenjin's audience campaigns.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Root {

struct PlatformConfig {
    std::string androidID;
    std::string iosID;

    bool operator==(const PlatformConfig&) const = default;
};

struct TenjinConfig {
    std::string ApiKey; // a secret, read from the local settings file
    std::string Male;   // the campaign id that stands for each audience
    std::string Female;
    int Timeout = 0;

    bool operator==(const TenjinConfig&) const = default;
};

void to_json(nlohmann::json& j, const PlatformConfig& data);
void from_json(const nlohmann::json& j, PlatformConfig& data);
void to_json(nlohmann::json& j, const TenjinConfig& data);
void from_json(const nlohmann::json& j, TenjinConfig& data);

} // namespace Root
