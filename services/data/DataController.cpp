/*
 * Moves the player's records between memory and the stores and reacts to game events in between.
 * BehaviourStart loads the records, gives the hub a callback for writing them and notes the
 * starting credit counts. From then on OnEventRaise compares credits, updates progress for the
 * current mode and saves when a game ends. SaveData goes through the hub, which calls back into
 * WriteRecords, so WriteRecords must not call SaveData. Purchase and PvP reports take a separate
 * path to the web API and leave the records unchanged.
 */
#include "services/data/DataController.h"

#include <algorithm>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "economy/shop/IapItem.h"
#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "gameplay/balls/BallInfo.h"
#include "gameplay/levels/ListLevelsData.h"
#include "online/systems/LeaderBoardData.h"
#include "screens/reward/RewardData.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/IDataService.h"
#include "services/LogSafe.h"
#include "services/RecordJson.h"
#include "services/ValueText.h"
#include "services/analytics/IAnalyticEvent.h"
#include "services/hub/ServicesManager.h"
#include "services/leaderboard/ScoreModule.h"
#include "services/login/ILoginService.h"
#include "services/records/GameProgressData.h"
#include "services/records/OfflineDataComponent.h"
#include "services/records/UserData.h"
#include "services/sdk/FirebaseSdk.h"
#include "services/web/ServiceRequest.h"

namespace Nalvo2 {
namespace {

const char* RewardTypeName(RewardType type) {
    switch (type) {
    case RewardType::Ruby: return "Ruby";
    case RewardType::Lightning: return "Lightning";
    case RewardType::Undo: return "Undo";
    case RewardType::AddBall: return "AddBall";
    case RewardType::Lives: return "Lives";
    case RewardType::SpinTicket: return "SpinTicket";
    }
    // Reached only by a value that matches none of the enumerators above.
    return "?";
}

// A missing PvP component counts as not playing.
bool IsPvpPlaying() { return Components::PvpComponent && Components::PvpComponent->isPlaying; }

} // namespace

// The gate for loading and saving: the three records are dereferenced without further checks once
// this returns true.
bool DataController::HasRecords() const {
    if (m_UserData && m_GameProgress && m_ListLevelData) return true;
    engine::Debug::LogError("DataController: its records are not set; nothing loaded or saved");
    return false;
}

void DataController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    if (!HasRecords()) return;
    LoadData();
    // The callback holds a Ref and asks it for the controller at each call, so it does nothing
    // once the Ref yields null. Without a hub no callback is set, and SaveData then writes
    // directly.
    if (ServicesManager* hub = ServicesManager::Instance())
        hub->SetRecordWriter([self = engine::Ref<DataController>(this)] {
            if (DataController* data = self.Get()) data->WriteRecords();
        });
    // The loaded balances become the baseline before UPDATE_RUBY is raised. Otherwise, when that
    // event reaches OnEventRaise, a stored balance of 500 rubies would be compared with an older
    // count and reported as freshly earned.
    m_VirtualCreditCount[RewardType::Ruby] = m_UserData->Ruby;
    m_VirtualCreditCount[RewardType::Lightning] = m_UserData->LightningSkillCount;
    m_VirtualCreditCount[RewardType::AddBall] = m_UserData->AddBallSkillCount;
    m_VirtualCreditCount[RewardType::Undo] = m_UserData->UndoSkillCount;
    if (EventBus* bus = m_EventController.Get()) bus->RaiseEvent(GameEvent::UPDATE_RUBY, Box(this), {m_UserData->Ruby});
}

