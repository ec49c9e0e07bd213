/*
 * Builds the services in two guarded stages. Init makes JSON, the clocks, the two stores and the
 * location, and wires the consent buttons; InitServices calls it, then adds the SDK set-ups,
 * remote config, purchases, logins, A/B tests and analytics. InitAfterStart needs the second stage
 * done: it starts both SDKs, then the ads, at once or after the consent step. Calls come in from
 * the core through HubStartup or from features through the static accessors, and news goes out
 * through Raise to the event bus of the latest InitServices call.
 */
#include "services/hub/ServicesManager.h"

#include <ctime>

#include "core/events/EventBus.h"
#include "core/events/ServicesStartup.h"
#include "core/systems/Systems.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "events/progress/ProgressSystems.h"
#include "online/systems/OnlineSystems.h"
#include "services/FirebaseRemoteConfigModule.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsHost.h"
#include "services/PrefsStoreModule.h"
#include "services/SecurePrefsStoreModule.h"
#include "services/abtest/AnalyticABTestModule.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/IAnalyticEvent.h"
#include "services/clock/TimeModule.h"
#include "services/clock/TimeServerModule.h"
#include "services/hub/ICloudSync.h"
#include "services/iap/IapStoreModule.h"
#include "services/leaderboard/ILeaderBoardService.h"
#include "services/leaderboard/ScoreModule.h"
#include "services/login/ILoginService.h"
#include "services/location/GdprUI.h"
#include "services/location/UserLocationIP.h"
#include "services/records/UserData.h"
#include "services/sdk/SdkStubs.h"
#include "services/setup/SetUpFacebookModule.h"
#include "services/setup/SetUpFirebaseModule.h"

