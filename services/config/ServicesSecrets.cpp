/*
 * Reads the machine's own settings file and lays its values over the services record. Path chooses
 * the file, Read turns it into a set of optional texts, and Apply copies those that are present.
 * Keeping absent apart from present lets a file name only the values it wants to change. A new
 * value needs a member in ServicesSecrets, a line in Slot and a line in Apply.
 */
#include "services/config/ServicesSecrets.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"

namespace Root {
namespace {

// Maps a JSON member name, compared with exact case, to the place its value is stored; null means
// the name is unknown. The pointer refers into the caller's object and is valid only while that
// object lives.
std::optional<std::string>* Slot(ServicesSecrets& secrets, const std::string& name) {
    if (name == "SecretKey") return &secrets.SecretKey;
    if (name == "ApplovinSdkKeyAndroid") return &secrets.ApplovinSdkKeyAndroid;
    if (name == "ApplovinSdkKeyIOS") return &secrets.ApplovinSdkKeyIOS;
    if (name == "TenjinApiKey") return &secrets.TenjinApiKey;
    if (name == "webApiHost") return &secrets.webApiHost;
    if (name == "locationHost") return &secrets.locationHost;
    if (name == "identityHost") return &secrets.identityHost;
    if (name == "identityApiKey") return &secrets.identityApiKey;
    if (name == "databaseRoot") return &secrets.databaseRoot;
    return nullptr;
}

void WarnIfOthersMayRead(const std::filesystem::path& file) {
    struct stat info {};
    // The mask covers all group and other permission bits: mode 0644 leaves 0044 and warns, 0600
    // leaves nothing. If stat fails, no warning is given and reading goes on.
    if (::stat(file.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        engine::Debug::LogWarning("Services settings: " + file.filename().string() +
                                  " can be read by other users; make it owner-only (chmod 600)");
}

} // namespace

std::filesystem::path ServicesSecretsFile::Path() {
    // A variable that is set but empty counts as not set, so the data folder is used.
    if (const char* set = std::getenv(ENVIRONMENT); set && *set) return set;
    return engine::DataFolder::Path() / FILE_NAME;
}

std::optional<ServicesSecrets> ServicesSecretsFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::Log("Services settings: no local settings file; keys stay empty and their services off");
        return std::nullopt;
    }
    WarnIfOthersMayRead(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object;
    // the next check therefore covers both broken JSON and a valid array or number.
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        engine::Debug::LogError("Services settings: " + file.filename().string() + " is not a JSON object; not used");
        return std::nullopt;
    }
    ServicesSecrets secrets;
    for (const auto& [name, value] : parsed.items()) {
        std::optional<std::string>* slot = Slot(secrets, name);
        if (!slot) {
            engine::Debug::LogWarning("Services settings: unknown member \"" + name + "\" ignored");
            continue;
        }
        if (!value.is_string()) {
            // The value itself may be a key: it is never written to the log.
            engine::Debug::LogError("Services settings: member \"" + name + "\" is not text; not used");
            // Only this member is skipped; the ones before and after it still count.
            continue;
        }
        *slot = value.get<std::string>();
    }
    // An object without usable members still gives a result, one whose fields are all unset, and
    // applying it changes nothing.
    return secrets;
}

// An unset field leaves the record's value alone, while a field present as empty text replaces it.
// So "webApiHost": "" in the file switches off a host that the asset configured.
void ServicesSecretsFile::Apply(const ServicesSecrets& secrets, ServicesConfig& config) {
    if (secrets.SecretKey) config.SecretKey = *secrets.SecretKey;
    if (secrets.ApplovinSdkKeyAndroid) config.ApplovinConfig.android.appID = *secrets.ApplovinSdkKeyAndroid;
    if (secrets.ApplovinSdkKeyIOS) config.ApplovinConfig.ios.appID = *secrets.ApplovinSdkKeyIOS;
    if (secrets.TenjinApiKey) config.tenjinConfig.ApiKey = *secrets.TenjinApiKey;
    if (secrets.webApiHost) config.webApiHost = *secrets.webApiHost;
    if (secrets.locationHost) config.locationHost = *secrets.locationHost;
    if (secrets.identityHost) config.identityHost = *secrets.identityHost;
    if (secrets.identityApiKey) config.identityApiKey = *secrets.identityApiKey;
    if (secrets.databaseRoot) config.databaseRoot = *secrets.databaseRoot;
}

} // namespace Root
