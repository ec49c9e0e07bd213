#pragma once
// Owns the persistence of the player's records: loads them from the stores when its behaviour
// starts (before the cloud sync and every reader), writes them back and flushes the stores on
// pause and quit and when a game ends. Around that it feeds the best-score service, reports
// rises and falls of rubies and skills to Firebase, and posts purchase and PvP records to the
// game web API.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/records/Reward.h"

namespace Nalvo2 {

class EventBus;
class UserData;
class GameProgressData;
class ListLevelsData;
class RewardData;
struct LeaderBoardData;
struct IapItem;
struct BallInfos;

class DataController final : public engine::Component, public IEventListener, public IEventBehaviour {
public:
    static constexpr const char* USER_DATA_KEY = "UserData";
    static constexpr const char* OFFLINE_DATA_KEY = "OfflineData";
    static constexpr const char* GAME_PROGRESS_KEY = "GameProgress";
    static constexpr const char* LEVEL_STATE_KEY = "LevelState";
    static constexpr const char* SAVE_USER_IAP_PATH = "/analytic/save_user_iap";
    static constexpr const char* SAVE_PVP_PROFIT_PATH = "/analytic/save_pvp_profit";
    static constexpr int LEVEL_MILESTONE = 1000;

    // Scene references: the shared records.
    UserData* m_UserData = nullptr;
    GameProgressData* m_GameProgress = nullptr;
    ListLevelsData* m_ListLevelData = nullptr;
    RewardData* m_RewardData = nullptr;
    LeaderBoardData* m_LeaderBoardData = nullptr;
    // The ball-skin catalogue: its entry count sizes the per-ball arrays (at least one skin).
    const BallInfos* m_BallInfos = nullptr;
    std::map<RewardType, std::int32_t> m_VirtualCreditCount;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    void LoadData();
    // Writes the records and flushes both stores in one transaction, whatever order the pause
    // and quit hooks of the scene run in; also at the end of each game.
    void SaveData();
    // Puts the records into the stores, without flushing them.
    void WriteRecords();
    void UpdateLevelStarScore();
    void CheckSpentOrEarnCredits();
    void CheckSpentOrEarn(RewardType type, std::int32_t valueCheck);
    void SendAnalyticUserIAP(const IapItem& iapItem);
    void SendAnalyticPvpProfit(int profit, bool isBot);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool HasRecords() const;
    void SetNewBestHighScore(int score, const std::string& board);
    int GetBestHighScore(const std::string& board);
    void HandleModeEvent(GameEvent gameEvent);
    void PostAnalytic(const char* name, const char* path, std::vector<std::pair<std::string, std::string>> fields);

    engine::Ref<EventBus> m_EventController;
};

} // namespace Nalvo2
