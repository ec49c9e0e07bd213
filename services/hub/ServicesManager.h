#pragma once
// The one place through which every feature reaches the platform services: the stores, JSON,
// the clocks, the location, the logins, the leaderboard and best scores, the store purchases,
// A/B tests, analytics and ads. The basic services are built on first use, the rest when the
// game scene's driver starts; which module serves each interface depends on editor or device,
// on the services settings, on the login state and on cheat mode. The hub is the face of its
// parts: the analytics sinks (HubAnalytics), the ads (HubAds) and the login binding (HubLogins);
// itself it keeps the stores, the start-up stages, the consent step and cheat mode. Everything
// runs on the main thread: SDK answers reach the hub through the main-thread queue, which it
// pumps every frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/Singleton.h"
#include "core/events/GameEvent.h"
#include "engine/object/Ref.h"
#include "services/AliveToken.h"
#include "services/AnalyticParams.h"
#include "services/config/ServicesConfig.h"
#include "services/hub/HubAds.h"
#include "services/hub/HubAnalytics.h"
#include "services/hub/HubLogins.h"

namespace Root {
class GdprUI;
class IDataService;
class IJsonService;
class ITimeService;
class ITimeServer;
class IAdsService;
class IInAppPurchaseService;
class ILeaderBoardService;
class IScoreService;
class IUserLocation;
class IAnalyticABTestService;
class IAnalyticEvent;
class ILoginService;
class ISetUpSdkService;
class FirebaseRemoteConfigModule;
} // namespace Root

namespace Nalvo2 {

class EventBus;
class ICloudSync;
class UserData;

class ServicesManager : public Singleton<ServicesManager> {
public:
    static constexpr const char* FULL_TYPE_NAME = "Nalvo2.ServicesManager";

    static constexpr const char* IsActiveCheatKey = "IsActiveCheat";
    static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr const char* INIT_COUNT_SKILL = "InitCountSkill";
    static constexpr const char* INSTALL_DATE = "InstallDate";
    static constexpr const char* LOG_INSTALL_DATE = "LogInstallDate";
    static constexpr const char* FULL_AD_COUNT = HubAds::FULL_AD_COUNT;
    static constexpr const char* REWARD_AD_COUNT = HubAds::REWARD_AD_COUNT;
    static constexpr const char* USER_DATA_KEY = "UserData";
    static constexpr int FULL_AD_MILESTONE = HubAds::FULL_AD_MILESTONE;
    static constexpr int REWARD_AD_MILESTONE = HubAds::REWARD_AD_MILESTONE;

    using Action = std::function<void()>;
    using Callback = std::function<void(bool)>;

    ServicesManager();
    ~ServicesManager() override;

    // Scene references. Without a settings record the hub reads one made by its constructor,
    // which configures nothing (no hosts, no ids).
    engine::Ref<Root::GdprUI> m_GdprUI;
    UserData* m_UserData = nullptr;
    const Root::ServicesConfig* m_Config = nullptr;

    // Accessors: each builds the basic services first; none when there is no hub (after its
    // object was destroyed) or, for the services built by InitServices, before it ran.
    static Root::IDataService* DataNormal();
    static Root::IDataService* DataSecure();
    static Root::IDataService* DataRemote();
    static const Root::IJsonService* Json();
    static Root::ITimeService* Time();
    static Root::ITimeServer* TimeServer();
    Root::IAdsService* Ads();
    static Root::IInAppPurchaseService* IAP();
    static Root::ILeaderBoardService* LeaderBoard();
    static Root::IScoreService* Score();
    static Root::IUserLocation* Location();
    static Root::IAnalyticABTestService* ABTest();
    static Root::IAnalyticEvent* FacebookAnalytic();
    static Root::IAnalyticEvent* FirebaseAnalytic();
    static Root::ILoginService* Login();
    static Root::ISetUpSdkService* SetUpFirebase();

    // Start-up, in the driver's order: before any behaviour starts, then after they all did.
    void InitServices(bool isHaveIAP, bool isHaveLeaderBoard, EventBus* eventController);
    void InitAfterStart();
    // The boot scene's early Firebase start-up, once per process.
    static void SetUpFirebaseStatic();
    // The hub becomes what the scene root and the boot scene start (core/events/ServicesStartup.h):
    // the program does this once, and so does a test that wants the driver to start the hub.
    static void ConnectToCore();

    // Analytics: every sink of the list, in order.
    void PushEvent(const std::string& eventName, float value, const Root::AnalyticParams& param = {});
    void PushCachedEvents();
    void SetUserProperty(const std::string& name, const std::string& property);