namespace Nalvo2 {
namespace {

// The record is a function-local static, so the reference stays valid for callers that keep it
// after Config() returns.
const Root::ServicesConfig& NothingConfigured() {
    static const Root::ServicesConfig config;
    return config;
}

// The core's handle on the hub: every call goes to the hub singleton, made when there is none.
class HubStartup final : public IServicesStartup {
public:
    void AllowAfterTeardown() override { ServicesManager::applicationIsQuitting = false; }
    void InitServices(bool isHaveIAP, bool isHaveLeaderBoard, EventBus* eventController) override {
        if (ServicesManager* hub = ServicesManager::Instance()) hub->InitServices(isHaveIAP, isHaveLeaderBoard, eventController);
    }
    void InitAfterStart() override {
        if (ServicesManager* hub = ServicesManager::Instance()) hub->InitAfterStart();
    }
    // On a cold start the accessor creates a hub here, which goes at once.
    void RemoveLeftHub() override {
        if (ServicesManager* hub = ServicesManager::instance()) engine::Destroy(hub->gameObject());
    }
    void SetUpEarly() override { ServicesManager::SetUpFirebaseStatic(); }
};

// Day and month with two digits, the year in full: "07/03/2025".
std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // "07/03/2025" takes 10 characters and a terminator, 11 of the 16. The date is the device's
    // local one, so it depends on its time zone.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

} // namespace

// The header declares m_Analytics before m_Ads, so it is already constructed when m_Ads receives
// it. Swapping the two declarations would hand over an object that does not exist yet.
ServicesManager::ServicesManager()
    : m_Ads(m_Analytics, [this](GameEvent gameEvent) { Raise(gameEvent); }),
      m_Logins([this](GameEvent gameEvent) { Raise(gameEvent); }) {}

// The modules go before the handles they were given, so nothing they hold outlives its source.
ServicesManager::~ServicesManager() {
    // The logins were built on the secure store and the location, the purchases on the secure
    // store, and remote config on the plain store and the Firebase set-up. The two stores
    // therefore go last. m_Json is not reset here: as a member it lives on until this body has
    // finished, after everything that was given it.
    m_Logins.Clear();
    m_Analytics.Clear();
    m_ABTest.reset();
    m_IAP.reset();
    m_Ads.Clear();
    m_DataRemote.reset();
    m_TimeServer.reset();
    m_Location.reset();
    m_DataSecure.reset();
    m_DataNormal.reset();
}

// Evaluated at each call, but Init passes the two hosts to the location and time server modules
// only once. m_Config therefore has to be set before the first accessor is used.
const Root::ServicesConfig& ServicesManager::Config() const { return m_Config ? *m_Config : NothingConfigured(); }

// Drops only the static's share; a hub that took the set-up in InitServices keeps its own.
void ServicesManager::ResetStatics() { s_SetUpFirebase.reset(); }

// ---- Lazy stage ----

ServicesManager* ServicesManager::Ready() {
    ServicesManager* hub = Instance();
    if (hub) hub->Init();
    return hub;
}

void ServicesManager::Init() {
    if (isInit) return;
    // Set before the building starts, so a call that comes back here from inside it returns at
    // once instead of building twice.
    isInit = true;
    InitGDPR();
    InitBindingInjection();
}

void ServicesManager::InitGDPR() {
    Root::GdprUI* ui = m_GdprUI.Get();
    if (!ui) return;
    if (ui->panel) ui->panel->SetActive(false);
    // The listeners belong to scene buttons, which may outlive the hub. They hold a Ref and test
    // it, so a click after the hub is gone does nothing.
    engine::Ref<ServicesManager> self(this);
    if (engine::Button* deny = ui->denyBtn.Get())
        deny->onClick.AddListener([self] {
            if (self) self->DenyGDPR();
        });
    if (engine::Button* accept = ui->acceptBtn.Get())
        accept->onClick.AddListener([self] {
            if (self) self->AcceptGDPR();
        });
}

void ServicesManager::InitBindingInjection() {
    // JSON comes first because both stores, the location and the time server are constructed with
    // it. The plain store in turn has to exist before the ads receive it on the last line.
    m_Json = std::make_unique<Root::JsonDotNetModule>();
    m_Time = std::make_unique<Root::TimeModule>();
    m_DataNormal = std::make_unique<Root::PrefsStoreModule>(*m_Json, Root::PrefsHost::Prefs());
    m_DataSecure = std::make_unique<Root::SecurePrefsStoreModule>(*m_Json, Root::PrefsHost::Security());
    const engine::Ref<engine::Component> runner(this);
    m_Location = std::make_unique<Root::UserLocationIP>(runner, *m_Json, Config().locationHost);
    m_TimeServer = std::make_unique<Root::TimeServerModule>(runner, *m_Json, Config().webApiHost);
    m_Ads.UseMock(Config().IsEditorAdsLoaded, *m_DataNormal);
}

// ---- Accessors ----

Root::IDataService* ServicesManager::DataNormal() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_DataNormal.get() : nullptr;
}
Root::IDataService* ServicesManager::DataSecure() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_DataSecure.get() : nullptr;
}
Root::IDataService* ServicesManager::DataRemote() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_DataRemote.get() : nullptr;
}
const Root::IJsonService* ServicesManager::Json() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Json.get() : nullptr;
}
Root::ITimeService* ServicesManager::Time() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Time.get() : nullptr;
}
Root::ITimeServer* ServicesManager::TimeServer() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_TimeServer.get() : nullptr;
}
// A member function, unlike the other accessors: the caller already has a hub, so it calls Init
// directly and needs no look-up.
Root::IAdsService* ServicesManager::Ads() {
    Init();
    return m_Ads.Ads();
}
// Also null after InitServices when that was called with isHaveIAP false.
Root::IInAppPurchaseService* ServicesManager::IAP() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_IAP.get() : nullptr;
}
Root::ILeaderBoardService* ServicesManager::LeaderBoard() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Logins.LeaderBoard() : nullptr;
}
Root::IScoreService* ServicesManager::Score() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Logins.Score() : nullptr;
}
Root::IUserLocation* ServicesManager::Location() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Location.get() : nullptr;
}
Root::IAnalyticABTestService* ServicesManager::ABTest() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_ABTest.get() : nullptr;
}
Root::IAnalyticEvent* ServicesManager::FacebookAnalytic() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Analytics.Facebook() : nullptr;
}
Root::IAnalyticEvent* ServicesManager::FirebaseAnalytic() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Analytics.Firebase() : nullptr;
}
Root::ILoginService* ServicesManager::Login() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Logins.Login() : nullptr;
}
// Gives the hub's own pointer, not the static one. It stays null after SetUpFirebaseStatic until
// InitServices has taken the set-up over.
Root::ISetUpSdkService* ServicesManager::SetUpFirebase() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_SetUpFirebase.get() : nullptr;
}

