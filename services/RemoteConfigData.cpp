#include "services/RemoteConfigData.h"

#include "engine/device/TextFile.h"
#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Root {

#define REMOTE_CONFIG_DATA_FIELDS(X) \
    X(keyName) X(remoteKeyAndroid) X(remoteKeyIOS) X(defaultValueAndroid) X(defaultValueIOS) X(testValue)

void to_json(nlohmann::json& j, const RemoteConfigData& data) {
    j = nlohmann::json::object();
    REMOTE_CONFIG_DATA_FIELDS(GLIMMER_JSON_WRITE)
}

void from_json(const nlohmann::json& j, RemoteConfigData& data) {
    RequireObject(j, "RemoteConfigData");
    REMOTE_CONFIG_DATA_FIELDS(GLIMMER_JSON_READ)
}

std::vector<RemoteConfigData> LoadRemoteConfigList(const std::filesystem::path& assetRoot) {
    const std::filesystem::path file = assetRoot / REMOTE_DEFAULTS_ASSET;
    std::vector<RemoteConfigData> list;
    const std::optional<std::string> text = engine::TextFile::Read(file);
    if (!text) return list;
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("listRemoteConfigs") ||
        !root["listRemoteConfigs"].is_array()) {
        engine::Debug::LogError("Remote defaults " + file.string() + ": expected {\"listRemoteConfigs\": [...]}");
        return list;
    }
    for (const nlohmann::json& entry : root["listRemoteConfigs"]) {
        RemoteConfigData data;
        try {
            entry.get_to(data);
        } catch (const std::exception& error) {
            engine::Debug::LogError("Remote defaults " + file.string() + ": entry skipped: " + error.what());
            continue;
        }
        if (data.keyName.empty()) {
            engine::Debug::LogError("Remote defaults " + file.string() + ": entry without keyName skipped");
            continue;
        }
        list.push_back(std::move(data));
    }
    return list;
}

} // namespace Root
