#include "services/hub/ServicesManager.h"

#include <ctime>

#include "core/events/EventBus.h"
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
#include "services/ValueText.h"
#include "services/abtest/AnalyticABTestModule.h"
#include "services/ads/AdsMock.h"
#include "services/ads/ApplovinModule.h"
#include "services/analytics/FBAnalyticEvent.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/analytics/KochavaAnalyticModule.h"
#include "services/analytics/TenjinModule.h"
#include "services/clock/TimeModule.h"
#include "services/clock/TimeServerModule.h"
#include "services/iap/IapStoreModule.h"
#include "services/leaderboard/FaceBookLeaderBoardModule.h"
#include "services/leaderboard/ScoreModule.h"
#include "services/location/GdprUI.h"
#include "services/location/UserLocationIP.h"
#include "services/login/LoginFacebookModule.h"
#include "services/login/LoginGuestModule.h"
#include "services/records/UserData.h"
#include "services/sdk/SdkStubs.h"
#include "services/setup/SetUpFacebookModule.h"
#include "services/setup/SetUpFirebaseModule.h"

namespace Nalvo2 {
namespace {

const Root::ServicesConfig& NothingConfigured() {
    static const Root::ServicesConfig config;
    return config;
}

// Day and month with two digits, the year in full: "07/03/2025".
std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

} // namespace

ServicesManager::ServicesManager() = default;

// The modules go before the handles they were given, so nothing they hold outlives its source.
ServicesManager::~ServicesManager() {
    m_Score.reset();
    m_LeaderBoard.reset();
    m_Login.reset();
    m_LoginFacebook.reset();
    m_LoginGuest.reset();
    m_ListAnalytics.clear();
    m_FacebookAnalytic.reset();
    m_FirebaseAnalytic.reset();
    m_ABTest.reset();
    m_IAP.reset();
    m_Ads.reset();
    m_DataRemote.reset();
    m_TimeServer.reset();
    m_Location.reset();
    m_DataSecure.reset();
    m_DataNormal.reset();
}

const Root::ServicesConfig& ServicesManager::Config() const { return m_Config ? *m_Config : NothingConfigured(); }

void ServicesManager::ResetStatics() { s_SetUpFirebase.reset(); }

// ---- Lazy stage ----

ServicesManager* ServicesManager::Ready() {
    ServicesManager* hub = Instance();
    if (hub) hub->Init();
    return hub;
}

void ServicesManager::Init() {
    if (isInit) return;
    isInit = true;
    InitGDPR();
    InitBindingInjection();
}

void ServicesManager::InitGDPR() {
    Root::GdprUI* ui = m_GdprUI.Get();
    if (!ui) return;
    if (ui->panel) ui->panel->SetActive(false);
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
    m_Json = std::make_unique<Root::JsonDotNetModule>();
    m_Time = std::make_unique<Root::TimeModule>();
    m_DataNormal = std::make_unique<Root::PrefsStoreModule>(*m_Json, Root::PrefsHost::Prefs());
    m_DataSecure = std::make_unique<Root::SecurePrefsStoreModule>(*m_Json, Root::PrefsHost::Security());
    const engine::Ref<engine::Component> runner(this);
    m_Location = std::make_unique<Root::UserLocationIP>(runner, *m_Json, Config().locationHost);
    m_TimeServer = std::make_unique<Root::TimeServerModule>(runner, *m_Json, Config().webApiHost);
    InitAdsMock();
}

void ServicesManager::InitAdsMock() { m_Ads = std::make_unique<Root::AdsMock>(Config().IsEditorAdsLoaded); }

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
Root::IAdsService* ServicesManager::Ads() {
    Init();
    return m_Ads.get();
}
Root::IInAppPurchaseService* ServicesManager::IAP() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_IAP.get() : nullptr;
}
Root::ILeaderBoardService* ServicesManager::LeaderBoard() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_LeaderBoard.get() : nullptr;
}
Root::IScoreService* ServicesManager::Score() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Score.get() : nullptr;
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
    return hub ? hub->m_FacebookAnalytic.get() : nullptr;
}
Root::IAnalyticEvent* ServicesManager::FirebaseAnalytic() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_FirebaseAnalytic.get() : nullptr;
}
Root::ILoginService* ServicesManager::Login() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_Login.get() : nullptr;
}
Root::ISetUpSdkService* ServicesManager::SetUpFirebase() {
    ServicesManager* hub = Ready();
    return hub ? hub->m_SetUpFirebase.get() : nullptr;
}

