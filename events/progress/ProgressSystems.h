#pragma once
// The counters that play feeds at the counted moments: achievements, daily missions and the
// weekly event. Until their screens and stores exist nothing is active, so the hooks count
// nothing; they are virtual so a test can put a recording instance in place.
#include <map>
#include <string>
#include <vector>

namespace Nalvo2 {

// One mission definition shared by the daily and the weekly missions.
struct MissionConfig {
    std::string name;
    int MaxValue = 0;
};

class AchievementSystem {
public:
    virtual ~AchievementSystem() = default;
    virtual void DestroyBrickLevel(int brickCount);
    virtual void DestroyBrickClassic(int brickCount);
    virtual void DestroyBrick100Balls(int brickCount);
    virtual void DestroyBrickRapid(int brickCount);
    virtual void UseLightning(int useCount);
    virtual void UseMoreBall(int useCount);
    virtual void UseUndo(int useCount);
    int Progress(const std::string& achievement) const;

protected:
    void Add(const std::string& achievement, int amount);
    std::map<std::string, int> progress;
    std::map<std::string, int> step;
};

class DailyMissionSystem {
public:
    virtual ~DailyMissionSystem() = default;
    // A key that is not among today's missions is ignored.
    virtual void AddValueMission(const std::string& keyName, int value);
    virtual void SetValueMission(const std::string& keyName, int value);
};

class WeeklyEventSystem {
public:
    virtual ~WeeklyEventSystem() = default;
    bool isActive = false;

    int GetValue(const MissionConfig* config) const;
    bool IsClaimed(const MissionConfig* config) const;
    bool IsTargetClaimed(int index) const;

    virtual void OnDestroyNormalBrick() {}
    virtual void OnDestroyExplosionBrick() {}
    virtual void OnDestroyStaticBrick() {}
    virtual void OnCollectAddballItem() {}
    virtual void OnCollectAddballClassic() {}
    virtual void OnUseLightningSkill() {}
    virtual void OnUseAddballSkill() {}
    virtual void OnUseUndoSkill() {}
    virtual void OnPlay100balls() {}
    virtual void OnClear100balls() {}
    virtual void OnReachTargetScore100Balls(int /*score*/) {}
    virtual void OnPlayClassic() {}
    virtual void OnPassTurnClassic(int /*turn*/) {}
    virtual void OnWatchVideoInShop() {}

protected:
    std::map<std::string, int> missionValues;
    std::map<std::string, bool> missionClaimed;
    std::vector<bool> targetClaimed;
};

} // namespace Nalvo2
