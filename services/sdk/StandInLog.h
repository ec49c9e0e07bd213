#pragma once
// The stand-in SDKs' record of what the game asked of them, one JSON object per line: the ad
// SDKs' calls and the analytics events with their typed parameters, each with the real time of
// the run. Nothing leaves the machine; without an open file nothing is written.
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/AnalyticParams.h"

namespace Root {

class StandInLog {
public:
    // Writes to `file`, started afresh, from now on; false (and a warning) when it cannot be opened.
    static bool Open(const std::filesystem::path& file);
    static void Close();
    static bool IsOpen();

    // {"sdk": sdk, "call": call, "time": seconds}
    static void Call(const std::string& sdk, const std::string& call);
    // {"sink": sink, "event": name, "value": value, "params": [{"name", "type", "value"}...], "time"}
    static void Event(const std::string& sink, const std::string& name, double value, const nlohmann::json& params);

    // Analytics parameters as the log writes them: each with its type ("int", "real", "text");
    // a value of another type is written as {"type": "unsupported"} without its value.
    static nlohmann::json TypedParams(const AnalyticParams& params);

private:
    static void Write(nlohmann::json line);
};

} // namespace Root