// ---- Full stage ----

void ServicesManager::InitServices(bool isHaveIAP, bool, EventBus* eventController) {
    // Stored before the early return below, so a second call, with another scene's bus for
    // instance, builds nothing but still redirects the events. It also precedes the store start,
    // whose callback raises one.
    m_EventController = eventController;
    engine::Debug::Log(std::string("Init services : ") +
                       (eventController ? eventController->gameObject()->name() : std::string("none")));
    Init();
    if (isInitAllServices) return;
    isInitAllServices = true;

    const Root::ServicesConfig& config = Config();
    const engine::Ref<engine::Component> runner(this);

    // A missing key reads as true. On the first run m_IsNewInstall becomes true and false is
    // stored; the second run reads that false. The A/B tests below depend on this value, so it has
    // to be settled first.
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);

    m_SetUpFacebook = std::make_shared<Root::SetUpFacebookModule>(Root::SdkStubs::Facebook());
    // Takes over the set-up begun by the boot scene if there is one, so that Firebase does not get
    // a second set-up object.
    m_SetUpFirebase =
        s_SetUpFirebase ? s_SetUpFirebase : std::make_shared<Root::SetUpFirebaseModule>(Root::SdkStubs::Firebase());

    m_DataRemote = std::make_unique<Root::FirebaseRemoteConfigModule>(*m_Json, m_SetUpFirebase.get(), *m_DataNormal,
                                                                      config.isTestRemote, config.listRemoteConfigs,
                                                                      Root::SdkStubs::RemoteConfig());

    if (isHaveIAP) {
        m_IAP = std::make_unique<Root::IapStoreModule>(config.IapConfig, *m_DataSecure, Root::SdkStubs::Store());
        // The guard ties the callback to the hub's life, since the store may answer after the hub
        // has been destroyed.
        m_IAP->ConnectInit(alive.Guard([this] { Raise(GameEvent::SET_LOCALIZED_PRICE); }));
    }

    // CheckLoggedIn at the end of this method returns without effect unless the logins are built.
    m_Logins.Build({runner, config, *m_Json, *m_DataSecure, *m_Location});

    m_ABTest = std::make_unique<Root::AnalyticABTestModule>(*m_DataNormal);

    m_Analytics.Build(config, m_SetUpFirebase, *m_DataNormal);

    // Has to follow m_Analytics.Build: a test may report its event while it is being set up, and
    // that event goes to the sinks.
    SetUpAbTest();

    // The presence of INIT_COUNT_SKILL marks the event as raised, not its value: false is stored,
    // yet HasKey is true on the next run and the event is not repeated.
    if (m_DataNormal->HasKey(SERVICE_FIRST_TIME) && !m_DataNormal->HasKey(INIT_COUNT_SKILL)) {
        Raise(GameEvent::INIT_COUNT_SKILL);
        m_DataNormal->SetBool(INIT_COUNT_SKILL, false);
    }

    if (m_Config) {
        // The lambda holds the store, not the hub. The destructor resets m_ABTest before
        // m_DataNormal, so the pointer outlasts the module it is given to.
        Root::IDataService* plain = m_DataNormal.get();
        m_ABTest->SetUpTest(&m_Config->abTestConfigs, m_Config->bundleVersion,
                            [plain] { return !plain->HasKey(SERVICE_FIRST_TIME); });
    }

    m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);
    SetUpInstallDate();
    CheckLoggedIn();
}

void ServicesManager::SetUpAbTest() {
    for (const Root::ABTestConfig& test : Config().abTestConfigs) {
        m_ABTest->SetUpTest(test, Config().bundleVersion, m_IsNewInstall, [this](const std::string& eventName) {
            engine::Debug::Log("AB Test event:" + eventName);
            PushEvent(eventName, 1);
        });
    }
}

