#pragma once
// The cloud copy of the player's progress: one record per player in the cloud database, reached
// over REST after a Facebook sign-in exchanged at the identity service. Each save operation
// marks its item in the offline record and, when connected, writes it; the mark goes only when
// the database answered 200, so marked items are written again at the next sign-in. The first
// sign-in of an installation reads the whole record once and merges it into the device's
// records item by item ("CheckSyncCloud" remembers that it ran). The receivers of the weekly
// event, the star tournament, the chests and the achievements get their items through
// SYNC_CLOUD [CloudReceiver, record]. Logout wipes every stored key and starts the game afresh.
//
// What the merge reads is presence-aware: an item the cloud does not have is never merged as 0;
// the device keeps its value and writes it. Nothing that could identify the player (tokens,
// e-mail, the record, a URL's query) reaches the log: statuses, lengths and masked ids only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "services/cloud/CloudData.h"
#include "services/hub/ICloudSync.h"
#include "services/records/DateTime.h"

namespace Root {
class AuthRestClient;
class IFacebookSdk;
} // namespace Root

namespace FirebaseRestClient {
class DatabaseRestClient;
}

namespace engine {
class WebRequest;
}

namespace Nalvo2 {

class EventBus;
class UserData;
class ListLevelsData;
class OfflineDataComponent;
struct LeaderBoardData;

class DataSyncController final : public engine::Component,
                                 public IEventListener,
                                 public IEventBehaviour,
                                 public ICloudSync {
public:
    static constexpr const char* CHECK_SYNC_CLOUD_KEY = "CheckSyncCloud";
    static constexpr const char* SET_FB_USER_ID_PATH = "/score/set_fb_user_id";

    // Where the record of a feature that a later part of the game owns comes from; none while
    // that feature is not in the scene (its save operation then does nothing).
    template <class T>
    using Source = std::function<std::optional<T>()>;

    // Scene references.
    LeaderBoardData* m_LeaderboardConfigData = nullptr;
    UserData* m_UserData = nullptr;
    ListLevelsData* m_ListLevelDatas = nullptr;
    engine::Ref<engine::GameObject> m_BtnConnect;
    engine::Ref<engine::GameObject> m_BtnLogout;
    engine::Ref<engine::Image> m_Loading;
    // The SDK of the sign-in; the process's stand-in when not set.
    Root::IFacebookSdk* m_Facebook = nullptr;
    Source<Root::CloudLevelChestData> m_LevelChest;
    Source<Root::CloudStarChestData> m_StarChest;
    Source<Root::CloudAchievementData> m_Achievements;

    DataSyncController();
    ~DataSyncController() override;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // Save operations, called by the features that changed the item.
    void SaveMoney(std::int32_t money);
    void SaveSkillLightning(std::int32_t count);
    void SaveSkillAddBalls(std::int32_t count);
    void SaveSkillUndo(std::int32_t count);
    void SaveSkills();
    void SaveBalls();
    // `level` is 1-based.
    void SaveStarsToLevel(int level, int stars);
    void SaveNoAds();
    void SaveRoyalPack();
    void SaveDateDaily(DateTime date);
    void SaveDateFreePack(DateTime date);
    void SaveDateFreeSpin(DateTime date);
    void SaveLevelChest();
    void SaveStarChest();
    void SaveAchievement();
    void SaveWeekly(const Source<Root::CloudEventData>& config);
    void SaveWeekly() { SaveWeekly(m_WeeklyConfig); }
    // The weekly missions panel hands in this week's state once it loaded the week's set.
    void SetWeeklyConfig(Source<Root::CloudEventData> config) { m_WeeklyConfig = std::move(config); }
    void SaveGuest();
    // The hub's calls when it finds the player logged in: connect with the signed-in Facebook
    // account (nothing while connecting or connected), and link its id to the leaderboard name.
    void CheckPermissionThenConnect() override;
    void PushFbUserId() override;

    // Connected: a database client and a network.
    bool IsCanSyncData() const;
    bool IsSyncOldData() const;
    bool IsConnecting() const { return m_IsConnecting; }
    bool IsWaitShown() const;
    // Its own requests not yet answered (the writes, the record read, the id link).
    int RequestsInFlight() const { return m_RequestsInFlight; }

    // The merge of a cloud record (none: the player has no record yet) into the device's records.
    void SyncCloudData(const std::optional<Root::CloudData>& record);

private:
    void OnClickFacebook();
    void PermissionThenConnect();
    void LoginFacebookThenConnect();
    void SignInDatabase(bool isUseFaceBook);
    void OnLoginSuccess();
    void ResendOfflineData();
    void CheckSyncCloud();
    void SubmitNameID();
    void SubmitEmail();
    void SaveNameID(const std::string& nameID);
    void SavePlayerEmail(const std::string& email);
    bool IsHavePermissionEmail() const;
    void Logout();
    void ShowWaitSync();
    void HideWaitSync();

    void MergeStars(const std::optional<std::vector<std::int32_t>>& cloud);
    void MergeSkills(const std::optional<Root::CloudSkillData>& cloud, bool bought);
    void MergeBalls(const std::optional<std::vector<std::int32_t>>& cloud);
    void MergeDates(const Root::CloudData& record);
    void Raise(GameEvent gameEvent, const Params& param = {});

    // Steps 3 to 7 of a save: stop before the first merge; mark; write when connected, the mark
    // cleared by a 200. `path` is the item's steps below the account.
    void SaveItem(const std::vector<std::string>& path, bool OfflineDataComponent::*flag,
                  const std::function<std::string()>& body);
    void Put(const std::vector<std::string>& path, const std::string& body, std::function<void()> onStored);
    void Send(const std::shared_ptr<engine::WebRequest>& request, std::function<void(engine::WebRequest&)> onDone);
    bool Marking() const;
    Root::IFacebookSdk& Facebook() const;

    EventBus* m_EventController = nullptr;
    engine::Ref<engine::Image> m_LoadingTxt;
    std::unique_ptr<FirebaseRestClient::DatabaseRestClient> m_DB;
    std::unique_ptr<Root::AuthRestClient> m_Auth;
    std::shared_ptr<OfflineDataComponent> m_OfflineData;
    bool m_IsConnecting = false;
    int m_RequestsInFlight = 0;
    engine::Tween m_LoadingTween;
    Source<Root::CloudEventData> m_WeeklyConfig;
};

} // namespace Nalvo2
