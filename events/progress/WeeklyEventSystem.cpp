/*
 * Tracks the weekly missions and the targets reached by claiming them. The On... hooks map a game
 * action to mission slots, Add and Set fetch the slot's config, and UpdateMission or SetMission
 * change the stored value if Counts allows it. Claiming a mission raises m_TargetCount, which in
 * turn opens targets. SetupSystem must run first: until it sets m_IsActive, reads give 0 or false
 * and the hooks change nothing.
 */
#include "events/progress/WeeklyEventSystem.h"

#include <algorithm>

#include "core/components/Components.h"
#include "core/components/PlayerStateRecords.h"

namespace Nalvo2 {

// The maps and the target list are moved in, while data is kept as a pointer and must outlive its
// use here. claimedCount should agree with the claims passed in, because later claims count on
// from it.
void WeeklyEventSystem::SetupSystem(const WeeklyMissionConfig* data, ValueMap values, ClaimMap claims,
                                    std::vector<bool> targets, int claimedCount) {
    m_Data = data;
    m_DictValue = std::move(values);
    m_DictClaim = std::move(claims);
    m_ListClaimTarget = std::move(targets);
    m_TargetCount = claimedCount;
    m_IsActive = true;
}

int WeeklyEventSystem::GetValue(const MissionConfig* config) const {
    if (!m_IsActive || !config) return 0;
    auto it = m_DictValue.find(config->name);
    return it == m_DictValue.end() ? 0 : it->second;
}

bool WeeklyEventSystem::IsClaimed(const MissionConfig* config) const {
    if (!m_IsActive || !config) return false;
    auto it = m_DictClaim.find(config->name);
    return it != m_DictClaim.end() && it->second;
}

bool WeeklyEventSystem::IsCanClaim(const MissionConfig* config) const {
    // Tells whether the goal is reached and stays true after the claim; ClaimMission checks for an
    // earlier claim itself.
    return m_IsActive && config && GetValue(config) >= config->MaxValue;
}

bool WeeklyEventSystem::ClaimMission(const MissionConfig* config) {
    // The map check matters for a goal of 0: a mission missing from the loaded set reads as value
    // 0 and would otherwise pass as reached.
    if (!IsCanClaim(config) || IsClaimed(config) || !m_DictValue.count(config->name)) return false;
    m_DictClaim[config->name] = true;
    // Targets are measured in claimed missions, so this must rise once per successful claim.
    ++m_TargetCount;
    return true;
}

bool WeeklyEventSystem::IsTargetClaimed(int index) const {
    if (!m_IsActive || index < 0 || index >= static_cast<int>(m_ListClaimTarget.size())) return false;
    return m_ListClaimTarget[static_cast<size_t>(index)];
}

bool WeeklyEventSystem::IsCanClaimTarget(int index) const {
    // The claim list and the configured targets may differ in length, so the index has to fit
    // both.
    if (!m_IsActive || !m_Data || index < 0 || index >= static_cast<int>(m_ListClaimTarget.size()) ||
        index >= static_cast<int>(m_Data->Targets.size()))
        return false;
    // Compares the number of claimed missions: a Target of 3 opens with the third claim.
    return m_TargetCount >= m_Data->Targets[static_cast<size_t>(index)].Target;
}

// Claiming a target spends nothing from m_TargetCount, so one count can open several targets, and
// each can be claimed once.
bool WeeklyEventSystem::ClaimTarget(int index) {
    if (!IsCanClaimTarget(index) || IsTargetClaimed(index)) return false;
    m_ListClaimTarget[static_cast<size_t>(index)] = true;
    return true;
}

// Only missions of the loaded set count: a mission set in the config but missing from the
// loaded maps is not written into them.
bool WeeklyEventSystem::Counts(const MissionConfig* config) const {
    // A claimed mission is frozen, so its value no longer changes.
    return m_IsActive && config && m_DictValue.count(config->name) && !IsClaimed(config);
}

void WeeklyEventSystem::UpdateMission(const MissionConfig* config, int plus) {
    if (!Counts(config)) return;
    // Counts has confirmed the key exists, so this lookup does not insert. With value 8, plus 5
    // and MaxValue 10 the result is 10.
    int& value = m_DictValue[config->name];
    // Added in 64 bits: a huge count stops at the goal instead of wrapping.
    value = static_cast<int>(std::min<long long>(static_cast<long long>(value) + plus, config->MaxValue));
}

void WeeklyEventSystem::SetMission(const MissionConfig* config, int value) {
    if (!Counts(config)) return;
    // The new value replaces the stored one, whether larger or smaller, and is held at the goal.
    m_DictValue[config->name] = std::min(value, config->MaxValue);
}

void WeeklyEventSystem::Add(WeeklyMission slot, int plus) {
    // The slot's config goes through Counts, which turns away null and missions outside the loaded
    // set.
    if (m_IsActive && m_Data) UpdateMission(m_Data->Get(slot), plus);
}

void WeeklyEventSystem::Set(WeeklyMission slot, int value) {
    if (m_IsActive && m_Data) SetMission(m_Data->Get(slot), value);
}

void WeeklyEventSystem::CheckDestroyBrickPvp() {
    // The component pointer is tested before isPlaying is read, as there may be no such component.
    if (Components::PvpComponent && Components::PvpComponent->isPlaying) Add(WeeklyMission::DestroyBrickPvp, 1);
}

void WeeklyEventSystem::OnClearLevelMode() { Add(WeeklyMission::ClearLevelMode, 1); }
void WeeklyEventSystem::OnReach3StarLevel() { Add(WeeklyMission::Reach3StarLevel, 1); }
// One call feeds three missions, plus the PvP brick mission while a PvP game is playing. The
// static and explosion brick hooks do not make that PvP check.
void WeeklyEventSystem::OnDestroyNormalBrick() {
    for (WeeklyMission m :
         {WeeklyMission::DestroyNormalBrick_1, WeeklyMission::DestroyNormalBrick_2, WeeklyMission::DestroyNormalBrick_3})
        Add(m, 1);
    CheckDestroyBrickPvp();
}
void WeeklyEventSystem::OnDestroyStaticBrick() { Add(WeeklyMission::DestroyStaticBrick, 1); }
void WeeklyEventSystem::OnDestroyExplosionBrick() { Add(WeeklyMission::DestroyExplosionBrick, 1); }
// Both missions count the same pickup but stop at their own goals: with goals 10 and 20, twelve
// pickups from zero leave 10 and 12.
void WeeklyEventSystem::OnCollectAddballItem() {
    Add(WeeklyMission::CollectAddballItem_1, 1);
    Add(WeeklyMission::CollectAddballItem_2, 1);
}
void WeeklyEventSystem::OnCollectAddballClassic() { Add(WeeklyMission::CollectAddballItemClassic, 1); }
void WeeklyEventSystem::OnPlayClassic() { Add(WeeklyMission::PlayClassic, 1); }
// The turn is a running figure and not an increment, so it is set; adding turns 1, 2 and 3 would
// give 6 instead of 3.
void WeeklyEventSystem::OnPassTurnClassic(int turn) {
    Set(WeeklyMission::PassTurnClassic_1, turn);
    Set(WeeklyMission::PassTurnClassic_2, turn);
}
void WeeklyEventSystem::OnPlay100balls() { Add(WeeklyMission::Play100balls, 1); }
void WeeklyEventSystem::OnClear100balls() { Add(WeeklyMission::Clear100balls, 1); }
// Set for the same reason: the score is passed as a whole amount, not as points to add.
void WeeklyEventSystem::OnReachTargetScore100Balls(int score) { Set(WeeklyMission::ReachTargetScore100Balls, score); }
void WeeklyEventSystem::OnUseLightningSkill() { Add(WeeklyMission::UseLightningSkill, 1); }
void WeeklyEventSystem::OnUseAddballSkill() { Add(WeeklyMission::UseAddballSkill, 1); }
void WeeklyEventSystem::OnUseUndoSkill() { Add(WeeklyMission::UseUndoSkill, 1); }
void WeeklyEventSystem::OnUseContinue() { Add(WeeklyMission::UseContinue, 1); }
void WeeklyEventSystem::OnClaimLevelReward() { Add(WeeklyMission::ClaimLevelReward, 1); }
void WeeklyEventSystem::OnClaimDailyReward() { Add(WeeklyMission::ClaimDailyReward, 1); }
void WeeklyEventSystem::OnOpenBallTabInShop() { Add(WeeklyMission::OpenBallTabInShop, 1); }
void WeeklyEventSystem::OnWatchVideoInShop() { Add(WeeklyMission::WatchVideoInShop, 1); }
void WeeklyEventSystem::OnOpenStarChest() { Add(WeeklyMission::ClaimStarChest, 1); }
void WeeklyEventSystem::OnOpenLevelChest() { Add(WeeklyMission::ClaimLevelChest, 1); }
void WeeklyEventSystem::OnOpenLBWorldLevel() { Add(WeeklyMission::OpenLBWorldLevel, 1); }
void WeeklyEventSystem::OnOpenLBWorldClassic() { Add(WeeklyMission::OpenLBWorldClassic, 1); }
void WeeklyEventSystem::OnOpenLBWorld100ball() { Add(WeeklyMission::OpenLBWorld100ball, 1); }
void WeeklyEventSystem::OnPlayPvp() {
    Add(WeeklyMission::PlayPvp_1, 1);
    Add(WeeklyMission::PlayPvp_2, 1);
}
void WeeklyEventSystem::OnWinPvp() { Add(WeeklyMission::WinPvp, 1); }

} // namespace Nalvo2