void ServicesManager::SetUpInstallDate() {
    // As long as the secure store has no player record, each start counts as the install day. A
    // first start on 07/03/2025 and a second on 08/03/2025, both without a record, leave
    // 08/03/2025 stored; once a record exists the stored date is read and no longer changes.
    if (m_DataSecure->GetString(USER_DATA_KEY, "").empty()) {
        installDate = TodayText();
        m_DataNormal->SetString(INSTALL_DATE, installDate);
    } else {
        installDate = m_DataNormal->GetString(INSTALL_DATE, "");
    }
    // Sent once: the key marks it as done, so a date rewritten on a later start is not reported
    // again. A player with a record but no stored date gives an empty text, which neither sends
    // nor marks anything.
    if (!installDate.empty() && !m_DataNormal->HasKey(LOG_INSTALL_DATE)) {
        PushEvent("InstallDate", 1, {{"Date", installDate}});
        m_DataNormal->SetBool(LOG_INSTALL_DATE, true);
    }
}

void ServicesManager::InitAfterStart() {
    if (!isInitAllServices) {
        engine::Debug::LogWarning("InitAfterStart before InitServices: nothing started");
        return;
    }
    // After SetUpFirebaseStatic this is a second Init on the same object, now with the hub's
    // callback. Events held back are pushed first, then listeners hear FIREBASE_LOADED, and only
    // then is remote config asked to update. A failed start skips all three.
    m_SetUpFirebase->Init(alive.Guard([this](bool ready) {
        if (!ready) return;
        PushCachedEvents();
        Raise(GameEvent::FIREBASE_LOADED);
        m_DataRemote->UpdateConfigValue();
    }));
    m_SetUpFacebook->Init(alive.Guard([this](bool ready) {
        if (!ready) return;
        // Repeats the check made in InitServices, when the SDK may not have been ready. It comes
        // before FACEBOOK_LOADED so that listeners run after the login check.
        CheckLoggedIn();
        PushCachedEvents();
        Raise(GameEvent::FACEBOOK_LOADED);
    }));

    // Tests that an answer exists, not what it was. A stored refusal also skips the panel, and the
    // ads then start with consent false.
    if (m_DataNormal->HasKey(Config().GDPR_KEY)) {
        InitAdsAfterGDPR();
        return;
    }
    // The region is asked for only when the location was found. Otherwise, or outside the region,
    // the ads start without a question. In the region they wait until AnswerGDPR starts them.
    m_Location->RequestInfo(alive.Guard([this](bool found) {
        if (!found || !m_Location->IsRegionGDPR()) {
            InitAdsAfterGDPR();
            return;
        }
        Raise(GameEvent::SHOW_GDPR);
        if (Root::GdprUI* ui = m_GdprUI.Get(); ui && ui->panel) {
            ui->panel->SetActive(true);
        } else {
            // Nobody can answer: the ads start without the player's consent rather than assume it.
            engine::Debug::LogWarning("Consent panel missing: ads start without consent");
            // Starts the ads directly because InitAdsAfterGDPR would read the missing answer as
            // true. Nothing is stored, so the next run goes through the location check again.
            m_Ads.Start(Config(), false);
        }
    }));
}

void ServicesManager::ConnectToCore() {
    // Static because ServicesStartup is given its address, which has to stay valid after this
    // method returns.
    static HubStartup startup;
    ServicesStartup::Connect(&startup);
}

void ServicesManager::SetUpFirebaseStatic() {
    // A repeated call keeps the first set-up, including one that a hub already shares.
    if (s_SetUpFirebase) return;
    s_SetUpFirebase = std::make_shared<Root::SetUpFirebaseModule>(Root::SdkStubs::Firebase());
    s_SetUpFirebase->Init(nullptr);
}

// ---- Consent ----

void ServicesManager::AcceptGDPR() {
    engine::Debug::Log("accept gdpr");
    AnswerGDPR(true);
}

void ServicesManager::DenyGDPR() {
    engine::Debug::Log("deny gdpr");
    AnswerGDPR(false);
}

