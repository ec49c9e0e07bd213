/*
 * Moves weekly mission progress between the stored keys, the weekly system and the cloud record,
 * driven by the events the week clock raises. OLD_WEEK loads the stored values once; NEW_WEEK
 * clears them, advances the stored counter and loads the next set. After a load the weekly system
 * holds the live numbers, and SaveMissions copies them back to the store on SAVE_MISSION_EVENT and
 * after a successful weekly claim. The cloud arrays carry no names, so they depend on the order of
 * ListMission.
 */
#include "events/weekly/PersonalEventController.h"

#include <algorithm>

#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "events/progress/WeeklyEventSystem.h"
#include "events/weekly/WeekClock.h"
#include "events/weekly/WeeklyEventController.h"
#include "events/weekly/WeeklyReceivers.h"
#include "services/IDataService.h"
#include "services/cloud/CloudData.h"
#include "services/hub/ServicesManager.h"
#include "services/records/UserData.h"

namespace Nalvo2 {
namespace {

// Keys hold the mission's name but no set number, so missions of the same name in two sets share
// their stored progress; a mission named Play keeps its value under Play_Value.
std::string ValueKey(const MissionConfig& m) { return m.name + "_Value"; }
std::string ClaimKey(const MissionConfig& m) { return m.name + "_Claim"; }
std::string TargetKey(size_t i) { return PersonalEventController::TARGET + std::to_string(i); }

// A tagged event meant for this controller, with its value.
template <class T>
std::optional<T> ForPersonalEvent(const Params& param) {
    const auto tag = TryParam<std::type_index>(param, 0);
    if (!tag || *tag != WeeklyReceiver::PersonalEventTag()) return std::nullopt;
    return TryParam<T>(param, 1);
}

} // namespace

void PersonalEventController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    for (const WeeklyMissionConfig& set : m_Datas) set.ClearListMission();
    if (!m_DataService) m_DataService = ServicesManager::DataNormal();
    m_IconShown = false; // shown on the first ACTIVE_EVENT
}

WeeklyEventSystem* PersonalEventController::System() const {
    return m_System ? m_System : Systems::WeeklyEvent.get();
}

