// The consent step: a stored answer, a lookup outside or inside the consent region, the panel.
#include <optional>

#include "services/IDataService.h"
#include "services/ads/AdsMock.h"
#include "services/ads/ApplovinModule.h"
#include "tests/support/HttpStub.h"
#include "tests/support/ServicesScene.h"

using namespace Nalvo2;

namespace {

const char* const ADDRESS = "203.0.113.7";

std::string LocationReply(const std::string& country) {
    return std::string(R"({"ipAddress":")") + ADDRESS + R"(","countryCode":")" + country +
           R"(","countryName":"Somewhere","region":"XX"})";
}

struct Consent : glimmer_test::ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        config.locationHost = server.Host();
        config.ApplovinConfig.android.appID = "test-sdk-key";
        config.ApplovinConfig.android.interstitialID = "inter";
        config.ApplovinConfig.android.rewardID = "reward";
        config.ApplovinConfig.android.bannerID = "banner";
    }
    bool AdsStarted() { return Root::SdkStubs::AppLovin().consentSet; }

    glimmer_test::HttpStub server;
};

struct Case {
    const char* name;
    std::optional<bool> storedAnswer;
    int status;          // of the location reply
    const char* country; // in it
    bool consent;        // given to the ad network
};

struct ConsentWithoutPanel : Consent, ::testing::WithParamInterface<Case> {};

} // namespace

TEST_P(ConsentWithoutPanel, TheAdsStartWithTheAnswerThatStands) {
    const Case& c = GetParam();
    server.Reply("/json/", c.status, LocationReply(c.country));
    if (c.storedAnswer) Root::PrefsHost::Prefs().SetInt(config.GDPR_KEY, *c.storedAnswer ? 1 : 0);
    engine::LogCapture log;
    BuildAndStart();
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    EXPECT_TRUE(dynamic_cast<Root::ApplovinModule*>(hub->Ads()));
    EXPECT_EQ(Root::SdkStubs::AppLovin().hasUserConsent, c.consent);
    EXPECT_EQ(hub->Ads()->IsAcceptGDPR(), c.consent);
    EXPECT_FALSE(gdpr->IsShown());
    EXPECT_EQ(events->Count(GameEvent::SHOW_GDPR), 0u);
    // A stored answer settles the step without asking where the player is.
    EXPECT_EQ(server.RequestsTo("/json/").empty(), c.storedAnswer.has_value());
    EXPECT_FALSE(log.Contains(ADDRESS));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentWithoutPanel,
                         ::testing::Values(Case{"StoredDenial", false, 200, "DE", false},
                                           Case{"StoredAcceptance", true, 200, "DE", true},
                                           Case{"OutsideTheRegion", std::nullopt, 200, "US", true},
                                           Case{"NorwayIsNotInIt", std::nullopt, 200, "no", true},
                                           Case{"FailedLookup", std::nullopt, 500, "DE", true},
                                           Case{"UnreadableReply", std::nullopt, 200, "\"broken", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConsentPanel : Consent, ::testing::WithParamInterface<bool> {};

TEST_P(ConsentPanel, InsideTheRegionThePlayersAnswerStartsTheAds) {
    const bool accept = GetParam();
    server.Reply("/json/", 200, LocationReply("DE"));
    BuildAndStart();
    ASSERT_TRUE(FramesUntil([&] { return gdpr->IsShown(); }));
    EXPECT_EQ(events->Count(GameEvent::SHOW_GDPR), 1u);
    EXPECT_TRUE(dynamic_cast<Root::AdsMock*>(hub->Ads())); // waiting for the player
    Frames(2);
    EXPECT_FALSE(AdsStarted());

    (accept ? gdpr->acceptBtn : gdpr->denyBtn)->Click();
    EXPECT_FALSE(gdpr->IsShown());
    EXPECT_EQ(events->Count(GameEvent::CLOSE_GDPR), 1u);
    EXPECT_EQ(ServicesManager::DataNormal()->GetBool(config.GDPR_KEY, !accept), accept);
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    EXPECT_EQ(Root::SdkStubs::AppLovin().hasUserConsent, accept);

    // The hidden panel takes no second answer, and a second answer changes no binding.
    Root::IAdsService* ads = hub->Ads();
    gdpr->acceptBtn->Click();
    EXPECT_EQ(events->Count(GameEvent::CLOSE_GDPR), 1u);
    hub->AcceptGDPR();
    EXPECT_EQ(hub->Ads(), ads);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentPanel, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Accept" : "Deny"; });

TEST_F(Consent, InsideTheRegionWithoutAPanelTheAdsStartWithoutConsent) {
    server.Reply("/json/", 200, LocationReply("FR"));
    BuildScene();
    hub->m_GdprUI = nullptr;
    StartScene();
    ASSERT_TRUE(FramesUntil([&] { return AdsStarted(); }));
    EXPECT_FALSE(Root::SdkStubs::AppLovin().hasUserConsent);
}