// ---- Full stage ----

void ServicesManager::InitServices(bool isHaveIAP, bool, EventBus* eventController) {
    m_EventController = eventController;
    engine::Debug::Log(std::string("Init services : ") +
                       (eventController ? eventController->gameObject()->name() : std::string("none")));
    Init();
    if (isInitAllServices) return;
    isInitAllServices = true;

    const Root::ServicesConfig& config = Config();
    const engine::Ref<engine::Component> runner(this);

    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);

    m_SetUpFacebook = std::make_shared<Root::SetUpFacebookModule>(Root::SdkStubs::Facebook());
    m_SetUpFirebase =
        s_SetUpFirebase ? s_SetUpFirebase : std::make_shared<Root::SetUpFirebaseModule>(Root::SdkStubs::Firebase());

    m_DataRemote = std::make_unique<Root::FirebaseRemoteConfigModule>(*m_Json, m_SetUpFirebase.get(), *m_DataNormal,
                                                                      config.isTestRemote, config.listRemoteConfigs,
                                                                      Root::SdkStubs::RemoteConfig());

    if (isHaveIAP) {
        m_IAP = std::make_unique<Root::IapStoreModule>(config.IapConfig, *m_DataSecure, Root::SdkStubs::Store());
        m_IAP->ConnectInit(alive.Guard([this] { Raise(GameEvent::SET_LOCALIZED_PRICE); }));
    }

    m_LoginFacebook = std::make_shared<Root::LoginFacebookModule>(config.NalvoAppId, runner, *m_DataSecure, *m_Json,
                                                                  Root::SdkStubs::Facebook(), config.webApiHost);
    m_LoginGuest =
        std::make_shared<Root::LoginGuestModule>(config.NalvoAppId, runner, *m_DataSecure, config.webApiHost);

    m_LeaderBoard = std::make_shared<Root::LeaderBoardMock>();
    m_Score = std::make_shared<Root::ScoreModule>(*m_DataSecure, m_LeaderBoard);

    m_ABTest = std::make_unique<Root::AnalyticABTestModule>(*m_DataNormal);

    if (engine::Platform::IsEditor() || config.IsTestNoAnalytic) {
        m_FacebookAnalytic = std::make_shared<Root::AnalyticEventMock>();
        m_FirebaseAnalytic = std::make_shared<Root::AnalyticEventMock>();
    } else {
        m_FacebookAnalytic = std::make_shared<Root::FBAnalyticEvent>(Root::SdkStubs::Facebook());
        m_FirebaseAnalytic =
            std::make_shared<Root::FirebaseAnalyticModule>(m_SetUpFirebase, Root::SdkStubs::Firebase());
        m_ListAnalytics.push_back(m_FacebookAnalytic);
        m_ListAnalytics.push_back(m_FirebaseAnalytic);
        m_ListAnalytics.push_back(std::make_shared<Root::KochavaAnalyticModule>(
            config.kochavaConfig.androidID, config.kochavaConfig.iosID, Root::SdkStubs::Kochava()));
        m_ListAnalytics.push_back(
            std::make_shared<Root::TenjinModule>(config.tenjinConfig, *m_DataNormal, Root::SdkStubs::Tenjin()));
    }
    for (const auto& sink : m_ListAnalytics) sink->Init();

    SetUpAbTest();

    if (m_DataNormal->HasKey(SERVICE_FIRST_TIME) && !m_DataNormal->HasKey(INIT_COUNT_SKILL)) {
        Raise(GameEvent::INIT_COUNT_SKILL);
        m_DataNormal->SetBool(INIT_COUNT_SKILL, false);
    }

    if (m_Config) {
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
    if (m_DataSecure->GetString(USER_DATA_KEY, "").empty()) {
        installDate = TodayText();
        m_DataNormal->SetString(INSTALL_DATE, installDate);
    } else {
        installDate = m_DataNormal->GetString(INSTALL_DATE, "");
    }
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
    m_SetUpFirebase->Init(alive.Guard([this](bool ready) {
        if (!ready) return;
        PushCachedEvents();
        Raise(GameEvent::FIREBASE_LOADED);
        m_DataRemote->UpdateConfigValue();
    }));
    m_SetUpFacebook->Init(alive.Guard([this](bool ready) {
        if (!ready) return;
        CheckLoggedIn();
        PushCachedEvents();
        Raise(GameEvent::FACEBOOK_LOADED);
    }));

    if (m_DataNormal->HasKey(Config().GDPR_KEY)) {
        InitAdsAfterGDPR();
        return;
    }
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
            StartAds(false);
        }
    }));
}

