#pragma once
// The local settings file: the values of the services settings that must never be committed
// (the score signing key, the AppLovin SDK keys, the Tenjin API key), and hosts that differ
// from one machine to the next. It is a JSON object with any of the members
//   "SecretKey", "ApplovinSdkKeyAndroid", "ApplovinSdkKeyIOS", "TenjinApiKey",
//   "webApiHost", "locationHost", "identityHost", "identityApiKey", "databaseRoot"
// kept at $GLIMMER_SERVICES_SETTINGS, else "services-settings.json" in the data folder.
// docs/services-settings.example.json shows the form with dummy values.
#include <filesystem>
#include <optional>
#include <string>

#include "services/config/ServicesConfig.h"

namespace Root {

struct ServicesSecrets {
    std::optional<std::string> SecretKey;
    std::optional<std::string> ApplovinSdkKeyAndroid;
    std::optional<std::string> ApplovinSdkKeyIOS;
    std::optional<std::string> TenjinApiKey;
    std::optional<std::string> webApiHost;
    std::optional<std::string> locationHost;
    std::optional<std::string> identityHost;
    std::optional<std::string> identityApiKey;
    std::optional<std::string> databaseRoot;
};

class ServicesSecretsFile {
public:
    static constexpr const char* ENVIRONMENT = "GLIMMER_SERVICES_SETTINGS";
    static constexpr const char* FILE_NAME = "services-settings.json";

    static std::filesystem::path Path();
    // None when there is no file (a log line says the secrets stay empty) or it is not a JSON
    // object of texts (a log line says why). A file others may read is used, with a warning.
    static std::optional<ServicesSecrets> Read(const std::filesystem::path& file);
    // Puts every value the file has into the record.
    static void Apply(const ServicesSecrets& secrets, ServicesConfig& config);
};

} // namespace Root
