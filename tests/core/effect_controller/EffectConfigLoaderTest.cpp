/*
 * Checks how EffectConfigLoader turns a JSON record into an EffectConfig, and that a fault costs
 * no more than the field it is in. The tests start from the valid FullRecord and damage chosen
 * keys. Read is given the JSON directly and collects faults in a Problems list, while Load finds
 * the file under the asset root and logs them. TEMPLATE_FIELDS pairs each key with a member
 * pointer, so one loop can fill and check the templates.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/effect_controller/EffectConfigLoader.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;
using nlohmann::json;
using TemplateField = engine::Ref<engine::GameObject> EffectConfig::*;

namespace {

// The record's template fields, each under its own key.
const std::pair<const char*, TemplateField> TEMPLATE_FIELDS[] = {
    {"ExploseH", &EffectConfig::ExploseH}, {"ExploseV", &EffectConfig::ExploseV},
    {"ExploseHV", &EffectConfig::ExploseHV}, {"ExploseA", &EffectConfig::ExploseA},
    {"ExploseIdleA", &EffectConfig::ExploseIdleA}, {"ExploseIdleH", &EffectConfig::ExploseIdleH},
    {"ExploseIdleV", &EffectConfig::ExploseIdleV}, {"ExploseIdleHV", &EffectConfig::ExploseIdleHV},
    {"BrickBreak", &EffectConfig::BrickBreak}, {"LaserBreak", &EffectConfig::LaserBreak},
    {"CDBreak", &EffectConfig::CDBreak}, {"SpeedUp", &EffectConfig::SpeedUp},
    {"WarningAlert", &EffectConfig::WarningAlert}, {"LineDown", &EffectConfig::LineDown},
    {"SkillAddBall", &EffectConfig::SkillAddBall}, {"SkillLighting", &EffectConfig::SkillLighting},
    {"SkillUndoShot", &EffectConfig::SkillUndoShot}, {"BlackHole", &EffectConfig::BlackHole},
    {"WhiteHole", &EffectConfig::WhiteHole}, {"ScoreFxTemplate", &EffectConfig::ScoreFxTemplate},
    {"StartFx", &EffectConfig::StartFx}, {"BonusExploseFx", &EffectConfig::BonusExploseFx},
    {"RubyTemplate", &EffectConfig::RubyTemplate}, {"EffectMergeRuby", &EffectConfig::EffectMergeRuby},
    {"AddRubyTextTemplate", &EffectConfig::AddRubyTextTemplate},
};

// A curve key is a time and a value, and may carry two more numbers. The inner lists begin with
// numbers, so json keeps them as arrays; a list of pairs that begin with strings would become an
// object.
json FullRecord() {
    json v = {{"ScoreFxCurve", {{0, 0}, {0.5, 1.2, 0, 0}, {1, 1}}},
              {"StarClearCurve", {{0, 0}, {1, 1}}},
              {"ScoreFxTime", 0.6},
              {"ScoreYPosDes", 0.7},
              {"StarClearTime", 0.4},
              {"velocityRubyMove", 12}};
    // Each template is named after its key, so a key loaded into the wrong field is caught when
    // the names are compared.
    for (const auto& [key, field] : TEMPLATE_FIELDS) v[key] = {{"name", key}, {"active", false}};
    return v;
}

struct EffectConfigLoaderTest : ::testing::Test {
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
    EffectConfigLoader loader;
    engine::Problems problems;
};

} // namespace

TEST_F(EffectConfigLoaderTest, AFullRecordFillsEveryTemplateCurveAndNumber) {
    auto c = loader.Read(FullRecord(), "Config", problems);
    // The message is built only if the assertion fails, and then the list has a first entry to
    // show.
    ASSERT_TRUE(problems.empty()) << problems.front();
    for (const auto& [key, field] : TEMPLATE_FIELDS) {
        ASSERT_TRUE((*c).*field) << key;
        EXPECT_EQ(((*c).*field)->name(), key);
        EXPECT_FALSE(((*c).*field)->activeInHierarchy()) << key << ": a prefab stays out of sight";
    }
    EXPECT_EQ(c->ScoreFxCurve.length(), 3);
    // The middle key sits at 0.5 with the value 1.2, so the curve must pass exactly through it
    // there.
    EXPECT_FLOAT_EQ(c->ScoreFxCurve.Evaluate(0.5f), 1.2f);
    EXPECT_FLOAT_EQ(c->ScoreFxTime, 0.6f);
    EXPECT_FLOAT_EQ(c->ScoreYPosDes, 0.7f);
    EXPECT_FLOAT_EQ(c->StarClearTime, 0.4f);
    EXPECT_FLOAT_EQ(c->velocityRubyMove, 12.0f);
    EXPECT_FALSE(c->ScoreFxParent); // the scene's, not the record's
}

TEST_F(EffectConfigLoaderTest, EachFaultIsReportedAndTheRestStillLoads) {
    struct Case {
        const char* key;
        json value; // null: the key is left out
        const char* fault;
        // Stays null for curve, number and unknown-key faults, where no template is lost.
        TemplateField emptied = nullptr; // the template left empty by the fault
    };
    // The cases cover a missing key, a template path that leads nowhere, an unknown field inside a
    // template, bad curves, numbers that are zero, negative or not numbers, and a key the record
    // does not know.
    const Case cases[] = {
        {"SpeedUp", nullptr, "Config: has no SpeedUp", &EffectConfig::SpeedUp},
        {"LineDown", "Templates/Effects/Nothing Here", "Config.LineDown: Templates/Effects/Nothing Here",
         &EffectConfig::LineDown},
        {"RubyTemplate", json{{"colour", "#FF0000"}}, "Config.RubyTemplate: unknown field", &EffectConfig::RubyTemplate},
        {"ScoreFxCurve", json{{0, 0}, {1}}, "Config.ScoreFxCurve: is not a list of keys"},
        {"ScoreFxCurve", json::array(), "Config.ScoreFxCurve: is not a list of keys"},
        {"ScoreFxTime", 0, "ScoreFxTime must be above 0"},
        {"velocityRubyMove", -3, "velocityRubyMove must be above 0"},
        {"velocityRubyMove", "fast", "Config.velocityRubyMove"},
        {"Extra", 1, "unknown field \"Extra\""},
    };
    for (const Case& c : cases) {
        // Each case damages a new copy, so faults do not add up from one case to the next.
        json v = FullRecord();
        if (c.value.is_null())
            v.erase(c.key);
        else
            v[c.key] = c.value;
        engine::Problems found;
        engine::LogCapture log;
        auto config = loader.Read(v, "Config", found);
        // Exactly one fault must be found, so the damage may not cause follow-on reports about
        // other fields.
        ASSERT_EQ(found.size(), 1u) << c.key;
        EXPECT_NE(found.front().find(c.fault), std::string::npos) << found.front();
        if (c.emptied) {
            EXPECT_FALSE((*config).*c.emptied) << c.key;
        }
        EXPECT_TRUE(config->ExploseA) << c.key; // the other fields are kept
        // This holds for the cases with a bad number too: the refused 0, -3 or "fast" is not
        // stored, and a value above zero stands in the field.
        EXPECT_GT(config->velocityRubyMove, 0.0f) << c.key;
        EXPECT_GT(config->ScoreFxTime, 0.0f) << c.key;
        // The record's curve has three keys. When it is refused, a curve of two keys is used in
        // its place, so the length tells which one was kept.
        EXPECT_EQ(config->ScoreFxCurve.length(), std::string(c.key) == "ScoreFxCurve" ? 2 : 3) << c.key;
    }
}

TEST_F(EffectConfigLoaderTest, LoadLogsEveryFaultAndAMissingFileGivesTheEmptyRecord) {
    glimmer_test::TempDir dir;
    std::filesystem::create_directories(dir / "Config");
    json v = FullRecord();
    v.erase("StartFx");
    v["WarningAlert"] = "Templates/Missing";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(dir / "Config/EffectConfig.json") << v.dump();
    // Declared after dir, so it is destroyed first and the directory still exists until then.
    glimmer_test::ScopedAssetRoot root(dir.Path());

    engine::LogCapture log;
    // Two faults were put into the file, one key left out and one path without a template. Both
    // must be logged by this single call, so loading does not stop at the first.
    auto config = loader.Load();
    EXPECT_TRUE(log.Contains("EffectConfig: Config/EffectConfig: has no StartFx"));
    EXPECT_TRUE(log.Contains("Templates/Missing"));
    EXPECT_FALSE(config->StartFx);
    EXPECT_FALSE(config->WarningAlert);
    EXPECT_TRUE(config->SpeedUp);

    auto none = loader.Load("Config/Nope");
    // A missing file still gives a record, not null, so a caller can read its fields without a
    // check. Its templates are empty.
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->SpeedUp);
    EXPECT_TRUE(log.Contains("EffectConfig: no record at 'Config/Nope'"));
}