void ServicesManager::AnswerGDPR(bool consent) {
    Init();
    // The answer is stored before the ads start because InitAdsAfterGDPR reads it back from the
    // store. In the other order a first refusal would be read as the default, true.
    m_DataNormal->SetBool(Config().GDPR_KEY, consent);
    if (Root::GdprUI* ui = m_GdprUI.Get(); ui && ui->panel) ui->panel->SetActive(false);
    InitAdsAfterGDPR();
    Raise(GameEvent::CLOSE_GDPR);
}

void ServicesManager::InitAdsAfterGDPR() {
    // The player's stored answer is what the ad network is told; no answer counts as consent.
    m_Ads.Start(Config(), m_DataNormal->GetBool(Config().GDPR_KEY, true));
}

// ---- Analytics ----

void ServicesManager::PushEvent(const std::string& eventName, float value, const Root::AnalyticParams& param) {
    m_Analytics.PushEvent(eventName, value, param);
}

void ServicesManager::PushCachedEvents() { m_Analytics.PushCachedEvents(); }

void ServicesManager::SetUserProperty(const std::string& name, const std::string& property) {
    m_Analytics.SetUserProperty(name, property);
}

// ---- Ads ----

bool ServicesManager::IsNoAds() const { return Config().IsNoAds || (m_UserData && m_UserData->IsNoAds); }

void ServicesManager::ShowFullAds(Action closeCallback, Action canShowCallback) {
    Init();
    // The no-ads state is passed on instead of ending the call here, because the caller waits for
    // closeCallback even when no ad is shown.
    m_Ads.ShowFull(IsNoAds(), std::move(closeCallback), std::move(canShowCallback));
}

bool ServicesManager::ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback) {
    Init();
    return m_Ads.ShowFullWithTime(IsNoAds(), timeCondition, std::move(closeCallback), std::move(canShowCallback));
}

void ServicesManager::ResetTimeFullAds() { m_Ads.ResetTimeFull(); }

void ServicesManager::ShowRewardAds(Action closeCallback, Action skipCallback, Action canShowCallback) {
    Init();
    // Counted at the request, before the outcome of the ad is known. Scenes without a daily
    // mission system skip it.
    if (Systems::DailyMission) Systems::DailyMission->AddValueMission("watchAnAds", 1);
    m_Ads.ShowReward(std::move(closeCallback), std::move(skipCallback), std::move(canShowCallback));
}

bool ServicesManager::IsRewardLoaded() {
    Init();
    return m_Ads.IsRewardLoaded();
}

void ServicesManager::ShowBannerBot() {
    if (m_UserData && m_UserData->IsNoAds) return;
    Init();
    m_Ads.ShowBannerBot();
}

void ServicesManager::ShowBannerTop() {
    if (m_UserData && m_UserData->IsNoAds) return;
    Init();
    m_Ads.ShowBannerTop();
}

// Hiding does not look at the player's IsNoAds, so a banner shown before that flag was set can
// still be taken down.
void ServicesManager::HideBannerBot() {
    Init();
    m_Ads.HideBannerBot();
}

void ServicesManager::HideBannerTop() {
    Init();
    m_Ads.HideBannerTop();
}

// ---- Logins ----
// Cheat mode keeps its mocks: a real login would send its scores.

void ServicesManager::CheckLoggedIn() {
    if (!m_Logins.IsBuilt() || IsActiveCheat()) return;
    // m_CloudSync is a plain pointer that the hub does not own. It is used only while the owner's
    // Ref still resolves; once the owner is destroyed the sync counts as none.
    ICloudSync* sync = m_CloudSyncOwner.Get() ? m_CloudSync : nullptr;
    const Root::FacebookSdkStub& facebook = Root::SdkStubs::Facebook();
    if (sync && facebook.IsLoggedIn()) sync->CheckPermissionThenConnect();
    if (sync && facebook.IsInitialized() && facebook.IsLoggedIn()) sync->PushFbUserId();
    m_Logins.CheckLoggedIn();
    // Tested again after m_Logins.CheckLoggedIn, which may just have bound a Facebook login. With
    // a session already open, PushFbUserId can therefore run twice in one check.
    if (sync && m_Logins.IsLoggedInFaceBook()) sync->PushFbUserId();
}

