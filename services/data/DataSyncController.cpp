/*
 * Keeps the player's record on the device and its copy in the cloud database in step. Game events
 * and direct calls reach the Save methods, which mark an item in the offline record, send it if a
 * connection exists and clear the mark once the server answers 200. Signing in through Facebook
 * creates the database client, resends marked items and, if this device has not merged yet,
 * downloads the cloud record and merges it item by item. The stored CHECK_SYNC_CLOUD_KEY flag
 * decides between the two paths: until a merge has set it, saves neither mark nor write. Logout
 * clears it again.
 */
#include "services/data/DataSyncController.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "engine/device/NativeAlert.h"
#include "engine/device/Platform.h"
#include "engine/device/Reachability.h"
#include "engine/log/Debug.h"
#include "engine/net/WebForm.h"
#include "engine/object/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"
#include "gameplay/levels/ListLevelsData.h"
#include "online/systems/LeaderBoardData.h"
#include "services/IDataService.h"
#include "services/LogSafe.h"
#include "services/PrefsHost.h"
#include "services/cloud/AuthRestClient.h"
#include "services/cloud/DatabaseRestClient.h"
#include "services/hub/ServicesManager.h"
#include "services/login/FBGraph.h"
#include "services/login/ILoginService.h"
#include "services/records/OfflineDataComponent.h"
#include "services/records/UserData.h"
#include "services/sdk/SdkStubs.h"
#include "services/web/ServiceRequest.h"