void DataController::LoadData() {
    if (!HasRecords()) return;
    Root::IDataService* secure = ServicesManager::DataSecure();
    Root::IDataService* plain = ServicesManager::DataNormal();
    // The ball count is at least 1, even when the ball list is missing or empty.
    m_UserData->BallCount = m_BallInfos ? std::max(1, static_cast<int>(m_BallInfos->BallInfo.size())) : 1;
    // Both records are reset before the stores are checked, so a return without stores leaves
    // defaults and not values from an earlier load. The reset records also serve as the fallbacks
    // passed to GetObject below.
    m_UserData->ResetAll();
    m_GameProgress->ResetAll();
    if (!secure || !plain) {
        engine::Debug::LogError("DataController: no stores; the records keep their defaults");
        return;
    }

    // The reader has already put a negative reward allowance back to the full one.
    m_UserData->Clone(secure->GetObject<UserData>(USER_DATA_KEY, *m_UserData));

    const std::string offline = secure->GetString(OFFLINE_DATA_KEY, "");
    engine::Debug::Log("OfflineData: " + (offline.empty() ? std::string("Nothing") : offline));
    // The component is created before it is dereferenced on the next statement, both as the
    // fallback and as the target.
    if (!Components::OfflineData) Components::OfflineData = std::make_shared<OfflineDataComponent>();
    *Components::OfflineData = secure->GetObject<OfflineDataComponent>(OFFLINE_DATA_KEY, *Components::OfflineData);

    m_GameProgress->Clone(secure->GetObject<GameProgressData>(GAME_PROGRESS_KEY, *m_GameProgress));
    // Runs after the progress is cloned, since it takes its state from the loaded record.
    if (m_RewardData) m_RewardData->Init(*m_GameProgress);

    // Missing, or unreadable (logged by the JSON service): the catalogue starts afresh.
    std::optional<std::vector<LevelState>> states;
    // Empty text or a missing JSON service leaves the states unset, and InitLevelStates is given
    // that unset value.
    const std::string levelText = plain->GetString(LEVEL_STATE_KEY, "");
    if (const Root::IJsonService* json = ServicesManager::Json(); json && !levelText.empty())
        states = json->FromJson<std::vector<LevelState>>(levelText);
    m_ListLevelData->InitLevelStates(states);
    // The unlock check needs the level states that the line above sets up.
    m_ListLevelData->CheckUnlockAll();

    const std::vector<LevelState>& levels = m_ListLevelData->levelStates;
    // Levels count from 1 and the list from 0, so level LEVEL_MILESTONE sits at index
    // LEVEL_MILESTONE - 1. If that level has a star, BestPassLevel is raised to the milestone; a
    // higher value is never lowered. The size test comes first so that the index stays in range.
    if (static_cast<int>(levels.size()) > LEVEL_MILESTONE && levels[LEVEL_MILESTONE - 1].Star > 0 &&
        m_GameProgress->BestPassLevel < LEVEL_MILESTONE)
        m_GameProgress->BestPassLevel = LEVEL_MILESTONE;

    // The emptiness test guards levels[0]; a star on the first level tells the tutorial that the
    // player has already got through it.
    if (Systems::Tutorial) Systems::Tutorial->CheckIsDone(plain, !levels.empty() && levels[0].Star > 0);
}

void DataController::SaveData() {
    if (!HasRecords()) return;
    // The hub has this controller write the records just before it flushes the stores.
    if (ServicesManager* hub = ServicesManager::Instance()) hub->SaveData();
    else WriteRecords();
}

// The hub's callback and the path without a hub both end here. It only puts the records into the
// stores; flushing them is the hub's part.
void DataController::WriteRecords() {
    if (!HasRecords()) return;
    Root::IDataService* secure = ServicesManager::DataSecure();
    Root::IDataService* plain = ServicesManager::DataNormal();
    // Both stores are required before anything is written, so the secure records are never updated
    // without the level states.
    if (!secure || !plain) {
        engine::Debug::LogError("DataController: no stores; the records were not saved");
        return;
    }
    secure->SetObject(USER_DATA_KEY, *m_UserData);
    // With no offline component nothing is written under its key, so what the store held there
    // stays.
    if (Components::OfflineData) secure->SetObject(OFFLINE_DATA_KEY, *Components::OfflineData);
    engine::Debug::Log("UserData: " + secure->GetString(USER_DATA_KEY, ""));
    secure->SetObject(GAME_PROGRESS_KEY, *m_GameProgress);
    plain->SetObject(LEVEL_STATE_KEY, m_ListLevelData->levelStates);
    engine::Debug::Log("OfflineData: " + secure->GetString(OFFLINE_DATA_KEY, ""));
}

