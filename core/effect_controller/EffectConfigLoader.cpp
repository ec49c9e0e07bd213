/*
 * Turns the effect JSON into a filled EffectConfig. Load fetches the asset and passes it to Read,
 * which starts from a default record and overwrites its fields with what it can use; faults
 * collect in one problem list that Load logs at the end. Tables pairing a JSON key with a member
 * pointer drive most of the reading, so fields of the same kind share a loop.
 */
#include "core/effect_controller/EffectConfigLoader.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/recipes/JsonNumber.h"

namespace Nalvo2 {
namespace {

using engine::JsonRead;
using TemplateField = engine::Ref<engine::GameObject> EffectConfig::*;

// A name added here must also go into the OnlyKeys list in Read, as that list is written out
// separately.
const std::pair<const char*, TemplateField> TEMPLATES[] = {
    {"ExploseH", &EffectConfig::ExploseH},
    {"ExploseV", &EffectConfig::ExploseV},
    {"ExploseHV", &EffectConfig::ExploseHV},
    {"ExploseA", &EffectConfig::ExploseA},
    {"ExploseIdleA", &EffectConfig::ExploseIdleA},
    {"ExploseIdleH", &EffectConfig::ExploseIdleH},
    {"ExploseIdleV", &EffectConfig::ExploseIdleV},
    {"ExploseIdleHV", &EffectConfig::ExploseIdleHV},
    {"BrickBreak", &EffectConfig::BrickBreak},
    {"LaserBreak", &EffectConfig::LaserBreak},
    {"CDBreak", &EffectConfig::CDBreak},
    {"SpeedUp", &EffectConfig::SpeedUp},
    {"WarningAlert", &EffectConfig::WarningAlert},
    {"LineDown", &EffectConfig::LineDown},
    {"SkillAddBall", &EffectConfig::SkillAddBall},
    {"SkillLighting", &EffectConfig::SkillLighting},
    {"SkillUndoShot", &EffectConfig::SkillUndoShot},
    {"BlackHole", &EffectConfig::BlackHole},
    {"WhiteHole", &EffectConfig::WhiteHole},
    {"ScoreFxTemplate", &EffectConfig::ScoreFxTemplate},
    {"StartFx", &EffectConfig::StartFx},
    {"BonusExploseFx", &EffectConfig::BonusExploseFx},
    {"RubyTemplate", &EffectConfig::RubyTemplate},
    {"EffectMergeRuby", &EffectConfig::EffectMergeRuby},
    {"AddRubyTextTemplate", &EffectConfig::AddRubyTextTemplate},
};

const std::pair<const char*, engine::AnimationCurve EffectConfig::*> CURVES[] = {
    {"ScoreFxCurve", &EffectConfig::ScoreFxCurve},
    {"StarClearCurve", &EffectConfig::StarClearCurve},
    {"effectButtonPlay", &EffectConfig::effectButtonPlay},
};

// Durations that must be above zero; ScoreYPosDes is read separately, without that check.
const std::pair<const char*, float EffectConfig::*> SECONDS[] = {
    {"ScoreFxTime", &EffectConfig::ScoreFxTime},
    {"StarClearTime", &EffectConfig::StarClearTime},
};

// Leaves `out` untouched when the index is past the end or the entry is not a usable number, so
// the caller's default survives.
bool FloatAt(const nlohmann::json& list, size_t i, float& out) {
    if (i >= list.size()) return false;
    const std::optional<float> n = engine::NumberOf<float>(list[i]);
    if (n) out = *n;
    return n.has_value();
}

// Accepts a curve whole or not at all: one bad key rejects the list, so a caller never receives
// part of a curve. For example [[0, 0], [1, 1]] gives two keys with the default tangents, while
// [[0, 0], [1]] gives a problem and no curve.
std::optional<engine::AnimationCurve> ReadCurve(const nlohmann::json& value, const std::string& where,
                                                engine::Problems& problems) {
    std::vector<engine::Keyframe> keys;
    bool ok = value.is_array() && !value.empty();
    for (size_t i = 0; ok && i < value.size(); ++i) {
        const auto& k = value[i];
        engine::Keyframe key;
        // Tangents come as a pair, so a key of three numbers is refused.
        ok = k.is_array() && (k.size() == 2 || k.size() == 4) && FloatAt(k, 0, key.time) && FloatAt(k, 1, key.value) &&
             (k.size() == 2 || (FloatAt(k, 2, key.inTangent) && FloatAt(k, 3, key.outTangent)));
        // A faulty key is pushed too, but the loop then ends and the list is dropped.
        keys.push_back(key);
    }
    if (!ok) {
        problems.push_back(where + ": is not a list of keys [time, value(, inTangent, outTangent)]");
        return std::nullopt;
    }
    return engine::AnimationCurve(std::move(keys));
}

} // namespace

std::shared_ptr<EffectConfig> EffectConfigLoader::Read(const nlohmann::json& value, const std::string& where,
                                                       engine::Problems& problems) {
    auto config = std::make_shared<EffectConfig>();
    JsonRead r(value, where, problems);
    // A value that is not an object yields the default record, so the caller still has something
    // to use.
    if (!r.IsObject()) return config;
    r.OnlyKeys({"ExploseH", "ExploseV", "ExploseHV", "ExploseA", "ExploseIdleA", "ExploseIdleH", "ExploseIdleV",
                "ExploseIdleHV", "BrickBreak", "LaserBreak", "CDBreak", "SpeedUp", "WarningAlert", "LineDown",
                "SkillAddBall", "SkillLighting", "SkillUndoShot", "BlackHole", "WhiteHole", "ScoreFxTemplate",
                "ScoreFxCurve", "ScoreFxTime", "ScoreYPosDes", "StartFx", "BonusExploseFx", "StarClearCurve",
                "StarClearTime", "effectButtonPlay", "RubyTemplate", "EffectMergeRuby", "AddRubyTextTemplate",
                "velocityRubyMove"});
    for (const auto& [key, field] : TEMPLATES) {
        const nlohmann::json* v = r.Find(key);
        if (!v) {
            r.Problem(std::string("has no ") + key);
            continue;
        }
        // When no template comes back the field stays empty and the loop goes on, so one fault
        // does not hide the others.
        if (auto tmpl = recipes_.Template(*v, r.Where(key), problems)) (*config).*field = engine::Prefabs::Get(tmpl);
    }
    // An absent curve keeps the record's default.
    for (const auto& [key, field] : CURVES)
        if (const nlohmann::json* v = r.Find(key))
            if (auto curve = ReadCurve(*v, r.Where(key), problems)) (*config).*field = std::move(*curve);
    for (const auto& [key, field] : SECONDS) {
        // The field's present value doubles as the fallback, and a result of zero or below is
        // reported without being stored.
        const float seconds = r.Float(key, (*config).*field);
        if (seconds > 0.0f)
            (*config).*field = seconds;
        else
            r.Problem(std::string(key) + " must be above 0");
    }
    config->ScoreYPosDes = r.Float("ScoreYPosDes", config->ScoreYPosDes);
    const float speed = r.Float("velocityRubyMove", config->velocityRubyMove);
    if (speed > 0.0f)
        config->velocityRubyMove = speed;
    else
        r.Problem("velocityRubyMove must be above 0");
    return config;
}

std::shared_ptr<EffectConfig> EffectConfigLoader::Load(const std::string& path) {
    auto json = engine::Assets::LoadJson(path);
    if (!json) {
        engine::Debug::LogError("EffectConfig: no record at '" + path + "'; effects stay off");
        return std::make_shared<EffectConfig>();
    }
    engine::Problems problems;
    auto config = Read(*json, path, problems);
    for (const std::string& p : problems) engine::Debug::LogError("EffectConfig: " + p);
    return config;
}

} // namespace Nalvo2
