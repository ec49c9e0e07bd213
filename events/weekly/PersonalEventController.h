#pragma once
// The player's weekly mission event: which authored set runs this week (the stored week
// counter modulo the sets), its values, claims and milestone flags loaded into the weekly
// system and saved back, renewed at NEW_WEEK, restored from the cloud copy, and the pays of
// weekly missions and milestones (and of the daily rows the mission screen hands it). It also
// keeps what the menu icon shows: whether it is shown, its countdown and its notice dot.
//
// Every pay is checked first: only a reached, unclaimed mission or milestone pays, and its flag
// is set and saved before anything is granted, so a second call pays nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "events/progress/WeeklyMissionConfig.h"

namespace Root {
class IDataService;
struct CloudEventData;
} // namespace Root

namespace Nalvo2 {

struct UserData;
class WeeklyEventSystem;
class WeeklyEventController;

// The weekly part of the cloud copy: values, claims and milestones in mission order, and the
// week counter. Arrays of any length: only the entries both sides hold are used.
struct WeeklyCloudValues {
    std::vector<int> V;
    std::vector<int> S;
    std::vector<int> T;
    int WI = 0;
};

class PersonalEventController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr const char* DATA_INDEX = "Weekly_Data_Key";
    static constexpr const char* TARGET = "Target";
    // The milestone bar is drawn for this many claimed missions, whatever the set holds.
    static constexpr int TOTAL_MISSION = 20;

    // Scene references.
    UserData* m_UserData = nullptr;
    std::vector<WeeklyMissionConfig> m_Datas;
    Root::IDataService* m_DataService = nullptr; // the hub's plain store when unset
    WeeklyEventSystem* m_System = nullptr;       // Systems::WeeklyEvent when unset
    WeeklyEventController* m_EventGeneral = nullptr;
    // Told the set whenever the week's missions load (the cloud sync keeps it for its copy).
    std::function<void(const WeeklyMissionConfig&)> m_OnWeeklyConfig;
    bool m_IsWeeklyEvent = true; // the remote switch "WeeklyEvent"

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    void LoadMissions(bool isOverride);
    void SaveMissions();
    void RenewMissions();
    void ResetMissions();
    void CheckShowNoti();
    void CountTimeLeft();
    void SyncCloudData(const WeeklyCloudValues& record);
    // Pays a mission; `isWeekly` false for a daily row, which the mission screen has checked.
    bool ClaimMission(const MissionConfig* config, bool isWeekly);
    bool ClaimTarget(int index);

    // The weekly item of the cloud copy: the week, the star tournament's claim state and start
    // day, the loaded set's values, claims and milestones, and the week counter.
    Root::CloudEventData CloudCopy() const;
    // This week's set: m_Datas[counter mod count], or none without sets.
    const WeeklyMissionConfig* CurrentSet() const;
    bool IsMissionLoaded() const { return m_IsMissionLoaded; }
    bool IsIconShown() const { return m_IconShown; }
    bool IsNoti() const { return m_Noti; }
    const std::string& IconCountDown() const { return m_IconCountDown; }
    int TimeLeft() const { return m_TimeLeft; }
    // The milestone bar's fill, 0 to 1.
    float TargetFill() const;

    // The weekly system the event loads into (the registry's unless a test set one).
    WeeklyEventSystem* System() const;

private:
    int Counter() const;
    void Pay(const Reward& reward);
    void Raise(GameEvent gameEvent, const Params& param = {});

    EventController* m_EventController = nullptr;
    bool m_IsMissionLoaded = false;
    bool m_IconShown = false;
    bool m_Noti = false;
    std::string m_IconCountDown;
    int m_TimeLeft = 0;
};

} // namespace Nalvo2