void DataController::OnApplicationPause(bool paused) {
    // Only going into the pause saves; coming back changes nothing.
    if (paused) SaveData();
}

void DataController::OnApplicationQuit() { SaveData(); }

// ---- Events ----

void DataController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    // The same three records as in HasRecords, but checked without a log line, so events raised
    // before they are set pass quietly.
    if (!m_UserData || !m_GameProgress || !m_ListLevelData) return;
    switch (gameEvent) {
    case GameEvent::SKILL_LIGHTNING:
    case GameEvent::SKILL_ADD_BALLS:
    case GameEvent::SKILL_UNDO_SHOT:
    case GameEvent::UPDATE_RUBY:
    // These events can change a balance. The comparison runs in PvP too, because it stands ahead
    // of the PvP test below.
    case GameEvent::AFTER_BUY_SKILL: CheckSpentOrEarnCredits(); break;
    default: break;
    }
    // A PvP match must not count towards the single-player modes, so their scores, stars and
    // boards are skipped. The save below still runs, and it has to come after this call so that
    // the new result is what gets written.
    if (!IsPvpPlaying()) HandleModeEvent(gameEvent);
    // A game's end reaches the disk at once: a crash or a kill later keeps a win, a loss or a
    // paid continue, not only a pause or a quit.
    switch (gameEvent) {
    case GameEvent::TEST_WIN:
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::SHOW_CONTINUE:
    case GameEvent::CONTINUE_AFTER_LOSE: SaveData(); break;
    default: break;
    }
}

void DataController::HandleModeEvent(GameEvent gameEvent) {
    const Mode mode = Components::GameMode;
    // Works on a copy, or on default board names when no leaderboard data is set, so the cases
    // below need no null check.
    LeaderBoardData boards = m_LeaderBoardData ? *m_LeaderBoardData : LeaderBoardData{};
    switch (gameEvent) {
    case GameEvent::TEST_GAME_OVER:
        if (mode == Mode::OneHundred) {
            // The record keeps the higher score, so 80 followed by 95 gives 95 and a later 60
            // leaves it there. The board is sent the score of this game, not the best.
            m_GameProgress->BestScore100 = std::max(m_GameProgress->BestScore100, m_GameProgress->ScoreBalls100);
            SetNewBestHighScore(m_GameProgress->ScoreBalls100, boards.balls100Score);
        }
        break;
    case GameEvent::TEST_WIN:
        if (mode == Mode::Level) {
            // The order matters: the score goes in first, then the star rating is stored on the
            // current level, then the next level is unlocked. The star totals are counted only
            // afterwards, so that they include this win, and the current new level is cleared
            // last.
            m_GameProgress->SetScoreLevel(m_GameProgress->NewScore, *m_ListLevelData);
            m_ListLevelData->SetStarCurrentLevel(m_GameProgress->StarLevel);
            m_ListLevelData->SetUnlockNextLevel();
            if (Root::IAnalyticEvent* firebase = ServicesManager::FirebaseAnalytic())
                firebase->PushEvent(Root::IFirebaseSdk::EventLevelUp, 1,
                                    {{Root::IFirebaseSdk::ParameterLevel, m_GameProgress->BestPassLevel}});
            UpdateLevelStarScore();
            m_ListLevelData->currentNewLevel.reset();
        } else if (mode == Mode::OneHundred) {
            m_GameProgress->BestScore100 = std::max(m_GameProgress->BestScore100, m_GameProgress->ScoreBalls100);
            SetNewBestHighScore(m_GameProgress->ScoreBalls100, boards.balls100Score);
        }
        break;
    case GameEvent::CLICK_PAUSE:
        if (mode == Mode::OneHundred) {
            SetNewBestHighScore(m_GameProgress->ScoreBalls100, boards.balls100Score);
        } else if (mode == Mode::Classic) {
            // The turn count is offered to the board first and then read back, so the local record
            // takes on whatever best the score service holds. Rapid mode below works the same way.
            SetNewBestHighScore(m_GameProgress->BestTurnClassic, boards.classicTurn);
            m_GameProgress->BestTurnClassic = GetBestHighScore(boards.classicTurn);
        } else if (mode == Mode::Rapid) {
            SetNewBestHighScore(m_GameProgress->BestTurnRapid, boards.rapid);
            m_GameProgress->BestTurnRapid = GetBestHighScore(boards.rapid);
        }
        break;
    case GameEvent::CLICK_MENU: m_ListLevelData->currentNewLevel.reset(); break;
    case GameEvent::SYNC_LEADER_BOARD:
        // Offers the boards' scores again whatever the current mode is, unlike the cases above,
        // which touch only the mode being played.
        SetNewBestHighScore(m_GameProgress->BestTurnClassic, boards.classicTurn);
        SetNewBestHighScore(m_GameProgress->ScoreBalls100, boards.balls100Score);
        SetNewBestHighScore(m_GameProgress->BestTurnRapid, boards.rapid);
        UpdateLevelStarScore();
        break;
    default: break;
    }
}

