/*
 * Turns the JSON skill record into a SkillData, or falls back to the defaults as a whole.
 * ReadSkillData checks the record and gathers its faults in the caller's list; LoadSkillData
 * fetches the asset, logs those faults and picks the record or the defaults.
 */
#include "gameplay/skills/SkillData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {

std::optional<SkillData> ReadSkillData(const nlohmann::json& value, const std::string& where,
                                       engine::Problems& problems) {
    // The list may already hold faults from other records, so only growth past this count rejects
    // this one.
    const size_t before = problems.size();
    engine::JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"LightningHpPercent", "IsAddBallsByPercent", "AddBallsPercent", "AddBallsNumber"});
    const SkillData defaults;
    SkillData d;
    d.LightningHpPercent = r.Float("LightningHpPercent", defaults.LightningHpPercent, engine::Need::Required);
    d.IsAddBallsByPercent = r.Bool("IsAddBallsByPercent", defaults.IsAddBallsByPercent, engine::Need::Required);
    d.AddBallsPercent = r.Float("AddBallsPercent", defaults.AddBallsPercent, engine::Need::Required);
    d.AddBallsNumber = r.Int("AddBallsNumber", defaults.AddBallsNumber, engine::Need::Required);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(d.LightningHpPercent >= 0.0f && d.LightningHpPercent <= 1.0f))
        r.Problem("LightningHpPercent must be from 0 to 1");
    // Above 1 the rule still grows the skill balls from the shot's own; below 0 it would take balls away.
    if (!(d.AddBallsPercent >= 0.0f && d.AddBallsPercent <= 10.0f)) r.Problem("AddBallsPercent must be from 0 to 10");
    if (d.AddBallsNumber < 0 || d.AddBallsNumber > 1000) r.Problem("AddBallsNumber must be from 0 to 1000");
    // Checked last, so one pass reports all range faults together.
    if (problems.size() != before) return std::nullopt;
    return d;
}

SkillData LoadSkillData(const std::string& path) {
    auto json = engine::Assets::LoadJson(path);
    if (!json) return SkillData{};
    engine::Problems problems;
    auto data = ReadSkillData(*json, path, problems);
    for (const auto& p : problems) engine::Debug::LogError("Skill record left out, defaults used: " + p);
    // One bad field drops the whole record; good fields are not mixed with defaults.
    return data.value_or(SkillData{});
}

} // namespace Nalvo2