namespace Nalvo2 {
namespace {

namespace CloudReceiver = Root::CloudReceiver;

// Boxes the type of the receiver a SYNC_CLOUD event is meant for. The merge puts it first in the
// parameters and the cloud payload second, since several receivers share that one event.
template <class Receiver>
Box ReceiverOf() {
    return std::type_index(typeid(Receiver));
}
using Path = std::vector<std::string>;

constexpr int BOOT_SCENE = 0;

std::string Decimal(std::int64_t value) { return std::to_string(value); }

// May be null; the helpers below then give the fallback, and direct users test it first.
Root::IDataService* Plain() { return ServicesManager::DataNormal(); }

int PlainInt(const char* key, int fallback) { return Plain() ? Plain()->GetInt(key, fallback) : fallback; }
bool PlainBool(const char* key) { return Plain() && Plain()->GetBool(key, false); }

const Root::ServicesConfig* Config() {
    ServicesManager* hub = ServicesManager::Instance();
    return hub ? &hub->Config() : nullptr;
}

} // namespace

DataSyncController::DataSyncController() = default;
DataSyncController::~DataSyncController() = default;

// Falls back to the stub SDK when none was set, so callers get a reference and need no null test.
Root::IFacebookSdk& DataSyncController::Facebook() const {
    return m_Facebook ? *m_Facebook : static_cast<Root::IFacebookSdk&>(Root::SdkStubs::Facebook());
}

void DataSyncController::BehaviourStart(EventController* eventController) {
    if (engine::Image* loading = m_Loading.Get()) {
        // The wait text is looked up as the first child of the loading image. Without a child
        // m_LoadingTxt stays unset, and ShowWaitSync then shows the image without the pulsing
        // text.
        engine::Transform* first = loading->transform()->childCount() > 0 ? loading->transform()->GetChild(0) : nullptr;
        if (first) m_LoadingTxt = first->gameObject()->GetComponent<engine::Image>();
        loading->gameObject()->SetActive(false);
    }
    m_EventController = eventController;
    m_OfflineData = Components::OfflineData;
    if (!m_OfflineData) {
        engine::Debug::LogWarning("DataSyncController: no offline record in the store; a fresh one is used");
        // The fresh record is also put back into Components, so this controller and other users of
        // Components::OfflineData share one set of marks.
        m_OfflineData = Components::OfflineData = std::make_shared<OfflineDataComponent>();
    }
    if (engine::GameObject* connect = m_BtnConnect.Get()) connect->SetActive(true);
    if (engine::GameObject* logout = m_BtnLogout.Get()) logout->SetActive(false);
    // In the editor each start drops the flag, so the next sign-in there takes the full download
    // and merge path.
    if (engine::Platform::IsEditor() && Plain()) Plain()->SetBool(CHECK_SYNC_CLOUD_KEY, false);

    Root::IdentitySettings identity;
    if (const Root::ServicesConfig* config = Config()) {
        identity.host = config->identityHost;
        identity.apiKey = config->identityApiKey;
        identity.facebookProviderId = config->facebookProviderId;
        identity.requestUri = config->identityRequestUri;
    }
    // Built after the identity settings are filled in. CheckPermissionThenConnect tests m_Auth,
    // but SignInDatabase and Put use it directly, so they must not run before this point.
    m_Auth = std::make_unique<Root::AuthRestClient>(engine::Ref<engine::Component>(this), identity);
    if (ServicesManager* hub = ServicesManager::Instance()) hub->SetCloudSync(this, engine::Ref<engine::Component>(this));
    if (!m_UserData || !m_ListLevelDatas)
        engine::Debug::LogError("DataSyncController: m_UserData or m_ListLevelDatas is not set; nothing is synced");
}

void DataSyncController::OnEventRaise(GameEvent gameEvent, const Box& sender, const Params&) {
    // The handlers below dereference both records without further tests, so this guard covers them
    // all.
    if (!m_UserData || !m_ListLevelDatas) return;
    switch (gameEvent) {
    case GameEvent::SKILL_LIGHTNING: SaveSkillLightning(m_UserData->LightningSkillCount); break;
    case GameEvent::SKILL_ADD_BALLS: SaveSkillAddBalls(m_UserData->AddBallSkillCount); break;
    case GameEvent::SKILL_UNDO_SHOT: SaveSkillUndo(m_UserData->UndoSkillCount); break;
    case GameEvent::CLICK_MENU:
    case GameEvent::SYNC_LEADER_BOARD:
    case GameEvent::SYNC_CLOUD:
    case GameEvent::PUT_WEEKLY_DATA: SaveWeekly(m_WeeklyConfig); break;
    case GameEvent::UPDATE_RUBY:
        // The merge raises UPDATE_RUBY with this controller as sender. Skipping that case avoids
        // writing back to the cloud the amount that was just taken from it.
        if (sender.TryGet<DataSyncController*>() == nullptr || *sender.TryGet<DataSyncController*>() != this)
            SaveMoney(m_UserData->Ruby);
        break;
    case GameEvent::LOG_BUY_BALL: SaveBalls(); break;
    case GameEvent::CLICK_FACEBOOK: OnClickFacebook(); break;
    case GameEvent::CLICK_FB_LOGIN: ShowWaitSync(); break;
    case GameEvent::LOGIN_FB_FAIL:
        // Takes the indicator away at once, without the fade of HideWaitSync.
        m_LoadingTween.Kill();
        if (engine::Image* loading = m_Loading.Get()) loading->gameObject()->SetActive(false);
        break;
    case GameEvent::CLICK_CONTINUE_AFTER_LOGOUT: Logout(); break;
    case GameEvent::FIREBASE_LOADED:
        // With no merge done yet these calls still set the ruby and skill user properties on the
        // hub; the cloud part stops in SaveItem.
        SaveMoney(m_UserData->Ruby);
        SaveSkills();
        break;
    default: break;
    }
}

// ---- Save operations ----

bool DataSyncController::IsCanSyncData() const {
    // m_DB exists from a successful sign-in until Logout, so it doubles as the signed-in state.
    // Put relies on this test having passed, because it dereferences m_DB.
    return m_DB && engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

// True once this device has merged with the cloud record; SyncCloudData sets the flag, Logout and
// an editor start clear it.
bool DataSyncController::IsSyncOldData() const { return PlainBool(CHECK_SYNC_CLOUD_KEY); }

// Before the first merge nothing needs a mark: the merge itself compares the device values with
// the cloud and writes those that win.
bool DataSyncController::Marking() const { return m_OfflineData && IsSyncOldData(); }

// Common path of the single-flag saves. The flag is raised before the connection test, so a change
// made offline or a write that fails stays marked for ResendOfflineData. The body function is
// called before this method returns, which is why callers may capture locals by reference.
// Example: SaveSkillLightning(3) raises skillLightning and puts the text 3 at users, user id, S,
// L.
void DataSyncController::SaveItem(const Path& path, bool OfflineDataComponent::*flag,
                                  const std::function<std::string()>& body) {
    if (!Marking()) return;
    (*m_OfflineData).*flag = true;
    if (!IsCanSyncData()) return;
    // The completion runs later and holds its own share of the record, so the flag it clears still
    // exists even if m_OfflineData has been replaced.
    std::shared_ptr<OfflineDataComponent> offline = m_OfflineData;
    Put(path, body(), [offline, flag] { (*offline).*flag = false; });
}

// Replaces the value at the given path below the signed-in user's node. A reply other than 200
// only logs a warning and skips onStored, so the caller's mark survives; there is no retry here.
void DataSyncController::Put(const Path& path, const std::string& body, std::function<void()> onStored) {
    FirebaseRestClient::DatabaseRestClient::ChildNode node = m_DB->GetChild("users").GetChild(m_Auth->userId());
    for (const std::string& step : path) node = node.GetChild(step);
    auto request = engine::WebRequest::Put(node.EndURL(), body, "application/json");
    request->timeout = Root::ServiceRequest::Timeout();
    // Copied into the reply handler, because node is gone by the time the answer comes.
    const std::string name = node.LogName();
    request->logName = "cloud " + name;
    Send(request, [name, onStored = std::move(onStored)](engine::WebRequest& reply) {
        if (reply.responseCode == 200) {
            if (onStored) onStored();
            return;
        }
        engine::Debug::LogWarning("Cloud write of " + name + " failed (" + Root::ReplyForLog(reply.responseCode, reply.text) +
                                  "); it stays marked for the next sign-in");
    });
}

// Wraps the handler so that m_RequestsInFlight drops before the handler runs, which lets a handler
// that starts a new request count it afresh. The count rises only when Run reports that it took
// the request.
void DataSyncController::Send(const std::shared_ptr<engine::WebRequest>& request,
                              std::function<void(engine::WebRequest&)> onDone) {
    auto done = [this, onDone = std::move(onDone)](engine::WebRequest& reply) {
        --m_RequestsInFlight;
        onDone(reply);
    };
    if (Root::ServiceRequest::Run(this, request, std::move(done))) ++m_RequestsInFlight;
}

// The hub property is set on each call, signed in or not; only the cloud write goes through the
// marking rules of SaveItem. The three skill saves below work the same way.
void DataSyncController::SaveMoney(std::int32_t money) {
    if (ServicesManager* hub = ServicesManager::Instance()) hub->SetUserProperty("current_rubies", Decimal(money));
    SaveItem({"M"}, &OfflineDataComponent::money, [money] { return Decimal(money); });
}

void DataSyncController::SaveSkillLightning(std::int32_t count) {
    if (ServicesManager* hub = ServicesManager::Instance()) hub->SetUserProperty("current_lightnings", Decimal(count));
    SaveItem({"S", "L"}, &OfflineDataComponent::skillLightning, [count] { return Decimal(count); });
}

void DataSyncController::SaveSkillAddBalls(std::int32_t count) {
    if (ServicesManager* hub = ServicesManager::Instance()) hub->SetUserProperty("current_addballs", Decimal(count));
    SaveItem({"S", "A"}, &OfflineDataComponent::skillAddBall, [count] { return Decimal(count); });
}

void DataSyncController::SaveSkillUndo(std::int32_t count) {
    if (ServicesManager* hub = ServicesManager::Instance()) hub->SetUserProperty("current_undos", Decimal(count));
    SaveItem({"S", "U"}, &OfflineDataComponent::skillUndo, [count] { return Decimal(count); });
}

// Sends the current counts of the user record, so call it after they have been changed.
void DataSyncController::SaveSkills() {
    SaveSkillLightning(m_UserData->LightningSkillCount);
    SaveSkillAddBalls(m_UserData->AddBallSkillCount);
    SaveSkillUndo(m_UserData->UndoSkillCount);
}

// Stores the indices of owned balls, leaving out those on trial. A trials array shorter than the
// unlocked one counts as no trial for the rest. Example: unlocked {1,1,0,1} with trials {0,1}
// gives [0,3], as ball 1 is on trial and ball 3 has no trial entry.
void DataSyncController::SaveBalls() {
    SaveItem({"B"}, &OfflineDataComponent::balls, [this] {
        std::vector<std::int32_t> owned;
        const std::vector<bool>& unlocked = m_UserData->IsUnlockBalls;
        const std::vector<bool>& trials = m_UserData->IsBallTrials;
        for (size_t i = 0; i < unlocked.size(); ++i)
            if (unlocked[i] && !(i < trials.size() && trials[i])) owned.push_back(static_cast<std::int32_t>(i));
        return Root::CloudJson(owned);
    });
}

// Levels are marked one by one in a set rather than by a flag, so this repeats the steps of
// SaveItem by hand. Zero stars are not saved, and levels count from 1.
void DataSyncController::SaveStarsToLevel(int level, int stars) {
    if (stars == 0 || !Marking()) return;
    if (level < 1) {
        engine::Debug::LogWarning("Cloud save of stars for level " + std::to_string(level) + " ignored: no such level");
        return;
    }
    // Marked before the connection test, so stars won offline are remembered.
    m_OfflineData->levels.insert(level);
    if (!IsCanSyncData()) return;
    // The write replaces the whole list under L, so the other levels must be in it too. Working on
    // a copy leaves the device list untouched. Example with five entries: level 3 overwrites the
    // entry at index 2, while level 6 has index 5, equal to the size, and is appended.
    std::vector<std::int32_t> list(m_ListLevelDatas->GetStarsList().begin(), m_ListLevelDatas->GetStarsList().end());
    const size_t index = static_cast<size_t>(level - 1);
    if (index < list.size())
        list[index] = stars;
    else if (index == list.size())
        list.push_back(stars);
    std::shared_ptr<OfflineDataComponent> offline = m_OfflineData;
    Put({"L"}, Root::CloudJson(list), [offline, level] { offline->levels.erase(level); });
}

// Written as 1 or 0; the merge takes exactly 1 as bought.
void DataSyncController::SaveNoAds() {
    SaveItem({"NA"}, &OfflineDataComponent::noAds, [this] { return std::string(m_UserData->IsNoAds ? "1" : "0"); });
}

void DataSyncController::SaveRoyalPack() {
    SaveItem({"RAP"}, &OfflineDataComponent::royalPack,
             [this] { return std::string(m_UserData->IsBoughtRoyalBundle ? "1" : "0"); });
}

// The three date saves store ticks, which MergeDates turns back with FromCloudTicks.
void DataSyncController::SaveDateDaily(DateTime date) {
    SaveItem({"DLR"}, &OfflineDataComponent::daily, [date] { return Decimal(Root::CloudTicks(date)); });
}

void DataSyncController::SaveDateFreePack(DateTime date) {
    SaveItem({"FRP"}, &OfflineDataComponent::freePack, [date] { return Decimal(Root::CloudTicks(date)); });
}

void DataSyncController::SaveDateFreeSpin(DateTime date) {
    SaveItem({"FSP"}, &OfflineDataComponent::spin, [date] { return Decimal(Root::CloudTicks(date)); });
}

void DataSyncController::SaveLevelChest() {
    // The source is asked before SaveItem, so without chest data there is neither a mark nor a
    // write. The star chest and weekly saves follow the same order.
    const std::optional<Root::CloudLevelChestData> chest = m_LevelChest ? m_LevelChest() : std::nullopt;
    if (!chest) return;
    SaveItem({"CLC"}, &OfflineDataComponent::levelChest, [&chest] { return Root::CloudJson(*chest); });
}

void DataSyncController::SaveStarChest() {
    const std::optional<Root::CloudStarChestData> chest = m_StarChest ? m_StarChest() : std::nullopt;
    if (!chest) return;
    SaveItem({"CSC"}, &OfflineDataComponent::starChest, [&chest] { return Root::CloudJson(*chest); });
}

void DataSyncController::SaveAchievement() {
    SaveItem({"CAD"}, &OfflineDataComponent::achievement, [this] {
        // Unlike the chests, the source is asked inside the body, after the mark is set. If it has
        // nothing, a default record is written.
        const std::optional<Root::CloudAchievementData> record = m_Achievements ? m_Achievements() : std::nullopt;
        return Root::CloudJson(record.value_or(Root::CloudAchievementData{}));
    });
}

void DataSyncController::SaveWeekly(const Source<Root::CloudEventData>& config) {
    const std::optional<Root::CloudEventData> weekly = config ? config() : std::nullopt;
    if (!weekly) return;
    SaveItem({"CM"}, &OfflineDataComponent::weekly, [&weekly] { return Root::CloudJson(*weekly); });
}

// Does nothing unless a guest is logged in through the hub. The stored id is what the merge hands
// to LoginGuestFromCloud on another sign-in.
void DataSyncController::SaveGuest() {
    ServicesManager* hub = ServicesManager::Instance();
    if (!hub || !hub->IsLoggedInGuest() || !ServicesManager::Login()) return;
    const std::string guest = ServicesManager::Login()->GetUserId();
    SaveItem({"G"}, &OfflineDataComponent::guest, [&guest] { return Root::CloudJsonText(guest); });
}

void DataSyncController::SaveNameID(const std::string& nameID) {
    SaveItem({"N"}, &OfflineDataComponent::nameID, [&nameID] { return Root::CloudJsonText(nameID); });
}

void DataSyncController::SavePlayerEmail(const std::string& email) {
    SaveItem({"E"}, &OfflineDataComponent::email, [&email] { return Root::CloudJsonText(email); });
}

// ---- Connecting ----

void DataSyncController::OnClickFacebook() {
    // One connection attempt at a time: the flag stays set from here until the login or the
    // sign-in has answered.
    if (m_IsConnecting) {
        engine::NativeAlert::Show("Connecting", "Please wait for server connecting.", "Ok");
        return;
    }
    if (IsCanSyncData()) {
        engine::NativeAlert::Show("Connected", "Your data is connected with your Facebook account.", "Ok");
        return;
    }
    m_IsConnecting = true;
    ShowWaitSync();
    if (Facebook().IsLoggedIn())
        PermissionThenConnect();
    else
        LoginFacebookThenConnect();
}

// Also false while the SDK is not initialized or not logged in, which sends PermissionThenConnect
// through the Facebook login.
bool DataSyncController::IsHavePermissionEmail() const {
    Root::IFacebookSdk& sdk = Facebook();
    if (!sdk.IsInitialized() || !sdk.IsLoggedIn()) return false;
    const std::vector<std::string> granted = sdk.AccessTokenPermissions();
    return std::find(granted.begin(), granted.end(), "email") != granted.end();
}

// Starts a connection without a click, so it skips the opening alerts and the wait indicator. It
// does nothing while an attempt runs, when already connected, or before BehaviourStart has created
// m_Auth.
void DataSyncController::CheckPermissionThenConnect() {
    if (m_IsConnecting || IsCanSyncData() || !m_Auth) return;
    m_IsConnecting = true;
    PermissionThenConnect();
}

// Expects m_IsConnecting to be set by the caller. An existing session with the email permission
// goes straight to the database; otherwise the player passes through the Facebook login first.
void DataSyncController::PermissionThenConnect() {
    if (IsHavePermissionEmail())
        SignInDatabase(true);
    else
        LoginFacebookThenConnect();
}

void DataSyncController::LoginFacebookThenConnect() {
    ServicesManager* hub = ServicesManager::Instance();
    auto answer = [this](bool loggedIn) {
        if (!loggedIn) {
            engine::NativeAlert::Show("Error", "Fail to connect Facebook account.", "Ok");
            // Must be reset on failure, or later clicks would be answered with the connecting
            // alert.
            m_IsConnecting = false;
            HideWaitSync();
            return;
        }
        // Only reported and logged; the sign-in does not wait for its answer.
        PushFbUserId();
        SignInDatabase(true);
    };
    // A missing hub counts as a failed login, so the flag and the indicator are reset in the same
    // way.
    if (!hub) return answer(false);
    hub->LoginFaceBookFromCloud(answer);
}

void DataSyncController::SignInDatabase(bool isUseFaceBook) {
    m_IsConnecting = true;
    auto answer = [this](bool signedIn) {
        // Cleared for both outcomes and before OnLoginSuccess. On success the indicator stays up,
        // since CheckSyncCloud hides it when it ends.
        m_IsConnecting = false;
        if (signedIn)
            OnLoginSuccess();
        else
            HideWaitSync();
    };
    if (!isUseFaceBook) {
        // No path of the game signs in without Facebook; the test account is not built.
        engine::Debug::LogWarning("Cloud sign-in without Facebook is not available");
        return answer(false);
    }
    engine::Debug::Log("Cloud sign-in with the Facebook account starts");
    m_Auth->LoginFacebook(Facebook().AccessTokenString(), answer);
}

void DataSyncController::OnLoginSuccess() {
    const Root::ServicesConfig* config = Config();
    // Must exist before the saves below, because IsCanSyncData tests m_DB. Each sign-in builds a
    // new client with the token just received.
    m_DB = std::make_unique<FirebaseRestClient::DatabaseRestClient>(config ? Root::ServiceRequest::Url(config->databaseRoot, "")
                                                                           : std::string(),
                                                                    m_Auth->idToken());
    engine::Debug::Log("Login Firebase: " + Root::MaskId(m_Auth->userId()));
    if (ServicesManager* hub = ServicesManager::Instance()) hub->SetUserProperty("realtimedb_userid", m_Auth->userId());
    // On a first sign-in the merge flag is still false, so this and SaveSkills reach only the user
    // properties and cannot overwrite a cloud record that has not been read yet.
    SaveMoney(m_UserData->Ruby);
    SaveSkills();
    // Exactly one of these two calls does the main work: with the flag set, the marks are resent
    // and the download is skipped; without it, the resend returns at once and the record is
    // downloaded.
    ResendOfflineData();
    CheckSyncCloud();
    if (engine::GameObject* connect = m_BtnConnect.Get()) connect->SetActive(false);
    if (engine::GameObject* logout = m_BtnLogout.Get()) logout->SetActive(true);
}

// Sends the items whose marks were left by offline changes or failed writes. The marks say only
// which items changed; the values come from the live records, so several offline changes to one
// item end in its latest value.
void DataSyncController::ResendOfflineData() {
    if (!IsSyncOldData() || !m_OfflineData) return;
    const OfflineDataComponent marks = *m_OfflineData; // the saves below change the live record
    // Each star write carries the full list, so one call for the last marked level is enough to
    // send the stars of all of them.
    if (!marks.levels.empty() && *marks.levels.rbegin() > 0) {
        const int level = *marks.levels.rbegin();
        const size_t index = static_cast<size_t>(level - 1);
        const auto& states = m_ListLevelDatas->levelStates;
        // A marked level that the catalogue does not hold is skipped.
        if (index < states.size()) SaveStarsToLevel(level, states[index].Star);
    }
    if (marks.money) SaveMoney(m_UserData->Ruby);
    if (marks.skillLightning) SaveSkillLightning(m_UserData->LightningSkillCount);
    if (marks.skillAddBall) SaveSkillAddBalls(m_UserData->AddBallSkillCount);
    if (marks.skillUndo) SaveSkillUndo(m_UserData->UndoSkillCount);
    if (marks.noAds) SaveNoAds();
    if (marks.balls) SaveBalls();
    if (marks.weekly) SaveWeekly(m_WeeklyConfig);
    if (marks.guest) SaveGuest();
    // The dates are optional; with none on the device there is nothing to send, even if the mark
    // is set.
    if (marks.daily && m_UserData->LastTimeCheckDaily) SaveDateDaily(*m_UserData->LastTimeCheckDaily);
    if (marks.royalPack) SaveRoyalPack();
    if (marks.freePack && m_UserData->LastTimeGetFreePack) SaveDateFreePack(*m_UserData->LastTimeGetFreePack);
    if (marks.spin && m_UserData->NextFreeSpinTime) SaveDateFreeSpin(*m_UserData->NextFreeSpinTime);
    if (marks.achievement) SaveAchievement();
}

// Decides after sign-in whether the cloud record must be read. The closing steps in finish run
// directly on a device that has merged, otherwise after the reply.
void DataSyncController::CheckSyncCloud() {
    auto finish = [this] {
        SubmitNameID();
        SubmitEmail();
        SaveGuest();
        HideWaitSync();
    };
    if (IsSyncOldData()) return finish();
    const FirebaseRestClient::DatabaseRestClient::ChildNode node = m_DB->GetChild("users").GetChild(m_Auth->userId());
    engine::Debug::Log("Cloud record requested: " + node.LogName());
    auto request = Root::ServiceRequest::Get(node.EndURL());
    request->logName = "cloud " + node.LogName();
    Send(request, [this, finish](engine::WebRequest& reply) {
        // Code 0 means no HTTP answer came. The merge flag stays false, so the next sign-in asks
        // for the record again; the closing steps are left out and only the indicator goes.
        if (reply.responseCode == 0) {
            engine::Debug::LogWarning("Cloud record not read: " + reply.error);
            HideWaitSync();
            return;
        }
        engine::Debug::Log("Status: " + std::to_string(reply.responseCode) + ", record of " +
                           std::to_string(reply.text.size()) + " bytes");
        if (reply.responseCode == 200) {
            // Reading has two kinds of success: a record, or none for a new player, which
            // SyncCloudData handles. An unreadable text merges nothing and leaves the flag false.
            const Root::CloudRecordRead read = Root::ReadCloudRecord(reply.text);
            if (read.ok)
                SyncCloudData(read.record);
            else
                engine::Debug::LogWarning("Cloud record unreadable: nothing merged");
        }
        // After a reply that merged nothing, the submits in finish stop in SaveItem because the
        // flag is still false.
        finish();
    });
}

// Stores the Facebook user id; the configured test id is used only in the editor without a
// Facebook login.
void DataSyncController::SubmitNameID() {
    if (Facebook().IsLoggedIn())
        SaveNameID(Facebook().AccessTokenUserId());
    else if (engine::Platform::IsEditor() && Config() && !Config()->testNameId.empty())
        SaveNameID(Config()->testNameId);
}

void DataSyncController::SubmitEmail() {
    if (!Facebook().IsLoggedIn()) {
        // The fixed address stands for a tester in the editor only, never for a player.
        if (engine::Platform::IsEditor() && Config() && !Config()->testEmail.empty())
            SavePlayerEmail(Config()->testEmail);
        return;
    }
    // The answer arrives later, so the email may be saved after the indicator has gone.
    Root::FBGraph::GetPlayerEmail(Facebook(), [this](const Root::FacebookGraphResult& result) {
        if (!result.error.empty()) return;
        // Parsing with exceptions turned off gives a discarded value for bad text, which is not an
        // object and ends at the next test.
        const nlohmann::json info = nlohmann::json::parse(result.rawResult, nullptr, false);
        if (!info.is_object() || !info.contains("email") || !info["email"].is_string()) return;
        const std::string email = info["email"].get<std::string>();
        if (!email.empty()) SavePlayerEmail(email);
    });
}

// Tells the game web API which Facebook user belongs to the current leaderboard id. The result is
// only logged, and nothing is marked for a resend.
void DataSyncController::PushFbUserId() {
    Root::IFacebookSdk& sdk = Facebook();
    ServicesManager* hub = ServicesManager::Instance();
    if (!sdk.IsInitialized() || !sdk.IsLoggedIn() || !hub) return;
    engine::Debug::Log("Push FB Id");
    const std::string name = m_LeaderboardConfigData ? m_LeaderboardConfigData->userIdDefault : std::string();
    const engine::WebForm form{{"fbId", name}, {"appId", hub->GetAppID()}, {"fbUserId", sdk.AccessTokenUserId()}};
    auto request = Root::ServiceRequest::Post(Root::ServiceRequest::Url(hub->Config().webApiHost, SET_FB_USER_ID_PATH), form);
    Send(request, [](engine::WebRequest& reply) {
        if (reply.result != engine::WebRequestResult::Success)
            engine::Debug::LogWarning("Push User Id Error:" + Root::ReplyForLog(reply.responseCode, reply.text));
        else
            engine::Debug::Log("Push User Id Success");
    });
}

// ---- The merge ----

void DataSyncController::Raise(GameEvent gameEvent, const Params& param) {
    // Names this controller as sender, which OnEventRaise uses to recognise its own ruby update.
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

void DataSyncController::SyncCloudData(const std::optional<Root::CloudData>& found) {
    // Set first, because the saves made during the merge go through Marking and would be dropped
    // while the flag is false.
    if (Plain()) Plain()->SetBool(CHECK_SYNC_CLOUD_KEY, true);
    // A player without a record yet merges like one whose record has no items: the device keeps
    // every value and writes it, so the cloud holds the record from now on.
    if (!found) engine::Debug::Log("no cloud data");
    const Root::CloudData record = found.value_or(Root::CloudData{});
    // Decides who wins for rubies and skills. The cloud value is taken if it is at least the
    // device value, or if the player never bought anything. Example: cloud 300 and device 500 give
    // 300 to a player without purchases, while a buyer keeps 500 and it is written to the cloud.
    const bool bought = m_UserData->IsBoughtAnyIap;

    MergeStars(record.L);

    if (record.M && (*record.M >= m_UserData->Ruby || !bought)) {
        m_UserData->Ruby = *record.M;
        Raise(GameEvent::UPDATE_RUBY, {m_UserData->Ruby});
    } else {
        SaveMoney(m_UserData->Ruby);
    }

    // No-ads can only be switched on here: either side having it is enough, and if only the device
    // has it, it is written.
    if (record.NA.value_or(0) == 1)
        m_UserData->IsNoAds = true;
    else if (m_UserData->IsNoAds)
        SaveNoAds();

    if (record.RAP.value_or(0) == 1) {
        m_UserData->IsShowedPopupRoyal = true;
        m_UserData->IsBoughtRoyalBundle = true; // the royal offer is hidden for good
    } else if (m_UserData->IsShowedPopupRoyal) {
        SaveRoyalPack();
    }

    MergeSkills(record.S, bought);
    MergeBalls(record.B);

    if (record.CM) {
        const Root::CloudEventData& weekly = *record.CM;
        engine::Debug::Log("CM json: " + std::to_string(Root::CloudJson(weekly).size()) + " bytes");
        // The fallback 0 means that the device has no week yet, so weekly progress is passed on
        // only for the week both sides are in. The star tournament uses -1 for the same purpose,
        // as day 0 is a valid match there.
        const int thisWeek = PlainInt("ThisWeek", 0);
        if (thisWeek != 0 && thisWeek == weekly.W) {
            engine::Debug::Log("Sync cloud Weekly");
            Raise(GameEvent::SYNC_CLOUD, {ReceiverOf<CloudReceiver::PersonalEventController>(), weekly});
        }
        const int starTourDay = PlainInt("Day_Start_Star_Tour", -1);
        if (starTourDay >= 0 && starTourDay == weekly.STB) {
            engine::Debug::Log("Sync cloud star tournament");
            Raise(GameEvent::SYNC_CLOUD, {ReceiverOf<CloudReceiver::StarTournamentController>(), weekly});
        }
    }

    if (!record.G.empty())
        if (ServicesManager* hub = ServicesManager::Instance()) hub->LoginGuestFromCloud(record.G);

    // Both chest events are raised even if the cloud has no such item; the receivers then get a
    // default record.
    Raise(GameEvent::SYNC_CLOUD, {ReceiverOf<CloudReceiver::LevelChestController>(), record.CLC.value_or(Root::CloudLevelChestData{})});
    Raise(GameEvent::SYNC_CLOUD, {ReceiverOf<CloudReceiver::StarChestController>(), record.CSC.value_or(Root::CloudStarChestData{})});

    MergeDates(record);

    Raise(GameEvent::SYNC_CLOUD, {ReceiverOf<CloudReceiver::AchievementController>(), record.CAD});
    engine::Debug::Log("after sync leaderboard");
    // Comes last, when the merged values are in place.
    Raise(GameEvent::SYNC_LEADER_BOARD);
}

// Takes the higher star count for each level and sends the list back if the device knows more.
// Example: cloud [3,2,0,1] and device [3,3]. The walk stops at the 0 with walked 2 and total 5;
// level 1 keeps 3, level 2 stays at the device's 3 and becomes aheadLevel. The device list is not
// longer than the cloud's four entries, so SaveStarsToLevel(2, 3) sends it.
void DataSyncController::MergeStars(const std::optional<std::vector<std::int32_t>>& cloud) {
    ListLevelsData& levels = *m_ListLevelDatas;
    if (!cloud) {
        const std::vector<int>& stars = levels.GetStarsList();
        // Saving the last level is enough to send the whole list.
        if (!stars.empty()) SaveStarsToLevel(static_cast<int>(stars.size()), stars.back());
        return;
    }
    std::int64_t total = 0;
    int aheadLevel = 0, aheadStars = 0;
    size_t walked = 0;
    for (; walked < cloud->size() && (*cloud)[walked] >= 1; ++walked) {
        const int c = (*cloud)[walked];
        const int index = static_cast<int>(walked);
        // A level the catalogue does not have (an entry beyond its end) holds no device stars.
        const int d = walked < levels.levelStates.size() ? levels.levelStates[walked].Star : 0;
        if (c >= d) {
            levels.SetLevelStar(index, c);
            // A level passed in the cloud opens the next one, unless it is the last of the
            // catalogue.
            if (walked + 1 < levels.levelStates.size()) levels.SetLevelUnlock(index + 1);
        } else if (d > 0) {
            aheadLevel = index + 1;
            aheadStars = d;
        }
        total += c;
    }
    // Carries the sum of the cloud stars walked, not of the merged ones. It is added up in 64 bits
    // and capped, so the event's int cannot overflow.
    if (total > 0) Raise(GameEvent::RESET_BEGIN_WEEK_STAR, {static_cast<int>(std::min<std::int64_t>(total, INT32_MAX))});
    // The best level is never lowered and ends at 1 or more, even for an empty cloud list.
    levels.gameProgress.BestPassLevel = std::max(levels.gameProgress.BestPassLevel, std::max(1, static_cast<int>(walked)));
    const std::vector<int>& stars = levels.GetStarsList();
    // One save is enough in either case, since it sends the complete device list, including other
    // levels where the device was ahead.
    if (stars.size() > cloud->size())
        SaveStarsToLevel(static_cast<int>(stars.size()), stars.back());
    else if (aheadLevel > 0)
        SaveStarsToLevel(aheadLevel, aheadStars);
}

// Applies the ruby rule to each skill on its own. The table holds references into the local skills
// copy and the user record, so the copy must outlive the loop. A missing cloud count leaves the
// device count in place and writes it.
void DataSyncController::MergeSkills(const std::optional<Root::CloudSkillData>& cloud, bool bought) {
    const Root::CloudSkillData skills = cloud.value_or(Root::CloudSkillData{});
    struct Skill {
        const std::optional<std::int32_t>& cloud;
        std::int32_t& device;
        void (DataSyncController::*save)(std::int32_t);
    };
    for (const Skill& skill : {Skill{skills.L, m_UserData->LightningSkillCount, &DataSyncController::SaveSkillLightning},
                               Skill{skills.A, m_UserData->AddBallSkillCount, &DataSyncController::SaveSkillAddBalls},
                               Skill{skills.U, m_UserData->UndoSkillCount, &DataSyncController::SaveSkillUndo}}) {
        if (skill.cloud && (*skill.cloud >= skill.device || !bought))
            skill.device = std::max(0, *skill.cloud);
        else
            (this->*skill.save)(skill.device);
    }
}

// Joins both sets: a ball unlocked on either side ends up unlocked on the device, and cloud
// indices beyond the device array are ignored.
void DataSyncController::MergeBalls(const std::optional<std::vector<std::int32_t>>& cloud) {
    if (!cloud) return SaveBalls();
    std::vector<bool>& unlocked = m_UserData->IsUnlockBalls;
    for (size_t i = 0; i < unlocked.size(); ++i) {
        const bool inCloud = std::find(cloud->begin(), cloud->end(), static_cast<std::int32_t>(i)) != cloud->end();
        if (unlocked[i] && !inCloud)
            m_OfflineData->balls = true;
        else if (!unlocked[i] && inCloud)
            unlocked[i] = true;
    }
    if (m_OfflineData->balls) SaveBalls();
}

// A readable cloud date replaces the device date without comparing the two. Missing or
// unconvertible ticks leave the device date as it is, and nothing is written back.
void DataSyncController::MergeDates(const Root::CloudData& record) {
    const struct {
        const std::optional<std::int64_t>& ticks;
        OptionalDateTime& date;
        const char* what;
    } dates[] = {{record.DLR, m_UserData->LastTimeCheckDaily, "last time check daily cloud:"},
                 {record.FRP, m_UserData->LastTimeGetFreePack, "last time free pack cloud:"},
                 {record.FSP, m_UserData->NextFreeSpinTime, "next free spin cloud:"}};
    for (const auto& d : dates) {
        if (!d.ticks) continue;
        if (const std::optional<DateTime> date = Root::FromCloudTicks(*d.ticks)) {
            d.date = *date;
            engine::Debug::Log(std::string(d.what) + " " + DateTimeText(*date));
        }
    }
}

// ---- Logout and the wait indicator ----

void DataSyncController::Logout() {
    // Dropping the client first makes IsCanSyncData false, so saves triggered during the rest of
    // the logout send nothing.
    if (m_DB) {
        m_DB.reset();
        m_Auth->LogOut();
    }
    if (m_OfflineData) {
        // These marks go so that the next sign-in, perhaps with another account, does not resend
        // them.
        for (bool OfflineDataComponent::*flag :
             {&OfflineDataComponent::nameID, &OfflineDataComponent::money, &OfflineDataComponent::skillAddBall,
              &OfflineDataComponent::skillLightning, &OfflineDataComponent::skillUndo, &OfflineDataComponent::noAds,
              &OfflineDataComponent::weekly, &OfflineDataComponent::guest, &OfflineDataComponent::royalPack,
              &OfflineDataComponent::freePack})
            (*m_OfflineData).*flag = false;
        m_OfflineData->levels.clear();
    }
    if (engine::GameObject* connect = m_BtnConnect.Get()) connect->SetActive(true);
    if (engine::GameObject* logout = m_BtnLogout.Get()) logout->SetActive(false);
    // The next sign-in then downloads and merges the record of its account instead of treating
    // this device as already merged.
    if (Plain()) Plain()->SetBool(CHECK_SYNC_CLOUD_KEY, false);
    ServicesManager* hub = ServicesManager::Instance();
    if (hub && hub->IsLoggedIn() && ServicesManager::Login()) ServicesManager::Login()->LogOut();
    if (m_LeaderboardConfigData) m_LeaderboardConfigData->userIdDefault.clear();
    // The requests in flight are the hub's and this controller's; the scene load ends the rest.
    StopAllRoutines();
    if (hub) hub->StopAllRoutines();
    Facebook().LogOut();
    if (hub) hub->ClearData();
    // Follows the resets and ClearData, so that whatever they changed in these prefs is part of
    // the save.
    Root::PrefsHost::Prefs().Save();
    // The wait text pulses in an endless loop; tweens are ended before the scene whose images they
    // change is replaced.
    engine::Tweens::KillAll();
    engine::SceneManager::LoadScene(BOOT_SCENE);
}

bool DataSyncController::IsWaitShown() const {
    const engine::Image* loading = m_Loading.Get();
    return loading && loading->gameObject()->activeSelf();
}

void DataSyncController::ShowWaitSync() {
    engine::Image* loading = m_Loading.Get();
    if (!loading) return;
    // Restores full opacity, because an earlier HideWaitSync has faded the image to 0.
    loading->SetColor(engine::Color{1, 1, 1, 1});
    loading->gameObject()->SetActive(true);
    // Ends a running pulse, so that calling this twice does not leave two loops on the same text.
    m_LoadingTween.Kill();
    if (engine::Image* text = m_LoadingTxt.Get()) {
        text->SetColor(engine::Color{1, 1, 1, 1});
        // The alpha runs from 1 down to about 0.2 in one second and back in the next, until the
        // tween is killed.
        m_LoadingTween = engine::TweenFade(text, 50.0f / 255.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
    }
}

void DataSyncController::HideWaitSync() {
    m_LoadingTween.Kill();
    engine::Image* loading = m_Loading.Get();
    if (!loading || !loading->gameObject()->activeSelf()) return;
    // The fade lasts half a second, in which the image can be destroyed; the reference is asked
    // again before it is used.
    engine::Ref<engine::Image> target(loading);
    engine::TweenFade(loading, 0.0f, 0.5f).SetUpdate(true).OnComplete([target] {
        if (engine::Image* image = target.Get()) image->gameObject()->SetActive(false);
    });
}

} // namespace Nalvo2
