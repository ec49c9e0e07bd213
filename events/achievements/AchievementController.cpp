/*
 * Connects the achievement counts to game events, the saved store, the wallet and the cloud copy.
 * BehaviourStart loads the stored values and gives the system pointers to m_Data and to this
 * controller, so both must stay alive while the system uses them. From then on OnEventRaise turns
 * events into counts, the system reports changes back through ReloadAchievementData and CheckNoti,
 * and Claim pays a reached step. The system may be absent, so the methods that use it test for
 * null first.
 */
#include "events/achievements/AchievementController.h"

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "services/IDataService.h"
#include "services/cloud/CloudData.h"
#include "services/hub/ServicesManager.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"

namespace Nalvo2 {
namespace {

// The key ends in the enum position: Collect_ruby is 3, giving "AchievementProgress3". Reordering
// the enum would attach saved values to other achievements.
std::string ProgressKey(int i) { return std::string(AchievementController::ACHIEVEMENT_PROGRESS) + std::to_string(i); }
std::string StepKey(int i) { return std::string(AchievementController::ACHIEVEMENT_STEP) + std::to_string(i); }

// Every "*" of the text becomes `with`.
std::string Replaced(const std::string& text, const std::string& with) {
    std::string out;
    for (char c : text) out += c == '*' ? with : std::string(1, c);
    return out;
}

} // namespace

// Resolved again at each call, so a system that is set or replaced later is picked up; the result
// can be null.
AchievementSystem* AchievementController::System() const {
    return m_System ? m_System : Systems::Achievement.get();
}

void AchievementController::Raise(GameEvent gameEvent, const Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

void AchievementController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    if (!m_DataService) m_DataService = ServicesManager::DataNormal();
    std::vector<int> progress(ACHIEVEMENT_COUNT, 0), steps(ACHIEVEMENT_COUNT, 0);
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        if (m_DataService) {
            progress[static_cast<size_t>(i)] = m_DataService->GetInt(ProgressKey(i), 0);
            steps[static_cast<size_t>(i)] = m_DataService->GetInt(StepKey(i), 0);
        }
        // Below 1 means endless for IsFinished. The reset must come before the skin count is
        // written to Collect_ball, or it would wipe that limit.
        m_Data.configs[static_cast<size_t>(i)].MaxCondition = -1;
    }
    // Only the skin collection can be completed: there are only so many skins.
    if (m_UserData) m_Data[Achievement::Collect_ball].MaxCondition = static_cast<int>(m_UserData->IsUnlockBalls.size());
    // Init overwrites progress and steps, so it has to run before ClearBestLevel sets the level
    // progress.
    if (AchievementSystem* system = System()) system->Init(&m_Data, progress, steps, this);
    ResetLastRuby();
    ClearBestLevel();
    // IsNoti answers false until this is set, so it comes before the final CheckNoti; a listener
    // that asks during the earlier ClearBestLevel gets false.
    m_IsInit = true;
    CheckNoti();
}

// Sets the level achievement's progress to the best passed level instead of adding to it, so
// repeated calls do not inflate it.
void AchievementController::ClearBestLevel() {
    if (AchievementSystem* system = System(); system && m_GameProgress) system->ClearLevel(m_GameProgress->BestPassLevel);
}

// Without user data the wallet is unknown, marked by -1; UPDATE_RUBY then counts no gain until a
// first amount has been recorded.
void AchievementController::ResetLastRuby() { m_LastRuby = m_UserData ? m_UserData->Ruby : -1; }

void AchievementController::ReloadAchievementData(Achievement) { ++m_Redraws; }

void AchievementController::CheckNoti() { Raise(GameEvent::CHECK_NOTI_CHALLENGE); }

bool AchievementController::IsNoti() const {
    const AchievementSystem* system = System();
    return m_IsInit && system && system->AnyClaimable();
}

// The system checks that the step is reached and advances it, so a second call needs the next
// step's condition to be met as well. False means nothing was paid or saved.
bool AchievementController::Claim(Achievement achievement) {
    AchievementSystem* system = System();
    const std::optional<Reward> reward = system ? system->Claim(achievement) : std::nullopt;
    if (!reward) return false;
    // Stored ahead of the grant: an interruption between the two must not leave the step open to
    // be paid again.
    SaveAchievement();
    if (m_DataService) m_DataService->Save();
    if (m_SaveCloud) m_SaveCloud(GetSaveData());
    if (m_UserData) m_UserData->ClaimReward(reward->Type, reward->Amount);
    // A ruby reward also counts towards the ruby achievement, through the rise it causes.
    Raise(GameEvent::UPDATE_RUBY, {m_UserData ? m_UserData->Ruby : 0});
    ReloadAchievementData(achievement);
    CheckNoti();
    return true;
}

void AchievementController::SaveAchievement() {
    const AchievementSystem* system = System();
    if (!system || !m_DataService) return;
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        m_DataService->SetInt(ProgressKey(i), system->GetProgress(Achievement(i)));
        m_DataService->SetInt(StepKey(i), system->GetStep(Achievement(i)));
    }
}

