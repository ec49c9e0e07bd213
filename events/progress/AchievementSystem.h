#pragma once
// Progress and current step of every achievement, and one hook per counted action. The
// achievement controller fills it at its start (Init) and hears each change through its view,
// which redraws the row and raises the notice outside a game. Before Init the hooks count into
// zeroed values that Init replaces. Hooks are virtual so a test can put a recording instance in
// place.
#include <array>
#include <optional>
#include <vector>

#include "events/progress/AchievementData.h"

namespace Nalvo2 {

// What the system tells its controller: a row changed, the notice may have.
class IAchievementView {
public:
    virtual ~IAchievementView() = default;
    virtual void ReloadAchievementData(Achievement achievement) = 0;
    virtual void CheckNoti() = 0;
};

class AchievementSystem {
public:
    virtual ~AchievementSystem() = default;

    // Values by list position; arrays shorter than the list leave the rest at 0.
    void Init(const AchievementData* data, const std::vector<int>& progress, const std::vector<int>& step,
              IAchievementView* view);
    // Cloud values merged in: per achievement the larger progress and the larger step, so an
    // older or shorter copy never takes progress back or re-opens a claimed step.
    void MergeCloud(const std::vector<int>& progress, const std::vector<int>& step);

    void AddProgress(Achievement a, int plus, bool isNeedCheckNoti);
    void SetProgress(Achievement a, int value, bool isNeedCheckNoti);
    void SetStep(Achievement a, int step) { m_Step[Index(a)] = step; }
    int GetProgress(Achievement a) const { return m_Progress[Index(a)]; }
    int GetStep(Achievement a) const { return m_Step[Index(a)]; }
    const AchievementConfig* Config(Achievement a) const;

    // The current step's condition is met and the achievement not completed.
    bool IsCanClaim(Achievement a) const;
    // One claim advances one step: the step's reward, or none when there is nothing to claim.
    std::optional<Reward> Claim(Achievement a);
    // Some achievement can be claimed.
    bool AnyClaimable() const;

    bool IsInGame = false;

    // Hooks.
    void ClearLevelCount(int n) { AddProgress(Achievement::Clear_level_mode_count, n, true); }
    void ClearLevel(int level) { SetProgress(Achievement::Clear_level_n, level, true); }
    void CollectBall(int n) { SetProgress(Achievement::Collect_ball, n, true); }
    void CollectRuby(int n) { AddProgress(Achievement::Collect_ruby, n, true); }
    void CollectStar(int n) { AddProgress(Achievement::Collect_star, n, true); }
    virtual void DestroyBrickLevel(int n) { AddProgress(Achievement::Destroy_brick_level, n, true); }
    virtual void DestroyBrickClassic(int n) { AddProgress(Achievement::Destroy_brick_classic, n, true); }
    virtual void DestroyBrick100Balls(int n) { AddProgress(Achievement::Destroy_brick_100_balls, n, true); }
    virtual void DestroyBrickRapid(int n) { AddProgress(Achievement::Destroy_brick_rapid, n, true); }
    void ClaimDailyReward(int n) { AddProgress(Achievement::Get_daily_reward, n, true); }
    void OpenLevelChest(int n) { AddProgress(Achievement::Open_level_chest, n, true); }
    void OpenStarChest(int n) { AddProgress(Achievement::Open_star_chest, n, true); }
    void PlayClassic(int n) { AddProgress(Achievement::Play_classic, n, true); }
    void Play100Balls(int n) { AddProgress(Achievement::Play_100_balls, n, true); }
    void PlayRapid(int n) { AddProgress(Achievement::Play_rapid, n, true); }
    void PlayPvp(int n) { AddProgress(Achievement::Play_Pvp, n, true); }
    void WinPvp(int n) { AddProgress(Achievement::Win_Pvp, n, true); }
    void SpinCount(int n) { AddProgress(Achievement::Spin_count, n, true); }
    virtual void UseLightning(int n) { AddProgress(Achievement::Use_lightning, n, true); }
    virtual void UseMoreBall(int n) { AddProgress(Achievement::Use_more_ball, n, true); }
    virtual void UseUndo(int n) { AddProgress(Achievement::Use_undo, n, true); }

private:
    static size_t Index(Achievement a) { return static_cast<size_t>(a); }
    void Changed(Achievement a, bool isNeedCheckNoti);

    const AchievementData* m_Data = nullptr;
    IAchievementView* m_View = nullptr;
    std::array<int, ACHIEVEMENT_COUNT> m_Progress{};
    std::array<int, ACHIEVEMENT_COUNT> m_Step{};
};

} // namespace Nalvo2
