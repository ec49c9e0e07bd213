#pragma once
// The store catalogue: each product the game sells, with its id at each platform's store.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Root {

struct IapProductConfig {
    std::string Id;        // the game's own product id
    std::string androidId; // empty: the same as Id
    std::string iosId;
    bool isConsumable = true;

    bool operator==(const IapProductConfig&) const = default;
};

struct IapConfig {
    std::vector<IapProductConfig> products;

    bool operator==(const IapConfig&) const = default;
};

void to_json(nlohmann::json& j, const IapProductConfig& data);
void from_json(const nlohmann::json& j, IapProductConfig& data);
void to_json(nlohmann::json& j, const IapConfig& data);
void from_json(const nlohmann::json& j, IapConfig& data);

} // namespace Root