void DataController::SetNewBestHighScore(int score, const std::string& board) {
    if (Root::IScoreService* scores = ServicesManager::Score()) scores->SetNewBestHighScore(score, board);
}

int DataController::GetBestHighScore(const std::string& board) {
    Root::IScoreService* scores = ServicesManager::Score();
    // Zero is returned when there is no score service, so a caller cannot tell that from a best
    // score of 0.
    return scores ? scores->GetBestHighScore(board) : 0;
}

// Recounts from the whole list instead of adding to a stored total, so calling it again does no
// harm. Stars 3, 0, 2 give a total of 5 and a best level of 3: a gap does not stop the search, and
// the highest starred level wins.
void DataController::UpdateLevelStarScore() {
    if (!m_ListLevelData) return;
    int total = 0;
    int best = 0;
    const std::vector<LevelState>& levels = m_ListLevelData->levelStates;
    for (size_t i = 0; i < levels.size(); ++i) {
        total += levels[i].Star;
        if (levels[i].Star > 0) best = static_cast<int>(i) + 1;
    }
    const LeaderBoardData boards = m_LeaderBoardData ? *m_LeaderBoardData : LeaderBoardData{};
    SetNewBestHighScore(total, boards.levelStar);
    SetNewBestHighScore(best, boards.levelBest);
}

// ---- Currency tracking ----

void DataController::CheckSpentOrEarnCredits() {
    if (!m_UserData) return;
    CheckSpentOrEarn(RewardType::Ruby, m_UserData->Ruby);
    CheckSpentOrEarn(RewardType::Lightning, m_UserData->LightningSkillCount);
    CheckSpentOrEarn(RewardType::AddBall, m_UserData->AddBallSkillCount);
    CheckSpentOrEarn(RewardType::Undo, m_UserData->UndoSkillCount);
}

// Compares a balance with the last one seen and reports the change as a positive amount. With 100
// noted and 70 now, the difference is -30, so 30 is reported as spent; from 70 to 120 reports 50
// as earned. An equal value sends nothing.
void DataController::CheckSpentOrEarn(RewardType type, std::int32_t valueCheck) {
    const std::int32_t last = m_VirtualCreditCount[type];
    Root::IAnalyticEvent* firebase = nullptr;
    if (valueCheck != last) firebase = ServicesManager::FirebaseAnalytic();
    // Differences are taken in 64 bits: the counts may lie far apart.
    const std::int64_t difference = static_cast<std::int64_t>(valueCheck) - last;
    if (valueCheck < last) {
        if (firebase)
            firebase->PushEvent(Root::IFirebaseSdk::EventSpendVirtualCurrency, 1,
                                {{Root::IFirebaseSdk::ParameterValue, -difference}});
        engine::Debug::Log(std::string("Spent credit:") + RewardTypeName(type) + "," + std::to_string(-difference));
    } else if (valueCheck > last) {
        if (firebase)
            firebase->PushEvent(Root::IFirebaseSdk::EventEarnVirtualCurrency, 1,
                                {{Root::IFirebaseSdk::ParameterValue, difference}});
        engine::Debug::Log(std::string("Earn credit:") + RewardTypeName(type) + "," + std::to_string(difference));
    }
    // The new balance becomes the baseline even when analytics are absent; without this the same
    // change would be reported again at the next credit event.
    m_VirtualCreditCount[type] = valueCheck;
}

