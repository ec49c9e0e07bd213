// The consent step against the stand-in server: a stored answer, a lookup inside or outside the
// consent region (first region listing the country wins), a failed lookup, and the panel.
#include <optional>

#include "services/IDataService.h"
#include "services/ads/AdsMock.h"
#include "services/ads/ApplovinModule.h"
#include "tests/support/ServicesScene.h"
#include "tests/support/StandIn.h"

using namespace Nalvo2;
using server::Fault;

namespace {

// Starts the whole services scene with ad ids set and the country lookup aimed at a local server,
// then reads the result from the AppLovin stub, the hub's ads module and the GDPR panel. A
// country, stored answer or fault has to be in place before the scene starts, because the consent
// step runs from there. Runs that need no panel share one table-driven body; runs inside the
// region wait for the panel, click a button and then start a second run. The address below is part
// of the location the server reports, and the log is searched for it.
const char* const ADDRESS = "203.0.113.7";

struct Consent : glimmer_test::ServicesTest {
    // The ids and the host are filled in after the base set-up and before a test builds the scene.
    void SetUp() override {
        ServicesTest::SetUp();
        config.locationHost = standIn.Host();
        config.ApplovinConfig.android.appID = "test-sdk-key";
        config.ApplovinConfig.android.interstitialID = "inter";
        config.ApplovinConfig.android.rewardID = "reward";
        config.ApplovinConfig.android.bannerID = "banner";
    }
    // Counts the ads as started once a consent value has reached the stub, whichever value it is;
    // hasUserConsent holds the value and says nothing until then.
    bool AdsStarted() { return Root::SdkStubs::AppLovin().consentSet; }
    // The code is passed on as written. The tests mix "de" and "CH", so the region match has to
    // cope with both cases.
    void PlayerIsIn(const std::string& country) { standIn->SetLocation({ADDRESS, country, "Somewhere", "XX"}); }

    glimmer_test::StandIn standIn;
};

// An empty storedAnswer means that no key is written, which differs from a stored false: only the
// former leads to a lookup.
struct Case {
    const char* name;
    std::optional<bool> storedAnswer;
    const char* country;        // where the server places the player
    std::optional<Fault> fault; // of the lookup
    bool consent;               // given to the ad network
};

struct ConsentWithoutPanel : Consent, ::testing::WithParamInterface<Case> {};

} // namespace

TEST_P(ConsentWithoutPanel, TheAdsStartWithTheAnswerThatStands) {
    const Case& c = GetParam();
    PlayerIsIn(c.country);
    if (c.fault) standIn->InjectFault("/json/", *c.fault);
    // Kept as the integer 1 or 0 and read back as a bool by the hub.
    if (c.storedAnswer) Root::PrefsHost::Prefs().SetInt(config.GDPR_KEY, *c.storedAnswer ? 1 : 0);
    // Opened before the start so that the lookup's own log lines are captured.
    engine::LogCapture log;
    BuildAndStart();
    // An assert, since the checks below mean nothing before the consent value has arrived.
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    EXPECT_TRUE(dynamic_cast<Root::ApplovinModule*>(hub->Ads()));
    EXPECT_EQ(Root::SdkStubs::AppLovin().hasUserConsent, c.consent);
    EXPECT_EQ(hub->Ads()->IsAcceptGDPR(), c.consent);
    EXPECT_FALSE(gdpr->IsShown());
    EXPECT_EQ(events->Count(GameEvent::SHOW_GDPR), 0u);
    // A stored answer settles the step without asking where the player is.
    EXPECT_EQ(standIn->RequestsTo("/json/").empty(), c.storedAnswer.has_value());
    EXPECT_FALSE(log.Contains(ADDRESS));
}

