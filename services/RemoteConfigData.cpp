/*
 * Gives RemoteConfigData its JSON conversions from one field list and loads the configured keys
 * from an asset. LoadRemoteConfigList checks the shape of the root first and then reads the
 * entries one by one, so a bad entry costs only itself and the others keep their authored order.
 */
#include "services/RemoteConfigData.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Root {

#define REMOTE_CONFIG_DATA_FIELDS(X) \
    X(keyName) X(remoteKeyAndroid) X(remoteKeyIOS) X(defaultValueAndroid) X(defaultValueIOS) X(testValue)

GLIMMER_JSON_RECORD(RemoteConfigData, REMOTE_CONFIG_DATA_FIELDS)

std::vector<RemoteConfigData> LoadRemoteConfigList() {
    const std::string file = REMOTE_DEFAULTS_ASSET;
    std::vector<RemoteConfigData> list;
    const std::optional<nlohmann::json> loaded = engine::Assets::LoadJson(file);
    if (!loaded) return list;
    const nlohmann::json& root = *loaded;
    // The order of the tests matters: operator[] on a const json object requires the key to exist,
    // so contains must come before is_array.
    if (!root.is_object() || !root.contains("listRemoteConfigs") || !root["listRemoteConfigs"].is_array()) {
        engine::Debug::LogError("Remote defaults " + file + ": expected {\"listRemoteConfigs\": [...]}");
        return list;
    }
    for (const nlohmann::json& entry : root["listRemoteConfigs"]) {
        // A new record for each entry, so no field carries over from the one before.
        RemoteConfigData data;
        try {
            entry.get_to(data);
        } catch (const std::exception& error) {
            engine::Debug::LogError("Remote defaults " + file + ": entry skipped: " + error.what());
            continue;
        }
        if (data.keyName.empty()) {
            engine::Debug::LogError("Remote defaults " + file + ": entry without keyName skipped");
            continue;
        }
        list.push_back(std::move(data));
    }
    return list;
}

} // namespace Root
