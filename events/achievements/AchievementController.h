#pragma once
// The achievements under the scene root: loads progress and steps from the plain store into the
// achievement system, counts what it hears itself (wins, finished games, ruby rises, the best
// level), pays claims, keeps the notice and each row's look, saves at pause and exchanges the
// values with the cloud copy.
//
// A claim pays one step and only a reached one: the step is advanced and saved before the
// reward is granted. Ruby rises count from the wallet as it stood at start, so the first
// UPDATE_RUBY's gain is counted too; spending never counts. A cloud copy is merged by the larger
// value and step, however short or old.
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "events/progress/AchievementSystem.h"

namespace Root {
class IDataService;
} // namespace Root

namespace Nalvo2 {

struct UserData;
struct GameProgressData;

// The cloud copy's achievement part: progress and steps in achievement order.
struct AchievementCloudValues {
    std::vector<int> P;
    std::vector<int> S;
};

class AchievementController : public engine::Component,
                              public IEventBehaviour,
                              public IEventListener,
                              public IAchievementView {
public:
    static constexpr const char* ACHIEVEMENT_PROGRESS = "AchievementProgress";
    static constexpr const char* ACHIEVEMENT_STEP = "AchievementStep";

    enum class RowLook { Below, Met, Completed };
    struct Row {
        int progress = 0;
        int condition = 0; // the current step's, or MaxCondition once completed
        RowLook look = RowLook::Below;
        Reward reward;
        std::string detail; // "*" replaced by the progress run
    };

    // Scene references.
    AchievementData m_Data;
    GameProgressData* m_GameProgress = nullptr;
    UserData* m_UserData = nullptr;
    Root::IDataService* m_DataService = nullptr; // the hub's plain store when unset
    AchievementSystem* m_System = nullptr;       // Systems::Achievement when unset
    // The cloud sync's achievement save; nothing is sent while unset.
    std::function<void(const AchievementCloudValues&)> m_SaveCloud;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // IAchievementView.
    void ReloadAchievementData(Achievement achievement) override;
    void CheckNoti() override;

    bool IsNoti() const;
    bool Claim(Achievement achievement);
    void SaveAchievement();
    AchievementCloudValues GetSaveData() const;
    void SyncCloudData(const AchievementCloudValues* record);
    void ResetLastRuby();
    Row RowOf(Achievement achievement) const;
    // Rows redrawn since start, for the screen.
    int Redraws() const { return m_Redraws; }

private:
    AchievementSystem* System() const;
    void Raise(GameEvent gameEvent, const Params& param = {});
    void ClearBestLevel();

    EventController* m_EventController = nullptr;
    int m_LastRuby = -1;
    int m_Redraws = 0;
    bool m_IsInit = false;
};

} // namespace Nalvo2