// The three failing lookups place the player in DE, where a good reply would open the panel; they
// still end with consent true, so a failure is treated like a country outside the region.
INSTANTIATE_TEST_SUITE_P(Cases, ConsentWithoutPanel,
                         ::testing::Values(Case{"StoredDenial", false, "DE", std::nullopt, false},
                                           Case{"StoredAcceptance", true, "DE", std::nullopt, true},
                                           Case{"OutsideTheRegion", std::nullopt, "US", std::nullopt, true},
                                           Case{"Norway", std::nullopt, "no", std::nullopt, true},
                                           Case{"Iceland", std::nullopt, "IS", std::nullopt, true},
                                           Case{"Liechtenstein", std::nullopt, "li", std::nullopt, true},
                                           Case{"FailedLookup", std::nullopt, "DE", Fault::Status(500), true},
                                           Case{"UnreadableReply", std::nullopt, "DE", Fault::Garbage(), true},
                                           Case{"NoAnswer", std::nullopt, "DE", Fault::Refuse(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConsentPanel : Consent, ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(ConsentPanel, InsideTheRegionThePlayersAnswerIsKeptAndStartsTheAds) {
    const auto [country, accept] = GetParam();
    PlayerIsIn(country);
    BuildAndStart();
    ASSERT_TRUE(FramesUntil([&] { return gdpr->IsShown(); }));
    EXPECT_EQ(events->Count(GameEvent::SHOW_GDPR), 1u);
    EXPECT_TRUE(dynamic_cast<Root::AdsMock*>(hub->Ads())); // waiting for the player
    // Gives ads that do not wait for the answer two frames in which to show up.
    Frames(2);
    EXPECT_FALSE(AdsStarted());

    (accept ? gdpr->acceptBtn : gdpr->denyBtn)->Click();
    EXPECT_FALSE(gdpr->IsShown());
    EXPECT_EQ(events->Count(GameEvent::CLOSE_GDPR), 1u);
    // The default is the opposite of the expected answer, so a missing key fails too: with accept
    // true, an absent key would read as false.
    EXPECT_EQ(ServicesManager::DataNormal()->GetBool(config.GDPR_KEY, !accept), accept);
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    EXPECT_EQ(Root::SdkStubs::AppLovin().hasUserConsent, accept);

    // The next run keeps the answer and asks nobody where the player is.
    standIn->ClearRequests();
    // The request list was emptied just before, so a lookup found below can only come from this
    // second run.
    NextRun();
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    EXPECT_EQ(Root::SdkStubs::AppLovin().hasUserConsent, accept);
    EXPECT_FALSE(gdpr->IsShown());
    EXPECT_TRUE(standIn->RequestsTo("/json/").empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentPanel,
                         ::testing::Combine(::testing::Values("de", "CH", "gb"), ::testing::Bool()),
                         [](const auto& info) {
                             // Joins country and answer into names such as "deAccept" and
                             // "CHDeny"; gtest needs them unique within the suite.
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Accept" : "Deny");
                         });

TEST_F(Consent, TheHiddenPanelTakesNoSecondAnswerAndASecondAnswerChangesNoBinding) {
    PlayerIsIn("de");
    BuildAndStart();
    ASSERT_TRUE(FramesUntil([&] { return gdpr->IsShown(); }));
    gdpr->denyBtn->Click();
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    // Taken after the ads have started, so the later comparison is with the final module and not
    // with the mock used while waiting.
    Root::IAdsService* ads = hub->Ads();
    gdpr->acceptBtn->Click();
    EXPECT_EQ(events->Count(GameEvent::CLOSE_GDPR), 1u);
    // Goes past the panel straight to the hub: even then the module stays the same object and the
    // first answer, a denial, stands.
    hub->AcceptGDPR();
    EXPECT_EQ(hub->Ads(), ads);
    EXPECT_FALSE(Root::SdkStubs::AppLovin().hasUserConsent);
}

TEST_F(Consent, InsideTheRegionWithoutAPanelTheAdsStartWithoutConsent) {
    PlayerIsIn("FR");
    BuildScene();
    // Cleared between building and starting, because the hub needs the scene to exist first and
    // must find no panel when it starts.
    hub->m_GdprUI = nullptr;
    StartScene();
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    // With nobody to ask inside the region the value is false, the opposite of what a failed
    // lookup gives.
    EXPECT_FALSE(Root::SdkStubs::AppLovin().hasUserConsent);
}
