// The full start-up's order and its once-per-install steps.
#include <ctime>

#include "services/IDataService.h"
#include "tests/support/ServicesScene.h"

using namespace Nalvo2;
using glimmer_test::ServicesTest;

namespace {

// Runs the hub's complete start-up and checks which steps happen, in what order and how often,
// using the event counter, the captured log and the SDK stubs. What is saved before the start, or
// between the first run and NextRun, decides whether a run counts as a fresh install. The helpers
// make the results predictable: this one writes the local date as day/month/year, ten characters
// such as 01/02/2024, to compare with the stored install date, and the others find log lines and
// fix the A/B choice.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

// Gives the position of the first matching line, or lines.size() if there is none, so a missing
// line sorts after every real one.
size_t IndexOf(const std::vector<engine::LogLine>& lines, const std::string& fragment) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return i;
    return lines.size();
}

// Forcing the value takes chance out of the test: value 1 picks the second entry, counted from 0,
// which is ab_colour_blue.
Root::ABTestConfig ForcedTest() {
    Root::ABTestConfig test;
    test.KeyName = "ButtonColour";
    test.IsActive = true;
    test.ListEventsAB = {"ab_colour_red", "ab_colour_blue"};
    test.IsForceValue = true;
    test.ForceValue = 1;
    return test;
}

struct InitServices : ServicesTest {};

} // namespace

TEST_F(InitServices, AFirstRunMarksTheInstallAndReportsItOnce) {
    config.abTestConfigs = {ForcedTest()};
    engine::LogCapture log;
    BuildAndStart();
    Root::IDataService& plain = *ServicesManager::DataNormal();
    EXPECT_TRUE(hub->IsNewInstall());
    EXPECT_TRUE(plain.HasKey(ServicesManager::SERVICE_FIRST_TIME));
    EXPECT_TRUE(plain.HasKey(ServicesManager::INIT_COUNT_SKILL));
    EXPECT_EQ(events->Count(GameEvent::INIT_COUNT_SKILL), 1u);
    EXPECT_EQ(hub->GetInstallDate(), Today());
    EXPECT_EQ(plain.GetString(ServicesManager::INSTALL_DATE, ""), Today());
    // Records that the install date was reported; a later run sends no second report.
    EXPECT_TRUE(plain.GetBool(ServicesManager::LOG_INSTALL_DATE, false));
    EXPECT_EQ(log.Count("push event InstallDate"), 1u);

    // The steps come in their order: A/B events, the skill count, the install date.
    const std::vector<engine::LogLine> lines = log.Lines();
    const size_t abEvent = IndexOf(lines, "AB Test event:ab_colour_blue");
    const size_t skillCount = IndexOf(lines, "heard INIT_COUNT_SKILL");
    const size_t install = IndexOf(lines, "push event InstallDate");
    EXPECT_LT(abEvent, skillCount);
    EXPECT_LT(skillCount, install);
    // Closes the chain: a missing line would have the index lines.size(), so this check together
    // with the two above proves that all three lines were found.
    EXPECT_LT(install, lines.size());

    // The install date reaches the sinks with its parameter once their SDKs are ready.
    Frames(2);
    const auto& facebook = Root::SdkStubs::Facebook().appEvents;
    // The event was pushed during the start, before the SDKs were ready, so it has to be held back
    // and then delivered exactly once.
    ASSERT_EQ(std::count_if(facebook.begin(), facebook.end(), [](const auto& e) { return e.name == "InstallDate"; }),
              1);
    const auto& firebase = Root::SdkStubs::Firebase().events;
    const auto sent =
        std::find_if(firebase.begin(), firebase.end(), [](const auto& e) { return e.name == "InstallDate"; });
    ASSERT_NE(sent, firebase.end());
    ASSERT_EQ(sent->parameters.size(), 2u);
    EXPECT_EQ(sent->parameters[1], (Root::FirebaseParameter{"Date", Today()}));
}

