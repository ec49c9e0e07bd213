#pragma once
// A continue offer after a Level loss: its countdown and one content per continue of a game
// (the first continue uses entry 0, the second entry 1, ...).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Nalvo2 {

struct ContinueContent {
    std::string Title;
    std::string Content;
    int Price = 0;             // rubies
    bool IsUseLightning = false;
    bool IsUseAddball = false;
    int DestroyRow = 0;        // bottom rows cleared: every row below this one
};

struct ContinueConfig {
    float TimeWait = 5.0f; // seconds of the offer's countdown
    std::vector<ContinueContent> Contents;
};

void to_json(nlohmann::json& j, const ContinueContent& data);
void from_json(const nlohmann::json& j, ContinueContent& data);
void to_json(nlohmann::json& j, const ContinueConfig& data);
void from_json(const nlohmann::json& j, ContinueConfig& data);

// The offers of "Config/ContinueConfig" (an array of configs); none, with a log line, when the
// asset is missing or not such an array.
std::shared_ptr<const std::vector<ContinueConfig>> LoadContinueConfigs(const std::string& assetPath = "Config/ContinueConfig");

} // namespace Nalvo2
