// The Missions tab's layouts keep the children where their views find them by position, and
// the authored weekly sets and achievement rules read whole: the running game has a week to load
// and a text, condition and reward for every achievement.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/object/Runtime.h"
#include "engine/recipes/ObjectTemplate.h"
#include "events/achievements/AchievementAsset.h"
#include "events/weekly/WeeklySetAsset.h"
#include "screens/look/Layouts.h"
#include "screens/missions/MissionsScreen.h"
#include "screens/missions/PersonalEventPanelUI.h"

namespace {

using Nalvo2::MissionsScreen;

// Turns each load problem into a non-fatal failure tagged with the path, so one run lists them
// all. The template is returned even then and may be null, which is why callers assert on it
// before reading it.
std::shared_ptr<const engine::ObjectTemplate> Load(const std::string& path) {
    engine::Problems problems;
    auto tmpl = Nalvo2::Layouts::Load(path, problems);
    for (const auto& p : problems) ADD_FAILURE() << path << ": " << p;
    return tmpl;
}

// Follows child indices down from t. Once a step gives null the later steps keep it null, so a
// missing branch comes back as null instead of being dereferenced. A null start also gives null,
// and an empty path gives t itself.
const engine::ObjectTemplate* At(const engine::ObjectTemplate* t, std::initializer_list<size_t> path) {
    for (size_t i : path) t = t ? t->Child(i) : nullptr;
    return t;
}

// Looks at direct children only and returns the first match. The pointer leads into the template's
// own children, so the caller must keep the loaded template alive while using it.
const engine::ObjectTemplate* Named(const engine::ObjectTemplate& root, const std::string& name) {
    for (const auto& c : root.children)
        if (c.name == name) return &c;
    return nullptr;
}

// The row both lists make their rows from: the parts the row view binds by name.
void ExpectRowParts(const engine::ObjectTemplate* row, const std::string& where) {
    ASSERT_NE(row, nullptr) << where;
    EXPECT_FALSE(row->active) << where << ": the template stays hidden";
    const engine::ObjectTemplate* reward = Named(*row, "Reward");
    const engine::ObjectTemplate* claim = Named(*row, "Claim");
    // Both pointers are dereferenced below, so the check has to stop here. A fatal assertion
    // leaves only this helper; the calling test carries on with its next statement.
    ASSERT_TRUE(reward && claim) << where;
    // The first lookup guards the second: a missing part fails the expectation instead of being
    // read through null. The Text, Amount and Label checks use the same form.
    EXPECT_TRUE(Named(*row, "Background") && Named(*row, "Background")->image) << where;
    EXPECT_TRUE(Named(*row, "Text") && Named(*row, "Text")->text) << where;
    // The icons are looked up under Reward and not under the row, since Named doesn't search
    // deeper than one level.
    for (const char* icon : {"Ruby", "Lightning", "Undo", "AddBall", "Heart"}) EXPECT_TRUE(Named(*reward, icon)) << where << icon;
    EXPECT_TRUE(Named(*reward, "Amount") && Named(*reward, "Amount")->text) << where;
    EXPECT_TRUE(claim->button) << where;
    EXPECT_TRUE(Named(*claim, "Label") && Named(*claim, "Label")->text) << where;
}

TEST(MissionsLayoutContracts, TheWeeklyIconKeepsItsCountdownAndDotWhereTheScreenLooks) {
    // Each test in this file starts from a reset runtime, so what one test leaves there isn't
    // carried into the next.
    engine::Runtime::Reset();
    auto page = Load(MissionsScreen::PAGE);
    ASSERT_NE(page, nullptr);
    const engine::ObjectTemplate* icon = Named(*page, "WeeklyIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->button);
    // Indices count from the icon, not from the page: its child 0, that one's child 1, then child
    // 0 again. Inserting a sibling before any of these in the layout shifts the path and fails
    // here.
    const engine::ObjectTemplate* text = At(icon, {0, 1, 0});
    ASSERT_NE(text, nullptr) << "child 0 -> 1 -> 0: the countdown";
    EXPECT_TRUE(text->text);
    const engine::ObjectTemplate* dot = At(icon, {0, 3});
    ASSERT_NE(dot, nullptr) << "child 0 -> 3: the notice dot";
    EXPECT_EQ(dot->name, "Dot");
    EXPECT_TRUE(dot->image);
    const engine::ObjectTemplate* list = Named(*page, "Achievements");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->scroll);
    EXPECT_TRUE(list->scroll->vertical);
    // The scroll names its content by child index, so 0 has to agree with the child 0 checked just
    // below. Moving Content means changing both.
    EXPECT_EQ(list->scroll->content, 0);
    ASSERT_NE(list->Child(0), nullptr);
    EXPECT_EQ(list->Child(0)->name, "Content");
    EXPECT_TRUE(list->Child(0)->layout);
    ExpectRowParts(Named(*page, "AchievementRow"), "achievement row");
}

TEST(MissionsLayoutContracts, TheWeeklyPanelKeepsItsTimeRowsAndMilestonesWhereItsViewLooks) {
    engine::Runtime::Reset();
    auto panel = Load(MissionsScreen::PANEL);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->active) << "hidden until the icon opens it";
    const engine::ObjectTemplate* time = At(panel.get(), {1, 0});
    ASSERT_NE(time, nullptr) << "child 1 -> 0: the time left";
    EXPECT_TRUE(time->text);
    const engine::ObjectTemplate* missions = At(panel.get(), {3});
    ASSERT_NE(missions, nullptr);
    ASSERT_TRUE(missions->scroll);
    EXPECT_EQ(missions->scroll->content, 0);
    // The first index is the missions scroll checked above, the second its content, and the third
    // the container inside that content. The container must start empty, as an authored child
    // would sit among the rows made at run time.
    const engine::ObjectTemplate* rows = At(panel.get(), {3, 0, 0});
    ASSERT_NE(rows, nullptr) << "child 3 -> 0 -> 0: the row container";
    EXPECT_TRUE(rows->layout);
    EXPECT_TRUE(rows->children.empty()) << "rows are made per mission";
    const engine::ObjectTemplate* targets = At(panel.get(), {2});
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(At(targets, {0})->name, "Bar");
    ASSERT_NE(At(targets, {1}), nullptr);
    ASSERT_TRUE(At(targets, {1})->image);
    EXPECT_EQ(At(targets, {1})->image->type, engine::ImageRecipe::Type::Filled) << "child 1: the bar's fill";
    // Children 0 and 1 are the bar and its fill, so milestone views begin at index 2. Six children
    // is the least that passes, giving views at indices 2 to 5.
    EXPECT_GE(targets->children.size(), 2u + 4u) << "at least four milestone views after the bar";
    // Starts past the bar and its fill, which have no button and none of the four named parts to
    // check.
    for (size_t i = 2; i < targets->children.size(); ++i) {
        const engine::ObjectTemplate& view = targets->children[i];
        EXPECT_TRUE(view.button) << view.name;
        for (const char* part : {"Glow", "Badge", "Gift", "Claimed"}) EXPECT_TRUE(Named(view, part)) << view.name << part;
    }
    const engine::ObjectTemplate* close = Named(*panel, "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->button);
    ExpectRowParts(Named(*panel, "Row"), "weekly row");
}

TEST(MissionsContent, TheWeeklySetsReadWholeAndFitThePanel) {
    engine::Runtime::Reset();
    std::vector<std::string> problems;
    const auto sets = Nalvo2::WeeklySetAsset::Load(Nalvo2::WeeklySetAsset::PATH, problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    ASSERT_GE(sets.size(), 1u);
    auto panel = Load(MissionsScreen::PANEL);
    ASSERT_NE(panel, nullptr);
    // Takes off the bar and its fill, as in the layout test: six children leave four views, and a
    // set with five targets would then fail. The subtraction needs at least two children to be
    // meaningful.
    const size_t views = At(panel.get(), {2})->children.size() - 2;
    // Declared outside the loop over sets, so a mission name used in two different sets fails just
    // like one repeated within a set.
    std::set<std::string> names;
    for (const auto& set : sets) {
        EXPECT_LE(set.Targets.size(), views) << "a milestone without a view";
        // Starts again at 0 for each set, so the first milestone must be at least 1. The
        // comparison is strict: targets 3, 5, 5 fail at the second 5.
        int last = 0;
        for (const auto& target : set.Targets) {
            EXPECT_GT(target.Target, last) << "milestones rise along the bar";
            EXPECT_LE(target.Target, Nalvo2::PersonalEventPanelUI::TOTAL_MISSION);
            // A target counts missions, so it can't exceed the number the set lists. The cast
            // matches the unsigned size; a negative target would turn into a huge number and fail
            // here as well.
            EXPECT_LE(static_cast<size_t>(target.Target), set.ListMission().size()) << "a milestone no week can reach";
            last = target.Target;
        }
        for (const Nalvo2::MissionConfig* m : set.ListMission()) {
            // insert reports false in second when the name is already in the set, which makes the
            // insertion itself the duplicate check.
            EXPECT_TRUE(names.insert(m->name).second) << m->name << ": names key the saved values, one per mission";
            if (!m->IsBoolean) {
                // Only missions that aren't boolean must carry the "()" marker in their
                // description; a boolean one may leave it out.
                EXPECT_NE(m->Description.find("()"), std::string::npos) << m->name;
            }
        }
    }
}

TEST(MissionsContent, EveryAchievementHasItsTextConditionsAndRewards) {
    engine::Runtime::Reset();
    std::vector<std::string> problems;
    const Nalvo2::AchievementData data = Nalvo2::AchievementAsset::Load(Nalvo2::AchievementAsset::PATH, problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    for (const auto& config : data.configs) {
        // The detail text must contain an asterisk somewhere; its position and the number of them
        // are left open.
        EXPECT_NE(config.Detail.find('*'), std::string::npos) << config.name;
        EXPECT_GT(config.GetStepCondition(0), 0) << config.name;
        // Compares two neighbouring late steps and demands a strict rise, so a condition that
        // levels off by step 4 fails.
        EXPECT_GT(config.GetStepCondition(5), config.GetStepCondition(4)) << config.name << ": endless steps rise";
        EXPECT_GT(config.GetReward(0).Amount, 0) << config.name;
        EXPECT_NE(config.RewardType, Nalvo2::RewardType::Lives) << config.name << ": the wallet takes no lives";
        EXPECT_NE(config.RewardType, Nalvo2::RewardType::SpinTicket) << config.name;
    }
}

// A missing asset is reported, never read as an empty week; slots are known by their names.
TEST(MissionsContent, AMissingSetsAssetIsReportedAndSlotsAreKnownByName) {
    engine::Runtime::Reset();
    std::vector<std::string> problems;
    // Calls the asset loader directly, because here a problem is the expected result and must not
    // be turned into a failure.
    EXPECT_TRUE(Nalvo2::WeeklySetAsset::Load("Config/NoSuchSets", problems).empty());
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(Nalvo2::WeeklySetAsset::SlotByName("ClearLevelMode"), Nalvo2::WeeklyMission::ClearLevelMode);
    EXPECT_EQ(Nalvo2::WeeklySetAsset::SlotByName("WinPvp"), Nalvo2::WeeklyMission::WinPvp);
    // Count stands for "no such slot", so a caller has to compare against it before using the
    // result as a slot.
    EXPECT_EQ(Nalvo2::WeeklySetAsset::SlotByName("NoSlot"), Nalvo2::WeeklyMission::Count);
}

} // namespace
