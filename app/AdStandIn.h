#pragma once
// The desktop's stand-in ad network as a run wants it: loads answer after the settings' real
// time and fill at their rate (asset "Config/AdStandIn"; by default at once and always), and a
// headless run's shown ads end as --ads says. The stand-in SDKs' calls and the analytics events
// are written to a JSON-lines file in the data folder; nothing leaves the machine.
#include <filesystem>
#include <optional>
#include <string>

#include "app/Options.h"

namespace app {

struct AdStandInSettings {
    static constexpr const char* ASSET = "Config/AdStandIn";
    static constexpr const char* LOG_FILE = "stand-in-sdk.jsonl";

    double loadSeconds = 0; // 0 to 60
    double fillRate = 1;    // 0 to 1
};

// The asset's settings; a missing asset gives the defaults, a bad value is logged and left at its default.
AdStandInSettings LoadAdStandInSettings();
void ConfigureAdStandIn(const Options& options);
// Starts this run's log in `folder`, replacing the last run's.
void OpenStandInLog(const std::filesystem::path& folder);

} // namespace app