void ServicesManager::SetUpFirebaseStatic() {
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
    m_DataNormal->SetBool(Config().GDPR_KEY, consent);
    if (Root::GdprUI* ui = m_GdprUI.Get(); ui && ui->panel) ui->panel->SetActive(false);
    InitAdsAfterGDPR();
    Raise(GameEvent::CLOSE_GDPR);
}

void ServicesManager::InitAdsAfterGDPR() {
    // The player's stored answer is what the ad network is told; no answer counts as consent.
    StartAds(m_DataNormal->GetBool(Config().GDPR_KEY, true));
}

void ServicesManager::StartAds(bool consent) {
    // The ad binding changes once per hub, however many answers arrive.
    if (isAdsStarted) return;
    isAdsStarted = true;
    if (engine::Platform::IsEditor()) {
        m_Ads = std::make_unique<Root::AdsMock>(Config().IsEditorAdsLoaded);
        return;
    }
    auto applovin = std::make_unique<Root::ApplovinModule>(Root::SdkStubs::AppLovin());
    Root::ApplovinModule* module = applovin.get();
    m_Ads = std::move(applovin);
    module->Init(Config().ApplovinConfig, consent, true, alive.Guard([this, module](bool initialised) {
        if (!initialised || m_Ads.get() != module) return;
        module->Load(Root::AdsEnum::BANNER_BOTTOM, nullptr);
        module->Load(Root::AdsEnum::INTERSTITIAL, nullptr);
        module->Load(Root::AdsEnum::REWARD, nullptr);
    }));
}

// ---- Analytics ----

void ServicesManager::PushEvent(const std::string& eventName, float value, const Root::AnalyticParams& param) {
    engine::Debug::Log("push event " + eventName);
    for (const auto& sink : m_ListAnalytics) sink->PushEvent(eventName, value, param);
}

void ServicesManager::PushCachedEvents() {
    for (const auto& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void ServicesManager::SetUserProperty(const std::string& name, const std::string& property) {
    for (const auto& sink : m_ListAnalytics) sink->SetUserProperty(name, property);
}

// ---- Ads ----

bool ServicesManager::IsNoAds() const { return Config().IsNoAds || (m_UserData && m_UserData->IsNoAds); }

void ServicesManager::ShowFullAds(Action closeCallback, Action canShowCallback) {
    Init();
    if (IsNoAds() || engine::Platform::IsEditor()) {
        engine::Debug::Log("IsNoAds true");
        SafeInvoke(canShowCallback);
        SafeInvoke(closeCallback);
        return;
    }
    m_Ads->Show(Root::AdsEnum::INTERSTITIAL,
                alive.Guard([this, closeCallback, canShowCallback](const Root::AdsEventArgs& result) {
                    engine::Debug::Log("Show full ads: " + Root::BoolWord(result.isSuccess));
                    if (result.isSuccess) {
                        PushEvent("show_full_ad", 1);
                        lastFullAdsTime = engine::Time::realtimeSinceStartup();
                        ++fullAdCount;
                        if (fullAdCount == FULL_AD_MILESTONE) PushEvent("inter_50", 1);
                        m_DataNormal->SetInt(FULL_AD_COUNT, fullAdCount);
                        SafeInvoke(canShowCallback);
                    }
                    SafeInvoke(closeCallback);
                    m_Ads->Load(Root::AdsEnum::INTERSTITIAL, nullptr);
                }));
}

bool ServicesManager::ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback) {
    if (IsNoAds()) {
        engine::Debug::Log("IsNoAds true");
        SafeInvoke(closeCallback);
        return false;
    }
    const float now = engine::Time::realtimeSinceStartup();
    if (lastFullAdsTime < 0 || timeCondition <= now - lastFullAdsTime) {
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback));
        return true;
    }
    SafeInvoke(closeCallback);
    return false;
}

