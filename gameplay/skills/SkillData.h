#pragma once
// The authored settings of the in-game skills (the asset "Config/SkillData"). The defaults are
// the shipped values, so a missing or bad record still leaves playable skills.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/recipes/JsonRead.h"

namespace Nalvo2 {

struct SkillData {
    static constexpr const char* ASSET = "Config/SkillData";

    float LightningHpPercent = 0.5f; // share of each obstacle's hit points lightning takes, 0 to 1
    bool IsAddBallsByPercent = false;
    float AddBallsPercent = 0.5f; // the percentage rule: skill balls = factor x the shot's balls
    int AddBallsNumber = 10;      // the number rule: balls added per use
};

// Every fault of the record is a problem; none when there is any.
std::optional<SkillData> ReadSkillData(const nlohmann::json& value, const std::string& where,
                                       engine::Problems& problems);
// The asset at `path`; the defaults, with one log line per fault, when it is missing or bad.
SkillData LoadSkillData(const std::string& path = SkillData::ASSET);

} // namespace Nalvo2