void ServicesManager::SetCloudSync(ICloudSync* sync, engine::Ref<engine::Component> owner) {
    m_CloudSync = sync;
    m_CloudSyncOwner = sync ? std::move(owner) : engine::Ref<engine::Component>();
}

void ServicesManager::LoginFacebook(Callback callback) {
    Init();
    // The refusal reaches the callback before this method returns, so callers must be ready for an
    // answer during the call itself.
    if (IsActiveCheat()) {
        if (callback) callback(false);
        return;
    }
    m_Logins.LoginFacebook(std::move(callback));
}

void ServicesManager::LoginGuest(const std::string& nickname, Callback callback) {
    Init();
    if (IsActiveCheat()) {
        if (callback) callback(false);
        return;
    }
    m_Logins.LoginGuest(nickname, std::move(callback));
}

void ServicesManager::LoginFaceBookFromCloud(Callback callback) {
    Init();
    if (IsActiveCheat()) {
        if (callback) callback(false);
        return;
    }
    m_Logins.LoginFaceBookFromCloud(std::move(callback));
}

void ServicesManager::LoginGuestFromCloud(const std::string& guestID) {
    Init();
    // There is no callback here, so a refusal in cheat mode goes unreported.
    if (IsActiveCheat()) return;
    m_Logins.LoginGuestFromCloud(guestID);
}

void ServicesManager::CheckSubmitCountry() {
    // Init makes m_Location, so the dereference below holds even before InitServices has run.
    Init();
    m_Logins.CheckSubmitCountry(*m_Location);
}

// ---- Cheat mode ----

bool ServicesManager::IsActiveCheat() {
    // The flag is kept in the secure store, so cheat mode survives a restart. A missing key means
    // off.
    Init();
    return m_DataSecure->GetBool(IsActiveCheatKey, false);
}

void ServicesManager::CheckActiveCheat() {
    // UseMocks changes only the running hub, so a stored flag has to be applied again on each run.
    // The settings switch leads to the same call, which stores the flag: turning the switch off
    // later does not end cheat mode.
    if (IsActiveCheat() || Config().isActiveCheat) SetActiveCheat();
}

void ServicesManager::SetActiveCheat() {
    Init();
    engine::Debug::Log("Cheat mode on: analytics, login and leaderboard are mocks from now on");
    m_DataSecure->SetBool(IsActiveCheatKey, true);
    m_Analytics.UseMocks();
    m_Logins.UseMocks(*m_DataSecure);
}

// ---- Stores ----

void ServicesManager::SaveData() {
    // A pause can arrive before any service was asked for, and the stores below must exist by
    // then. The writer runs before both flushes, otherwise its records would miss them.
    Init();
    SafeInvoke(m_RecordWriter);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesManager::ClearData() {
    Init();
    // The plain store's keys include the first-run mark and the consent answer, so after this the
    // next start counts as a new install.
    Root::PrefsHost::Prefs().DeleteAll();
}

std::string ServicesManager::GetAppID() const { return Config().NalvoAppId; }

// ---- Events and engine hooks ----

void ServicesManager::Raise(GameEvent gameEvent) {
    // The bus can disappear with its scene. An event raised then is logged and dropped, not kept
    // for the next bus.
    if (EventBus* bus = m_EventController.Get())
        bus->RaiseEvent(gameEvent, Box(this), {});
    else
        engine::Debug::LogWarning(std::string("Services: no event bus for ") + std::string(GameEventName(gameEvent)));
}

// Covers a hub placed in a scene before anything has used it; after an earlier accessor call this
// does nothing.
void ServicesManager::Start() { Init(); }

void ServicesManager::Update() { engine::MainThreadQueue::Shared().Pump(); }

void ServicesManager::OnApplicationPause(bool paused) {
    // Saves on the way into the background, not on return, because a mobile system may end a
    // paused app without a quit call.
    if (paused) SaveData();
}

void ServicesManager::OnApplicationQuit() { SaveData(); }

} // namespace Nalvo2