void ServicesManager::ResetTimeFullAds() { lastFullAdsTime = engine::Time::realtimeSinceStartup(); }

void ServicesManager::ShowRewardAds(Action closeCallback, Action skipCallback, Action canShowCallback) {
    Init();
    if (Systems::DailyMission) Systems::DailyMission->AddValueMission("watchAnAds", 1);
    engine::Debug::Log("Show reward ads");
    if (engine::Platform::IsEditor()) {
        SafeInvoke(closeCallback);
        return;
    }
    if (!m_Ads->IsLoaded(Root::AdsEnum::REWARD)) {
        SafeInvoke(skipCallback);
        return;
    }
    PushEvent("show_reward_ad", 1);
    SafeInvoke(canShowCallback);
    m_Ads->Show(Root::AdsEnum::REWARD, [closeCallback, skipCallback](const Root::AdsEventArgs& result) {
        SafeInvoke(result.isSkip ? skipCallback : closeCallback);
    });
    ++rewardCount;
    if (rewardCount == REWARD_AD_MILESTONE) PushEvent("reward_15", 1);
    m_DataNormal->SetInt(REWARD_AD_COUNT, rewardCount);
}

bool ServicesManager::IsRewardLoaded() { return Ads()->IsLoaded(Root::AdsEnum::REWARD); }

void ServicesManager::ShowBannerBot() {
    if (m_UserData && m_UserData->IsNoAds) return;
    Root::IAdsService* ads = Ads();
    ads->Show(Root::AdsEnum::BANNER_BOTTOM, nullptr);
    Raise(ads->IsLoaded(Root::AdsEnum::BANNER_BOTTOM) ? GameEvent::HIDE_LOGO_AFTER_LOADED_AD
                                                      : GameEvent::SHOW_LOGO_AD_LOAD_FAIL);
}

void ServicesManager::ShowBannerTop() {
    if (m_UserData && m_UserData->IsNoAds) return;
    Ads()->Show(Root::AdsEnum::BANNER_TOP, nullptr);
}

void ServicesManager::HideBannerBot() { Ads()->Hide(Root::AdsEnum::BANNER_BOTTOM); }
void ServicesManager::HideBannerTop() { Ads()->Hide(Root::AdsEnum::BANNER_TOP); }

// ---- Logins ----

void ServicesManager::BindLeaderBoard() {
    m_LeaderBoard = std::make_shared<Root::FaceBookLeaderBoardModule>(
        engine::Ref<engine::Component>(this), Config().NalvoAppId, Config().SecretKey, *m_Json, *m_DataSecure, m_Login);
    m_Score = std::make_shared<Root::ScoreModule>(*m_DataSecure, m_LeaderBoard);
}

void ServicesManager::CheckLoggedIn() {
    if (!m_LoginFacebook || !m_LoginGuest) return;
    // Cheat mode keeps its mocks: a real login would send its scores.
    if (IsActiveCheat()) return;
    if (m_LoginFacebook->IsLoggedIn()) {
        m_Login = m_LoginFacebook;
    } else if (m_LoginGuest->IsLoggedIn()) {
        m_Login = m_LoginGuest;
    } else {
        return;
    }
    BindLeaderBoard();
    Raise(GameEvent::LOG_IN_DONE);
}

void ServicesManager::LoginFacebook(Callback callback) {
    Init();
    if (IsActiveCheat() || !m_LoginFacebook) {
        if (callback) callback(false);
        return;
    }
    m_Login = m_LoginFacebook;
    BindLeaderBoard();
    m_Login->Login("", std::move(callback), false);
    m_LeaderBoard->ConnectService(nullptr);
}

void ServicesManager::LoginGuest(const std::string& nickname, Callback callback) {
    Init();
    if (IsActiveCheat() || !m_LoginGuest) {
        if (callback) callback(false);
        return;
    }
    m_Login = m_LoginGuest;
    BindLeaderBoard();
    m_Login->Login(nickname, std::move(callback), Config().IsLoginOldNick);
    m_LeaderBoard->ConnectService(nullptr);
}