// Both lists are filled in enum order, the positions MergeCloud reads them back by. Without a
// system both stay empty, which merges as no change.
AchievementCloudValues AchievementController::GetSaveData() const {
    AchievementCloudValues values;
    if (const AchievementSystem* system = System())
        for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
            values.P.push_back(system->GetProgress(Achievement(i)));
            values.S.push_back(system->GetStep(Achievement(i)));
        }
    return values;
}

// A null record merges nothing but still refreshes the best level, the rows and the notice.
// MergeCloud does not call the view, so the redraws and CheckNoti are done here. ClearBestLevel
// runs after the merge, so where game progress is set, the level achievement ends at BestPassLevel
// whatever the cloud held.
void AchievementController::SyncCloudData(const AchievementCloudValues* record) {
    AchievementSystem* system = System();
    if (!system) return;
    if (record) system->MergeCloud(record->P, record->S);
    ClearBestLevel();
    m_Redraws += ACHIEVEMENT_COUNT;
    CheckNoti();
}

AchievementController::Row AchievementController::RowOf(Achievement achievement) const {
    Row row;
    const AchievementSystem* system = System();
    if (!system) return row;
    const AchievementConfig& config = m_Data[achievement];
    const int step = system->GetStep(achievement);
    row.progress = system->GetProgress(achievement);
    row.condition = config.GetStepCondition(step);
    row.reward = config.GetReward(step);
    // A step whose condition lies past the limit shows the limit instead: with MaxCondition 30 and
    // a step condition of 35 the row is Completed and its condition reads 30.
    if (config.IsFinished(step)) {
        row.look = RowLook::Completed;
        row.condition = config.MaxCondition;
    } else {
        row.look = row.progress >= row.condition ? RowLook::Met : RowLook::Below;
    }
    // Built last because the condition may just have been replaced. Progress 7 of 10 turns "*"
    // into "7/10".
    row.detail = Replaced(config.Detail, std::to_string(row.progress) + "/" + std::to_string(row.condition));
    return row;
}

void AchievementController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    AchievementSystem* system = System();
    if (!system) return;
    switch (gameEvent) {
    // While this is true the system keeps counting but does not call the view; CLICK_MENU turns it
    // off again, then sets the best level, which brings a redraw and a notice.
    case GameEvent::TEST_START_NEW: system->IsInGame = true; break;
    // A win counts the cleared level in Level mode, then falls through to be counted as a finished
    // game like a loss. Level mode has no play counter of its own.
    case GameEvent::TEST_WIN:
        if (Components::GameMode == Mode::Level) system->ClearLevelCount(1);
        [[fallthrough]];
    case GameEvent::TEST_GAME_OVER:
        switch (Components::GameMode) {
        case Mode::Classic: system->PlayClassic(1); break;
        case Mode::OneHundred: system->Play100Balls(1); break;
        case Mode::Rapid: system->PlayRapid(1); break;
        case Mode::Level: break;
        }
        break;
    case GameEvent::CLICK_TAB_MISSION: m_Redraws += ACHIEVEMENT_COUNT; break;
    case GameEvent::CLICK_MENU:
        system->IsInGame = false;
        ClearBestLevel();
        break;
    case GameEvent::UPDATE_RUBY: {
        // The wallet is preferred over the event's amount; with neither, the last known amount is
        // reused and nothing is counted.
        const int now = m_UserData ? m_UserData->Ruby : TryParam<int>(param, 0).value_or(m_LastRuby);
        if (m_LastRuby >= 0 && now > m_LastRuby) system->CollectRuby(now - m_LastRuby);
        // Updated on a fall too, so later gains are measured from the lower amount: 100, then 60,
        // then 75 counts 15.
        m_LastRuby = now;
        break;
    }
    case GameEvent::SYNC_CLOUD: {
        // The first parameter names the receiver the sync is meant for, so records for other
        // receivers are ignored. The second holds the record; when it is absent or empty the
        // refresh still runs.
        const auto tag = TryParam<std::type_index>(param, 0);
        if (!tag || *tag != std::type_index(typeid(Root::CloudReceiver::AchievementController))) break;
        const auto record = TryParam<std::optional<Root::CloudAchievementData>>(param, 1);
        if (record && *record) {
            const AchievementCloudValues values{(*record)->P, (*record)->S};
            SyncCloudData(&values);
        } else {
            SyncCloudData(nullptr);
        }
        break;
    }
    default: break;
    }
}

void AchievementController::OnApplicationPause(bool paused) {
    // Before BehaviourStart the stored values have not been loaded, and saving then could
    // overwrite them with zeros.
    if (!paused || !m_IsInit) return;
    SaveAchievement();
    if (m_SaveCloud) m_SaveCloud(GetSaveData());
}

void AchievementController::OnApplicationQuit() { OnApplicationPause(true); }

} // namespace Nalvo2
