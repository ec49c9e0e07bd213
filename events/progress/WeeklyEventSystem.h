#pragma once
// This week's mission progress: a value and a claimed flag per mission of the week's set, a
// claimed flag per milestone gift and the number of missions claimed. The personal weekly event
// loads the stored values in (SetupSystem); until then the system is inactive and every hook
// counts nothing. Hooks are virtual so a test can put a recording instance in place.
#include <map>
#include <string>
#include <vector>

#include "events/progress/WeeklyMissionConfig.h"

namespace Nalvo2 {

class WeeklyEventSystem {
public:
    using ValueMap = std::map<std::string, int>;
    using ClaimMap = std::map<std::string, bool>;

    virtual ~WeeklyEventSystem() = default;

    // Takes this week's set and its loaded values over; the set must outlive the system's use.
    void SetupSystem(const WeeklyMissionConfig* data, ValueMap values, ClaimMap claims, std::vector<bool> targets,
                     int claimedCount);
    bool IsActive() const { return m_IsActive; }
    const WeeklyMissionConfig* Data() const { return m_IsActive ? m_Data : nullptr; }

    int GetValue(const MissionConfig* config) const;
    bool IsClaimed(const MissionConfig* config) const;
    // The value reached the goal (also after the claim: callers test IsClaimed too).
    bool IsCanClaim(const MissionConfig* config) const;
    // Marks a reached, unclaimed mission claimed; false (and nothing changes) otherwise, so a
    // second claim of the same mission pays nothing.
    bool ClaimMission(const MissionConfig* config);
    bool IsTargetClaimed(int index) const;
    bool GetTargetClaim(int index) const { return IsTargetClaimed(index); }
    bool IsCanClaimTarget(int index) const;
    // Marks a reached, unclaimed milestone claimed; false otherwise.
    bool ClaimTarget(int index);
    int GetTargetCount() const { return m_TargetCount; }

    // Counting primitives: nothing while inactive, for a mission not in the set or a claimed one.
    void UpdateMission(const MissionConfig* config, int plus);
    // A last-value mission: the value replaces the old one, also a lower one; capped at the goal.
    void SetMission(const MissionConfig* config, int value);

    // The hooks gameplay and the screens call at the counted moments.
    virtual void OnClearLevelMode();
    virtual void OnReach3StarLevel();
    virtual void OnDestroyNormalBrick();
    virtual void OnDestroyStaticBrick();
    virtual void OnDestroyExplosionBrick();
    virtual void OnCollectAddballItem();
    virtual void OnCollectAddballClassic();
    virtual void OnPlayClassic();
    virtual void OnPassTurnClassic(int turn);
    virtual void OnPlay100balls();
    virtual void OnClear100balls();
    virtual void OnReachTargetScore100Balls(int score);
    virtual void OnUseLightningSkill();
    virtual void OnUseAddballSkill();
    virtual void OnUseUndoSkill();
    virtual void OnUseContinue();
    virtual void OnClaimLevelReward();
    virtual void OnClaimDailyReward();
    virtual void OnOpenBallTabInShop();
    virtual void OnWatchVideoInShop();
    virtual void OnOpenStarChest();
    virtual void OnOpenLevelChest();
    virtual void OnOpenLBWorldLevel();
    virtual void OnOpenLBWorldClassic();
    virtual void OnOpenLBWorld100ball();
    virtual void OnPlayPvp();
    virtual void OnWinPvp();

private:
    void Add(WeeklyMission slot, int plus);
    void Set(WeeklyMission slot, int value);
    // Counts DestroyBrickPvp while a PvP match is being played.
    void CheckDestroyBrickPvp();
    bool Counts(const MissionConfig* config) const;

    const WeeklyMissionConfig* m_Data = nullptr;
    ValueMap m_DictValue;
    ClaimMap m_DictClaim;
    std::vector<bool> m_ListClaimTarget;
    int m_TargetCount = 0;
    bool m_IsActive = false;
};

} // namespace Nalvo2
