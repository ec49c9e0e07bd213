/*
 * Turns a JSON object of achievement rules into an AchievementData. Load starts from the default
 * rules, reports keys it does not know, then goes through the achievements in enum order and hands
 * their entries to ReadConfig, which uses ReadSteps for the two step lists. An entry is taken
 * whole or not at all, and a rejected one adds a problem to the caller's list.
 */
#include "events/achievements/AchievementAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace Nalvo2 {
namespace {

// A list of at least one non-negative int, or none.
bool ReadSteps(const nlohmann::json& j, const char* key, std::vector<int>& out) {
    if (!j.contains(key) || !j[key].is_array() || j[key].empty()) return false;
    std::vector<int> values;
    for (const nlohmann::json& v : j[key]) {
        if (!v.is_number_integer() || v.get<int>() < 0) return false;
        values.push_back(v.get<int>());
    }
    // Assigned once the whole list has passed, so a bad value midway leaves the target list as it
    // was.
    out = std::move(values);
    return true;
}

bool ReadConfig(const nlohmann::json& j, AchievementConfig& config) {
    if (!j.is_object() || !j.contains("Detail") || !j["Detail"].is_string()) return false;
    // Filled as a copy so a rejected entry leaves config unchanged; the copy also carries over
    // what the JSON does not set, such as name and MaxCondition.
    AchievementConfig read = config;
    read.Detail = j["Detail"].get<std::string>();
    if (!ReadSteps(j, "ConditionStarts", read.ConditionStarts) || !ReadSteps(j, "RewardStarts", read.RewardStarts))
        return false;
    // Optional, 0 when absent. With ConditionStarts 10, 20 and ConditionStep 15, step 2 needs 35
    // and step 3 needs 50; with 0 the last listed condition repeats.
    read.ConditionStep = j.value("ConditionStep", 0);
    read.RewardType = static_cast<RewardType>(j.value("RewardType", 0));
    read.RewardStep = j.value("RewardStep", 0);
    read.RewardMax = j.value("RewardMax", 0);
    if (read.ConditionStep < 0 || read.RewardStep < 0) return false;
    config = std::move(read);
    return true;
}

} // namespace

AchievementData AchievementAsset::Load(const std::string& path, std::vector<std::string>& problems) {
    AchievementData data;
    const auto json = engine::Assets::LoadJson(path);
    if (!json || !json->is_object()) {
        problems.push_back(path + ": not readable");
        return data;
    }
    for (const auto& [name, entry] : json->items()) {
        bool known = false;
        for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) known = known || name == AchievementName(Achievement(i));
        if (!known && name != "_") problems.push_back(path + ": \"" + name + "\" is no achievement");
    }
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        const char* name = AchievementName(Achievement(i));
        AchievementConfig& config = data[Achievement(i)];
        if (!json->contains(name) || !ReadConfig((*json)[name], config))
            problems.push_back(path + ": \"" + name + "\" missing or unreadable");
    }
    return data;
}

} // namespace Nalvo2