TEST_F(InitServices, ALaterRunRepeatsNoneOfTheFirstRunSteps) {
    config.abTestConfigs = {ForcedTest()};
    BuildAndStart();
    // The player record saved by the first run.
    ServicesManager::DataSecure()->SetString(ServicesManager::USER_DATA_KEY, R"({"Ruby":100})");
    // A date other than today's, so a start that wrote the date again would be noticed.
    Root::PrefsHost::Prefs().SetString(ServicesManager::INSTALL_DATE, "01/02/2024");

    // Opened after the first run, so the zero counts below speak of the second run alone.
    engine::LogCapture log;
    NextRun();
    EXPECT_FALSE(hub->IsNewInstall());
    EXPECT_EQ(events->Count(GameEvent::INIT_COUNT_SKILL), 0u);
    EXPECT_EQ(hub->GetInstallDate(), "01/02/2024");
    EXPECT_EQ(log.Count("push event InstallDate"), 0u);
    EXPECT_EQ(log.Count("AB Test event:"), 0u);
}

// A saved player record marks an older install whose date is unknown. The date stays empty instead
// of becoming today's, nothing is reported and the reported flag is not written.
TEST_F(InitServices, ASavedRecordWithoutAnInstallDateKeepsItEmpty) {
    Root::PrefsHost::Security().SetString(ServicesManager::USER_DATA_KEY, R"({"Ruby":100})");
    engine::LogCapture log;
    BuildAndStart();
    EXPECT_EQ(hub->GetInstallDate(), "");
    EXPECT_EQ(log.Count("push event InstallDate"), 0u);
    EXPECT_FALSE(ServicesManager::DataNormal()->HasKey(ServicesManager::LOG_INSTALL_DATE));
}

TEST_F(InitServices, AfterStartTheSdkSetUpsReportReady) {
    BuildAndStart();
    Frames(2);
    EXPECT_EQ(events->Count(GameEvent::FIREBASE_LOADED), 1u);
    EXPECT_EQ(events->Count(GameEvent::FACEBOOK_LOADED), 1u);
    EXPECT_EQ(events->Count(GameEvent::SET_LOCALIZED_PRICE), 1u);
    EXPECT_EQ(Root::SdkStubs::RemoteConfig().FetchCount(), 1);
}

// A set-up that fails is silent: no event tells of it, so code waiting for one of these events
// must also work if it never comes. Without Firebase there is no remote config fetch either.
TEST_F(InitServices, SetUpsThatFailRaiseNothing) {
    Root::SdkStubs::Firebase().status = Root::DependencyStatus::UnavailableMissing;
    Root::SdkStubs::Facebook().initSucceeds = false;
    Root::SdkStubs::Store().initSucceeds = false;
    BuildAndStart();
    Frames(3);
    EXPECT_EQ(events->Count(GameEvent::FIREBASE_LOADED), 0u);
    EXPECT_EQ(events->Count(GameEvent::FACEBOOK_LOADED), 0u);
    EXPECT_EQ(events->Count(GameEvent::SET_LOCALIZED_PRICE), 0u);
    EXPECT_EQ(Root::SdkStubs::RemoteConfig().FetchCount(), 0);
}

TEST_F(InitServices, TheBootScenesFirebaseSetUpIsReused) {
    // Called twice before a hub exists. The dependency check still runs once in total, and the hub
    // built afterwards still raises FIREBASE_LOADED.
    ServicesManager::SetUpFirebaseStatic();
    ServicesManager::SetUpFirebaseStatic();
    BuildAndStart();
    Frames(2);
    EXPECT_EQ(Root::SdkStubs::Firebase().CallCount("CheckAndFixDependenciesAsync"), 1u);
    EXPECT_EQ(events->Count(GameEvent::FIREBASE_LOADED), 1u);
}

TEST_F(InitServices, PushEventReachesEverySinkAndABadParameterIsDropped) {
    BuildAndStart();
    Frames(2); // both SDKs ready
    engine::LogCapture log;
    // Firebase gets the name with an underscore, Facebook gets it unchanged.
    hub->PushEvent("Buy Ball", 1, {{"ID", 7}, {"Odd", std::vector<int>{1, 2}}});
    ASSERT_FALSE(Root::SdkStubs::Facebook().appEvents.empty());
    EXPECT_EQ(Root::SdkStubs::Facebook().appEvents.back().name, "Buy Ball");
    const auto& sent = Root::SdkStubs::Firebase().events.back();
    EXPECT_EQ(sent.name, "Buy_Ball");
    // Only the bad parameter is lost, not the event: ID is kept, as a 64-bit integer, and Odd is
    // left out.
    ASSERT_EQ(sent.parameters.size(), 2u);
    EXPECT_EQ(sent.parameters[1], (Root::FirebaseParameter{"ID", std::int64_t{7}}));
    EXPECT_TRUE(log.Contains("Firebase parameter Odd has an unsupported type and is dropped"));
}
