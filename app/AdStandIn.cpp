/*
 * Reads the ad settings from a JSON asset and writes them, together with the run's chosen ad
 * outcome, into the shared AppLovin stub. Settings start at their defaults and each number is
 * checked by itself, so one bad value does not cost the other.
 */
#include "app/AdStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "services/sdk/SdkStubs.h"
#include "services/sdk/StandInLog.h"

namespace app {
namespace {

// The number under `key` when it is one within [low, high]; else the default stays, with a log line.
void ReadNumber(const nlohmann::json& record, const char* key, double low, double high, double& out) {
    // A missing key is no error and logs nothing. The check must also come first, because reading
    // an absent key from a const JSON object is undefined.
    if (!record.contains(key)) return;
    const nlohmann::json& value = record[key];
    // The type is tested before get, which throws on a string. Both bounds are allowed: for
    // loadSeconds 0 and 60 pass, 61 is refused.
    if (!value.is_number() || value.get<double>() < low || value.get<double>() > high) {
        engine::Debug::LogError(std::string("Ad stand-in settings: ") + key + " must be a number from " +
                                std::to_string(low) + " to " + std::to_string(high) + "; default kept");
        return;
    }
    out = value.get<double>();
}

} // namespace

AdStandInSettings LoadAdStandInSettings() {
    AdStandInSettings settings;
    const std::optional<nlohmann::json> record = engine::Assets::LoadJson(AdStandInSettings::ASSET);
    if (!record) return settings;
    if (!record->is_object()) {
        engine::Debug::LogError("Ad stand-in settings: not a JSON object; defaults used");
        return settings;
    }
    ReadNumber(*record, "loadSeconds", 0, 60, settings.loadSeconds);
    ReadNumber(*record, "fillRate", 0, 1, settings.fillRate);
    return settings;
}

void ConfigureAdStandIn(const Options& options) {
    const AdStandInSettings settings = LoadAdStandInSettings();
    Root::AppLovinSdkStub& sdk = Root::SdkStubs::AppLovin();
    sdk.loadSeconds = settings.loadSeconds;
    // The None outcome overrides the asset's rate, so no load fills whatever the settings say.
    sdk.fillRate = options.ads == AdOutcome::None ? 0.0 : settings.fillRate;
    sdk.rewardedWatchedToTheEnd = options.ads != AdOutcome::Skipped;
    sdk.showFails = options.ads == AdOutcome::Failed;
}

void OpenStandInLog(const std::filesystem::path& folder) {
    Root::StandInLog::Open(folder / AdStandInSettings::LOG_FILE);
}

} // namespace app
