/*
 * Turns the JSON asset into weekly mission sets and reports what it rejects as text. Load hands
 * each entry of "Sets" to ReadSet, which resolves slots through SlotByName and rewards through
 * ReadReward. A rejected mission or milestone is skipped and reading goes on with the next one.
 * Messages are appended to the caller's list, which is not cleared here.
 */
#include "events/weekly/WeeklySetAsset.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace Nalvo2 {
namespace {

// The position of a name is its WeeklyMission value, because SlotByName casts the index, so the
// order must follow the enum. A name too few would still compile and leave a null entry at the
// end, which the string comparison cannot take.
constexpr std::array<const char*, WeeklyMissionConfig::SLOT_COUNT> SLOT_NAMES{
    "OpenLBWorld100ball", "ClearLevelMode",       "DestroyNormalBrick_1", "DestroyNormalBrick_2",
    "DestroyNormalBrick_3", "DestroyExplosionBrick", "DestroyStaticBrick", "ClaimDailyReward",
    "CollectAddballItemClassic", "ReachTargetScore100Balls", "Reach3StarLevel", "OpenBallTabInShop",
    "WatchVideoInShop", "UseAddballSkill",     "UseUndoSkill",         "UseLightningSkill",
    "Play100balls",     "Clear100balls",       "PlayClassic",          "PassTurnClassic_1",
    "PassTurnClassic_2", "OpenLBWorldClassic", "OpenLBWorldLevel",     "ClaimLevelReward",
    "CollectAddballItem_1", "CollectAddballItem_2", "UseContinue",     "ClaimLevelChest",
    "ClaimStarChest",   "PlayPvp_1",           "PlayPvp_2",            "DestroyBrickPvp",
    "WinPvp"};

// A reward record, or none when it is not one.
bool ReadReward(const nlohmann::json& j, Reward& out) {
    // The conversion reports a malformed record by throwing; out is then left as it was.
    try {
        out = j.get<Reward>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

WeeklyMissionConfig ReadSet(const nlohmann::json& j, const std::string& where, std::vector<std::string>& problems) {
    WeeklyMissionConfig set;
    if (j.contains("Missions") && j["Missions"].is_array())
        for (const nlohmann::json& m : j["Missions"]) {
            const std::string slotName = m.value("Slot", "");
            // An unknown or absent slot gives Count, which the check below rejects.
            const WeeklyMission slot = WeeklySetAsset::SlotByName(slotName);
            MissionConfig mission;
            mission.name = m.value("name", "");
            mission.KeyName = slotName;
            mission.IsBoolean = m.value("IsBoolean", false);
            mission.MaxValue = m.value("MaxValue", 0);
            mission.Description = m.value("Description", "");
            // The key is tested first because reading a missing key of a const json object is
            // undefined.
            const bool rewardOk = m.contains("Reward") && ReadReward(m["Reward"], mission.Reward);
            if (slot == WeeklyMission::Count || mission.name.empty() || mission.MaxValue <= 0 || !rewardOk) {
                problems.push_back(where + ": mission \"" + mission.name + "\" (slot \"" + slotName +
                                   "\") needs a known slot, a name, a goal above 0 and a reward");
                continue;
            }
            set.Set(slot, std::move(mission));
        }
    if (j.contains("Targets") && j["Targets"].is_array())
        for (const nlohmann::json& t : j["Targets"]) {
            WeeklyTargetConfig target;
            target.Target = t.value("Target", 0);
            if (t.contains("Rewards") && t["Rewards"].is_array())
                for (const nlohmann::json& r : t["Rewards"]) {
                    Reward reward;
                    if (ReadReward(r, reward)) target.Rewards.push_back(reward);
                }
            // Unreadable rewards were dropped above without a message, so a milestone with three
            // rewards, one of them bad, stays with two. It fails only when none is left.
            if (target.Target <= 0 || target.Rewards.empty()) {
                problems.push_back(where + ": a milestone needs a target above 0 and a reward");
                continue;
            }
            set.Targets.push_back(std::move(target));
        }
    if (set.ListMission().empty()) problems.push_back(where + ": a set without missions");
    return set;
}

} // namespace

WeeklyMission WeeklySetAsset::SlotByName(const std::string& name) {
    // Exact, case-sensitive match: "ClearLevelMode" stands at index 1 and gives WeeklyMission(1).
    for (size_t i = 0; i < SLOT_NAMES.size(); ++i)
        if (name == SLOT_NAMES[i]) return WeeklyMission(static_cast<int>(i));
    return WeeklyMission::Count;
}

std::vector<WeeklyMissionConfig> WeeklySetAsset::Load(const std::string& path, std::vector<std::string>& problems) {
    std::vector<WeeklyMissionConfig> sets;
    const auto json = engine::Assets::LoadJson(path);
    if (!json || !json->contains("Sets") || !(*json)["Sets"].is_array()) {
        problems.push_back(path + ": no \"Sets\" array");
        return sets;
    }
    const nlohmann::json& list = (*json)["Sets"];
    for (size_t i = 0; i < list.size(); ++i) {
        // The number in the messages is the position in the asset. If set 0 is dropped, set 1
        // becomes the first result but is still reported as set 1.
        WeeklyMissionConfig set = ReadSet(list[i], path + " set " + std::to_string(i), problems);
        if (!set.ListMission().empty()) sets.push_back(std::move(set));
    }
    return sets;
}

} // namespace Nalvo2