// ---- Web API analytics ----

void DataController::PostAnalytic(const char* name, const char* path,
                                  std::vector<std::pair<std::string, std::string>> fields) {
    ServicesManager* hub = ServicesManager::Instance();
    if (!hub) return;
    engine::WebForm form;
    for (auto& [field, value] : fields) {
        // The user id identifies the player: the log gets a masked form.
        engine::Debug::Log(field + " : " + (field == "userId" ? Root::MaskId(value) : value));
        // The value is moved into the form, so it has to be logged before this line.
        form.AddField(field, std::move(value));
    }
    auto request = Root::ServiceRequest::Post(Root::ServiceRequest::Url(hub->Config().webApiHost, path), form);
    // The callback keeps its own copy of the name as a string, so it does not depend on the
    // pointer still being valid when the reply comes.
    const std::string label = name;
    Root::ServiceRequest::Run(engine::Ref<engine::Component>(this), request, [label](engine::WebRequest& reply) {
        if (!reply.error.empty())
            engine::Debug::Log(label + " error : " + reply.error);
        else
            engine::Debug::Log(label + " response : " + Root::ReplyForLog(reply.responseCode, reply.text));
    });
}

void DataController::SendAnalyticUserIAP(const IapItem& iapItem) {
    engine::Debug::Log("SendAnalyticUserIAP");
    ServicesManager* hub = ServicesManager::Instance();
    // Reports come only from a device with cheats off, so editor runs and cheated balances stay
    // out of the figures. The records are needed for the ruby count.
    if (!hub || !engine::Platform::IsDevice() || hub->IsActiveCheat() || !m_UserData) return;
    std::vector<std::pair<std::string, std::string>> fields{{"appId", hub->GetAppID()}};
    // The login service is dereferenced only once the hub says a player is logged in; otherwise
    // the userId field is left out altogether, not sent empty.
    if (hub->IsLoggedIn()) fields.emplace_back("userId", ServicesManager::Login()->GetUserId());
    fields.emplace_back("ruby", std::to_string(m_UserData->Ruby));
    fields.emplace_back("productId", iapItem.Id);
    fields.emplace_back("productName", iapItem.Name);
    fields.emplace_back("price", Root::FloatText(iapItem.Price));
    PostAnalytic("SendAnalyticUserIAP", SAVE_USER_IAP_PATH, std::move(fields));
}

void DataController::SendAnalyticPvpProfit(int profit, bool isBot) {
    engine::Debug::Log("SendAnalyticPvpProfit");
    ServicesManager* hub = ServicesManager::Instance();
    // The same conditions as for purchases, so the two reports cover the same group of players.
    if (!hub || !engine::Platform::IsDevice() || hub->IsActiveCheat() || !m_UserData) return;
    std::vector<std::pair<std::string, std::string>> fields{{"appId", hub->GetAppID()}};
    if (hub->IsLoggedIn()) fields.emplace_back("userId", ServicesManager::Login()->GetUserId());
    // This is the balance at the moment of the call; whether it already contains the profit
    // depends on when the caller reports.
    fields.emplace_back("ruby", std::to_string(m_UserData->Ruby));
    fields.emplace_back("profit", std::to_string(profit));
    // Form fields are text, so the flag is sent as a word.
    fields.emplace_back("isBot", Root::BoolWord(isBot));
    PostAnalytic("SendAnalyticPvpProfit", SAVE_PVP_PROFIT_PATH, std::move(fields));
}

} // namespace Nalvo2
