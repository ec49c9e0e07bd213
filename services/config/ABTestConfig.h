#pragma once
// One A/B test as authored: its key, who takes part, one analytics event per variant and the
// draw weights.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Root {

struct ABTestConfig {
    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    std::vector<std::string> ListEventsAB;
    std::vector<int> ListRandomRatio;
    int DefaultValue = 0;
    bool IsForceValue = false;
    int ForceValue = 0;

    bool operator==(const ABTestConfig&) const = default;
};

void to_json(nlohmann::json& j, const ABTestConfig& data);
void from_json(const nlohmann::json& j, ABTestConfig& data);

} // namespace Root