void ServicesManager::LoginFaceBookFromCloud(Callback callback) {
    Init();
    if (IsActiveCheat() || !m_LoginFacebook) {
        if (callback) callback(false);
        return;
    }
    // With a server name the Facebook login takes over; the caller hears true either way.
    auto onServerName = alive.Guard([this, callback](bool hasName) {
        if (hasName) {
            if (m_LoginGuest->IsLoggedIn()) {
                m_LoginGuest->LogOut();
                if (Systems::LeaderBoard) Systems::LeaderBoard->ClearData();
            }
            m_Login = m_LoginFacebook;
            BindLeaderBoard();
            m_LeaderBoard->ConnectService(nullptr);
            CheckSubmitCountry();
        }
        if (callback) callback(true);
    });
    auto onLogin = alive.Guard([this, callback, onServerName](bool loggedIn) {
        if (!loggedIn) {
            if (callback) callback(false);
            return;
        }
        m_LoginFacebook->IsHaveServerName(onServerName);
    });
    m_LoginFacebook->Login("", onLogin, false);
}

void ServicesManager::LoginGuestFromCloud(const std::string& guestID) {
    Init();
    if (IsActiveCheat() || !m_LoginGuest || !m_LoginFacebook) return;
    if (m_LoginFacebook->IsLoggedIn()) return;
    m_Login = m_LoginGuest;
    BindLeaderBoard();
    m_LoginGuest->Login(guestID, nullptr, true);
    m_LeaderBoard->ConnectService(nullptr);
    CheckSubmitCountry();
}

void ServicesManager::CheckSubmitCountry() {
    Init();
    m_Location->RequestInfo(alive.Guard([this](bool found) {
        if (!found || !m_Login) return;
        if (!m_Login->IsSubmitCountry()) m_Login->SubmitCountry(m_Location->GetCountryCode());
    }));
}

bool ServicesManager::IsLoggedIn() const { return m_Login && m_Login->IsLoggedIn(); }
bool ServicesManager::IsLoggedInGuest() const { return m_LoginGuest && m_LoginGuest->IsLoggedIn(); }
bool ServicesManager::IsLoggedInFaceBook() const { return m_LoginFacebook && m_LoginFacebook->IsLoggedIn(); }

// ---- Cheat mode ----

bool ServicesManager::IsActiveCheat() {
    Init();
    return m_DataSecure->GetBool(IsActiveCheatKey, false);
}

void ServicesManager::CheckActiveCheat() {
    if (IsActiveCheat() || Config().isActiveCheat) SetActiveCheat();
}

void ServicesManager::SetActiveCheat() {
    Init();
    engine::Debug::Log("Cheat mode on: analytics, login and leaderboard are mocks from now on");
    m_DataSecure->SetBool(IsActiveCheatKey, true);
    m_ListAnalytics = {};
    m_FacebookAnalytic = std::make_shared<Root::AnalyticEventMock>();
    m_FirebaseAnalytic = std::make_shared<Root::AnalyticEventMock>();
    m_Login = std::make_shared<Root::LoginMock>();
    m_LeaderBoard = std::make_shared<Root::LeaderBoardMock>();
    m_Score = std::make_shared<Root::ScoreModule>(*m_DataSecure, m_LeaderBoard);
}

// ---- Stores ----

void ServicesManager::SaveData() {
    Init();
    SafeInvoke(m_RecordWriter);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesManager::ClearData() {
    Init();
    Root::PrefsHost::Prefs().DeleteAll();
}

std::string ServicesManager::GetAppID() const { return Config().NalvoAppId; }

// ---- Events and engine hooks ----

void ServicesManager::Raise(GameEvent gameEvent) {
    if (EventBus* bus = m_EventController.Get())
        bus->RaiseEvent(gameEvent, Box(this), {});
    else
        engine::Debug::LogWarning(std::string("Services: no event bus for ") + std::string(GameEventName(gameEvent)));
}

void ServicesManager::Start() { Init(); }

void ServicesManager::Update() { engine::MainThreadQueue::Shared().Pump(); }

void ServicesManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void ServicesManager::OnApplicationQuit() { SaveData(); }

} // namespace Nalvo2
