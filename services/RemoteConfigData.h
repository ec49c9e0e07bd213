#pragma once
// One remote-configuration key as authored: its server names and defaults per platform, and
// the value it takes in test mode. Empty server names mean the key's own name.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Root {

struct RemoteConfigData {
    std::string keyName;
    std::string remoteKeyAndroid;
    std::string remoteKeyIOS;
    std::string defaultValueAndroid;
    std::string defaultValueIOS;
    std::string testValue;

    bool operator==(const RemoteConfigData&) const = default;
};

void to_json(nlohmann::json& j, const RemoteConfigData& data);
void from_json(const nlohmann::json& j, RemoteConfigData& data);

// The configured keys, from the asset "Config/RemoteDefaults" ({"listRemoteConfigs": [...]}).
// A missing or unreadable record gives an empty list and an entry without a key name is
// skipped, each with a log line.
std::vector<RemoteConfigData> LoadRemoteConfigList();

inline constexpr const char* REMOTE_DEFAULTS_ASSET = "Config/RemoteDefaults";

} // namespace Root