void PersonalEventController::Raise(GameEvent gameEvent, const Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

int PersonalEventController::Counter() const { return m_DataService ? m_DataService->GetInt(DATA_INDEX, 0) : 0; }

const WeeklyMissionConfig* PersonalEventController::CurrentSet() const {
    if (m_Datas.empty()) return nullptr;
    const int n = static_cast<int>(m_Datas.size());
    // The counter can be negative, since SyncCloudData stores the record's number as it comes, so
    // the remainder is lifted into range: with 3 sets, 7 gives 1, and -1 gives -1 + 3 = 2. The
    // pointer leads into m_Datas, so the sets must stay in place while one is loaded.
    return &m_Datas[static_cast<size_t>((Counter() % n + n) % n)];
}

void PersonalEventController::LoadMissions(bool isOverride) {
    if (m_IsMissionLoaded && !isOverride) return;
    const WeeklyMissionConfig* set = CurrentSet();
    WeeklyEventSystem* system = System();
    if (!set || !m_DataService || !system) return;
    // Set only once the set, store and system are all there, so a load that returned early is
    // tried again at the next OLD_WEEK.
    m_IsMissionLoaded = true;
    if (m_OnWeeklyConfig) m_OnWeeklyConfig(*set);
    WeeklyEventSystem::ValueMap values;
    WeeklyEventSystem::ClaimMap claims;
    int count = 0;
    for (const MissionConfig* m : set->ListMission()) {
        claims[m->name] = m_DataService->GetBool(ClaimKey(*m), false);
        values[m->name] = m_DataService->GetInt(ValueKey(*m), 0);
        // A claimed flag adds 1, so the number of claimed missions is rebuilt from the flags
        // rather than stored.
        count += claims[m->name];
    }
    std::vector<bool> targets;
    for (size_t i = 0; i < set->Targets.size(); ++i) targets.push_back(m_DataService->GetBool(TargetKey(i), false));
    system->SetupSystem(set, std::move(values), std::move(claims), std::move(targets), count);
    CheckShowNoti();
    Raise(GameEvent::PUT_WEEKLY_DATA);
}

// Writes the loaded set, taken from the system rather than from the counter, into the store; the
// caller decides when to save the file. While the system is inactive Data() is null and nothing is
// written, so stored progress is not overwritten with zeros.
void PersonalEventController::SaveMissions() {
    const WeeklyEventSystem* system = System();
    const WeeklyMissionConfig* set = system ? system->Data() : nullptr;
    if (!set || !m_DataService) return;
    for (const MissionConfig* m : set->ListMission()) {
        m_DataService->SetBool(ClaimKey(*m), system->IsClaimed(m));
        m_DataService->SetInt(ValueKey(*m), system->GetValue(m));
    }
    for (size_t i = 0; i < set->Targets.size(); ++i)
        m_DataService->SetBool(TargetKey(i), system->IsTargetClaimed(static_cast<int>(i)));
}

void PersonalEventController::ResetMissions() {
    const WeeklyMissionConfig* set = CurrentSet();
    if (!set || !m_DataService) return;
    for (const MissionConfig* m : set->ListMission()) {
        m_DataService->SetBool(ClaimKey(*m), false);
        m_DataService->SetInt(ValueKey(*m), 0);
    }
    for (size_t i = 0; i < set->Targets.size(); ++i) m_DataService->SetBool(TargetKey(i), false);
}

// The week clock saves the new week's stamp together with what this writes, in one save.
void PersonalEventController::RenewMissions() {
    if (!m_DataService) return;
    // The reset has to come before the counter moves, as both it and the load go by CurrentSet.
    // With 3 sets and a counter of 2, set 2 is cleared, 3 is stored and set 0 is loaded.
    ResetMissions();
    m_DataService->SetInt(DATA_INDEX, Counter() + 1);
    // Without this LoadMissions(false) would return at once and last week's set would stay in the
    // system.
    m_IsMissionLoaded = false;
    LoadMissions(false);
}

void PersonalEventController::SyncCloudData(const WeeklyCloudValues& record) {
    if (!m_DataService || m_Datas.empty()) return;
    engine::Debug::Log("Weekly event: restored from the cloud copy");
    // Written first, because CurrentSet picks the set whose missions the arrays are matched to by
    // position.
    m_DataService->SetInt(DATA_INDEX, record.WI);
    const WeeklyMissionConfig* set = CurrentSet();
    const auto& missions = set->ListMission();
    // With 4 values for 6 missions the first 4 are written and the last 2 keep what the store
    // already holds.
    const size_t values = std::min(record.V.size(), missions.size());
    for (size_t i = 0; i < values; ++i) m_DataService->SetInt(ValueKey(*missions[i]), record.V[i]);
    const size_t claims = std::min(record.S.size(), missions.size());
    for (size_t i = 0; i < claims; ++i) m_DataService->SetBool(ClaimKey(*missions[i]), record.S[i] > 0);
    const size_t targets = std::min(record.T.size(), set->Targets.size());
    for (size_t i = 0; i < targets; ++i) m_DataService->SetBool(TargetKey(i), record.T[i] > 0);
    LoadMissions(true);
}

Root::CloudEventData PersonalEventController::CloudCopy() const {
    Root::CloudEventData copy;
    if (m_DataService) {
        copy.W = m_DataService->GetInt(WeeklyEventController::WEEK_KEY, 0);
        // 2 means claimed, 1 claimable and 0 neither; the claimed flag is tested first and wins
        // when both are set.
        copy.ST = m_DataService->GetBool(WeeklyEventController::IS_CLAIM_STAR_TOUR, false) ? 2
                  : m_DataService->GetBool(WeeklyEventController::CLAIM_STAR_TOUR, false) ? 1
                                                                                            : 0;
        copy.STB = m_DataService->GetInt(WeeklyEventController::DAY_START_STAR_TOUR, 0);
        copy.WI = Counter();
    }
    const WeeklyEventSystem* system = System();
    if (const WeeklyMissionConfig* set = system ? system->Data() : nullptr) {
        // This is the order SyncCloudData reads, so entry i belongs to the same mission both ways.
        // With no active set the arrays stay empty, and restoring them changes no stored value or
        // claim.
        for (const MissionConfig* m : set->ListMission()) {
            copy.V.push_back(system->GetValue(m));
            copy.S.push_back(system->IsClaimed(m) ? 1 : 0);
        }
        for (size_t i = 0; i < set->Targets.size(); ++i)
            copy.T.push_back(system->IsTargetClaimed(static_cast<int>(i)) ? 1 : 0);
    }
    return copy;
}

void PersonalEventController::CheckShowNoti() {
    const WeeklyEventSystem* system = System();
    const WeeklyMissionConfig* set = system ? system->Data() : nullptr;
    // Starts from false on each call so that the dot goes out after the last claim; IsCanClaim
    // stays true for a claimed mission, hence the second test below.
    m_Noti = false;
    if (!set) return;
    for (const MissionConfig* m : set->ListMission())
        if (system->IsCanClaim(m) && !system->IsClaimed(m)) m_Noti = true;
    for (size_t i = 0; i < set->Targets.size(); ++i)
        if (system->IsCanClaimTarget(static_cast<int>(i)) && !system->IsTargetClaimed(static_cast<int>(i)))
            m_Noti = true;
}

// From 2 it shows 00:00:02, then 00:00:01, then at 0 asks for a time check and hides the icon.
// Below 0 it does nothing, so the check is asked for once per countdown.
void PersonalEventController::CountTimeLeft() {
    const int t = m_TimeLeft;
    if (t < 0) return;
    if (t > 0) {
        m_IconCountDown = WeekClock::GetFormatTimeBySecond(t);
    } else {
        if (m_EventGeneral) m_EventGeneral->CheckTimeLeft(false);
        m_IconShown = false;
    }
    --m_TimeLeft;
}

float PersonalEventController::TargetFill() const {
    const WeeklyEventSystem* system = System();
    const int count = system ? system->GetTargetCount() : 0;
    // 5 claimed missions fill 5 / 20 = 0.25; 25 would give 1.25 and is held at 1.
    return std::clamp(static_cast<float>(count) / TOTAL_MISSION, 0.0f, 1.0f);
}

void PersonalEventController::Pay(const Reward& reward) {
    if (reward.Type == RewardType::Lives) {
        Raise(GameEvent::MISSION_REFILL_LIVES, {reward.Amount});
    } else if (m_UserData) {
        m_UserData->ClaimReward(reward.Type, reward.Amount);
    }
}

bool PersonalEventController::ClaimMission(const MissionConfig* config, bool isWeekly) {
    if (!config) return false;
    if (isWeekly) {
        WeeklyEventSystem* system = System();
        // The system's ClaimMission both checks and marks, so it must succeed before Pay is
        // reached. A daily row skips this step, and its caller must not hand in the same one
        // twice.
        if (!system || !system->ClaimMission(config)) return false;
        SaveMissions();
        if (m_DataService) m_DataService->Save();
    }
    Pay(config->Reward);
    Raise(GameEvent::UPDATE_RUBY, {m_UserData ? m_UserData->Ruby : 0});
    Raise(GameEvent::SHOW_REWARD_EFFECT, {config->Reward.Type, config->Reward.Amount});
    if (isWeekly) {
        CheckShowNoti();
        Raise(GameEvent::PUT_WEEKLY_DATA);
    }
    return true;
}

bool PersonalEventController::ClaimTarget(int index) {
    WeeklyEventSystem* system = System();
    const WeeklyMissionConfig* set = system ? system->Data() : nullptr;
    // An index the system refuses ends here, before Targets is indexed with it below. LoadMissions
    // made one flag per entry of Targets, so both have the same length.
    if (!set || !system->ClaimTarget(index)) return false;
    SaveMissions();
    if (m_DataService) m_DataService->Save();
    for (const Reward& reward : set->Targets[static_cast<size_t>(index)].Rewards) Pay(reward);
    Raise(GameEvent::UPDATE_RUBY, {m_UserData ? m_UserData->Ruby : 0});
    CheckShowNoti();
    Raise(GameEvent::PUT_WEEKLY_DATA);
    return true;
}

void PersonalEventController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::CONTINUE_AFTER_LOSE:
        if (WeeklyEventSystem* system = System()) system->OnUseContinue();
        break;
    case GameEvent::CHECK_NOTI_EVENT: CheckShowNoti(); break;
    case GameEvent::NEW_WEEK: RenewMissions(); break;
    case GameEvent::OLD_WEEK: LoadMissions(false); break;
    case GameEvent::ACTIVE_EVENT:
        // The remote switch keeps the icon hidden even when the clock reports the event active.
        if (const auto active = ForPersonalEvent<bool>(param)) m_IconShown = m_IsWeeklyEvent && *active;
        break;
    case GameEvent::ONE_SEC: CountTimeLeft(); break;
    case GameEvent::SAVE_MISSION_EVENT: SaveMissions(); break;
    case GameEvent::SYNC_CLOUD: {
        const auto tag = TryParam<std::type_index>(param, 0);
        const auto record = TryParam<Root::CloudEventData>(param, 1);
        if (tag && *tag == std::type_index(typeid(Root::CloudReceiver::PersonalEventController)) && record)
            SyncCloudData({record->V, record->S, record->T, record->WI});
        break;
    }
    case GameEvent::SET_TIME_LEFT_EVENT:
        if (const auto seconds = ForPersonalEvent<int>(param)) m_TimeLeft = *seconds;
        break;
    default: break;
    }
}

} // namespace Nalvo2