    // Ads, as the ad policy calls them. The interstitial wrappers always end in closeCallback.
    void ShowFullAds(Action closeCallback, Action canShowCallback);
    bool ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback);
    void ShowRewardAds(Action closeCallback, Action skipCallback, Action canShowCallback);
    void ResetTimeFullAds();
    bool IsRewardLoaded();
    void ShowBannerBot();
    void ShowBannerTop();
    void HideBannerBot();
    void HideBannerTop();

    // The consent panel's answers.
    void AcceptGDPR();
    void DenyGDPR();

    // Login binding; every operation refuses while cheat mode is stored.
    void LoginFacebook(Callback callback);
    void LoginGuest(const std::string& nickname, Callback callback);
    void LoginFaceBookFromCloud(Callback callback);
    void LoginGuestFromCloud(const std::string& guestID);
    // At start and once the Facebook SDK is ready: connects the cloud copy when a Facebook
    // account is signed in, then binds the login found in the stores.
    void CheckLoggedIn();
    void CheckSubmitCountry();
    // The scene's cloud sync, until `owner` goes; none to forget it.
    void SetCloudSync(ICloudSync* sync, engine::Ref<engine::Component> owner);
    bool IsLoggedIn() const { return m_Logins.IsLoggedIn(); }
    bool IsLoggedInGuest() const { return m_Logins.IsLoggedInGuest(); }
    bool IsLoggedInFaceBook() const { return m_Logins.IsLoggedInFaceBook(); }

    bool IsActiveCheat();
    void CheckActiveCheat();
    void SetActiveCheat();

    // Lets the record writer put the player's records into the stores, then flushes them: both
    // stores share one file, so a save is one transaction whichever pause or quit hook runs first.
    void SaveData();
    // What puts the player's records into the stores before each flush (the data controller);
    // none to stop.
    void SetRecordWriter(Action writer) { m_RecordWriter = std::move(writer); }
    void ClearData();
    std::string GetAppID() const;
    std::string GetInstallDate() const { return installDate; }

    static void SafeInvoke(const Action& action) {
        if (action) action();
    }
    template <class T, class F>
    static void DoActionIfNotNull(T* object, F action) {
        if (object) action(*object);
    }

    // State, for the features that read it and for tests.
    bool IsInit() const { return isInit; }
    bool IsInitAllServices() const { return isInitAllServices; }
    bool IsNewInstall() const { return m_IsNewInstall; }
    float LastFullAdsTime() const { return m_Ads.LastFullAdsTime(); }
    int FullAdCount() const { return m_Ads.FullAdCount(); }
    int RewardCount() const { return m_Ads.RewardCount(); }
    const std::vector<std::shared_ptr<Root::IAnalyticEvent>>& ListAnalytics() const { return m_Analytics.List(); }
    const Root::ServicesConfig& Config() const;

    // The process-wide Firebase set-up of the boot scene, forgotten (tests start from none).
    static void ResetStatics();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The hub whose basic services are built, or none.
    static ServicesManager* Ready();
    void Init();
    void InitGDPR();
    void InitBindingInjection();
    // The player's answer kept, the panel closed and the ads started under it.
    void AnswerGDPR(bool consent);
    void InitAdsAfterGDPR();
    void SetUpAbTest();
    void SetUpInstallDate();
    void Raise(GameEvent gameEvent);
    bool IsNoAds() const;

    std::shared_ptr<Root::ISetUpSdkService> m_SetUpFacebook;
    std::shared_ptr<Root::ISetUpSdkService> m_SetUpFirebase;
    static inline std::shared_ptr<Root::ISetUpSdkService> s_SetUpFirebase;

    Action m_RecordWriter;
    ICloudSync* m_CloudSync = nullptr;
    engine::Ref<engine::Component> m_CloudSyncOwner;
    std::unique_ptr<Root::IJsonService> m_Json;
    std::unique_ptr<Root::ITimeService> m_Time;
    std::unique_ptr<Root::IDataService> m_DataNormal;
    std::unique_ptr<Root::IDataService> m_DataSecure;
    std::unique_ptr<Root::FirebaseRemoteConfigModule> m_DataRemote;
    std::unique_ptr<Root::ITimeServer> m_TimeServer;
    std::unique_ptr<Root::IInAppPurchaseService> m_IAP;
    std::unique_ptr<Root::IUserLocation> m_Location;
    std::unique_ptr<Root::IAnalyticABTestService> m_ABTest;
    HubAnalytics m_Analytics;
    HubAds m_Ads;
    HubLogins m_Logins;
    bool isInit = false;
    bool isInitAllServices = false;
    engine::Ref<EventBus> m_EventController;
    bool m_IsNewInstall = true;
    std::string installDate;
    Root::AliveToken alive;
};

} // namespace Nalvo2
