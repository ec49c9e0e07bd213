#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/analytics/FBAnalyticEvent.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/analytics/TenjinModule.h"
#include "services/sdk/SdkStubs.h"
#include "services/sdk/StandInLog.h"
#include "tests/support/TempDir.h"
#include "services/setup/SetUpFirebaseModule.h"

using namespace Root;

namespace {

struct Sinks : ::testing::Test {
    void SetUp() override { SdkStubs::Reset(); }
    void TearDown() override {
        engine::MainThreadQueue::Shared().Pump();
        SdkStubs::Reset();
    }
    void FirebaseReady() {
        setUp->Init(nullptr);
        engine::MainThreadQueue::Shared().Pump();
    }
    std::shared_ptr<SetUpFirebaseModule> setUp = std::make_shared<SetUpFirebaseModule>(SdkStubs::Firebase());
    FirebaseAnalyticModule firebase{setUp, SdkStubs::Firebase()};
};

} // namespace

TEST_F(Sinks, FirebaseGetsUnderscoredNamesTypedParametersAndTheValueFirst) {
    FirebaseReady();
    firebase.PushEvent(
        "Buy Ball-Now", 2.5f,
        {{"ID", 3}, {"Big", std::int64_t{1} << 40}, {"Rate", 0.5f}, {"Name", std::string("gold")}, {"Flag", true}});
    const auto& sent = SdkStubs::Firebase().events.at(0);
    EXPECT_EQ(sent.name, "Buy_Ball_Now");
    const std::vector<FirebaseParameter> expected{{"value", 2.5},
                                                  {"ID", std::int64_t{3}},
                                                  {"Big", std::int64_t{1} << 40},
                                                  {"Rate", 0.5},
                                                  {"Name", std::string("gold")}};
    EXPECT_EQ(sent.parameters, expected); // the bool has no Firebase type and is dropped
}

TEST_F(Sinks, EventsAndPropertiesWaitForFirebaseWithTheirOwnCopies) {
    AnalyticParams reused{{"Level", 3}};
    firebase.PushEvent("level_start", 1, reused);
    reused[0].second = 9;
    firebase.SetUserProperty("skin", "red");
    firebase.SetUserProperty("skin", "blue");
    EXPECT_TRUE(SdkStubs::Firebase().events.empty());
    FirebaseReady();
    firebase.PushCachedEvents();
    ASSERT_EQ(SdkStubs::Firebase().events.size(), 1u);
    EXPECT_EQ(SdkStubs::Firebase().events[0].parameters.back(), (FirebaseParameter{"Level", std::int64_t{3}}));
    EXPECT_EQ(SdkStubs::Firebase().userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"skin", "blue"}}));
    EXPECT_EQ(firebase.CachedCount(), 0u);
}

TEST_F(Sinks, FacebookQueuesUntilItsSdkIsInitialised) {
    FBAnalyticEvent facebook(SdkStubs::Facebook());
    facebook.PushEvent("Buy Ball", 1, {{"ID", 2}});
    facebook.PushCachedEvents(); // still not initialised: kept
    EXPECT_EQ(facebook.CachedCount(), 1u);
    SdkStubs::Facebook().SetInitialized(true);
    facebook.PushCachedEvents();
    ASSERT_EQ(SdkStubs::Facebook().appEvents.size(), 1u);
    EXPECT_EQ(SdkStubs::Facebook().appEvents[0].name, "Buy Ball");
    EXPECT_EQ(facebook.CachedCount(), 0u);
}

TEST_F(Sinks, TenjinKeepsWhatTheDeepLinkTellsAndStopsAskingOnceItHasAnAd) {
    auto prefs = engine::PlayerPrefs::OpenInMemory();
    JsonDotNetModule json;
    PrefsStoreModule plain(json, *prefs);
    TenjinConfig config;
    config.ApiKey = "k";
    config.Male = "camp-m";
    config.Female = "camp-f";
    SdkStubs::Tenjin().deepLink = {{"clicked_tenjin_link", "true"},
                                   {"is_first_session", "true"},
                                   {"campaign_id", "camp-f"},
                                   {"advertising_id", "38400000-8cf0-11bd-b23e-10b96e40000d"},
                                   {"deferred_deeplink_url", TenjinModule::HAVE_AD_DEEPLINK}};
    engine::LogCapture log;
    {
        TenjinModule tenjin(config, plain, SdkStubs::Tenjin());
        tenjin.Init();
        engine::MainThreadQueue::Shared().Pump();
        EXPECT_TRUE(tenjin.IsHaveGender());
        EXPECT_EQ(tenjin.GetGender(), 1);
    }
    EXPECT_TRUE(plain.GetBool(TenjinModule::HAVE_AD_KEY, false));
    EXPECT_EQ(plain.GetInt(TenjinModule::GENDER_KEY, -1), 1);
    EXPECT_FALSE(log.Contains("38400000-8cf0-11bd-b23e-10b96e40000d"));
    EXPECT_FALSE(log.Contains("advertisingId")) << "not even a masked form";

    SdkStubs::Reset();
    TenjinModule next(config, plain, SdkStubs::Tenjin());
    next.Init();
    EXPECT_TRUE(SdkStubs::Tenjin().calls.empty());
}

struct NameCase {
    const char* pushed;
    const char* sent;
};
struct FirebaseNames : Sinks, ::testing::WithParamInterface<NameCase> {};

TEST_P(FirebaseNames, BlanksAndDashesBecomeUnderscores) {
    FirebaseReady();
    firebase.PushEvent(GetParam().pushed, 1, {});
    ASSERT_EQ(SdkStubs::Firebase().events.size(), 1u);
    EXPECT_EQ(SdkStubs::Firebase().events[0].name, GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Names, FirebaseNames,
                         ::testing::Values(NameCase{"a b-c", "a_b_c"}, NameCase{"Show Full Ads", "Show_Full_Ads"},
                                           NameCase{"Click-Refill-Lives", "Click_Refill_Lives"},
                                           NameCase{"buy_undo", "buy_undo"}, NameCase{" -", "__"}));

TEST_F(Sinks, SentEventsGoToTheStandInLogWithTypedParametersAndTheirTime) {
    glimmer_test::TempDir dir;
    ASSERT_TRUE(StandInLog::Open(dir / "sdk.jsonl"));
    FirebaseReady();
    firebase.PushEvent("Buy Ball", 1, {{"ID", 3}, {"Name", std::string("gold")}});
    FBAnalyticEvent facebook(SdkStubs::Facebook());
    SdkStubs::Facebook().SetInitialized(true);
    facebook.PushEvent("Buy Ball", 2, {{"ID", 3}, {"Rate", 0.5f}, {"Flag", true}});
    StandInLog::Close();

    std::ifstream in(dir / "sdk.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"sink\"") != std::string::npos) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sink"], "firebase");
    EXPECT_EQ(lines[0]["event"], "Buy_Ball");
    EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"([{"name":"value","type":"real","value":1.0},
        {"name":"ID","type":"int","value":3},{"name":"Name","type":"text","value":"gold"}])"));
    EXPECT_EQ(lines[1]["sink"], "facebook");
    EXPECT_EQ(lines[1]["event"], "Buy Ball");
    EXPECT_EQ(lines[1]["value"], 2.0);
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"([{"name":"ID","type":"int","value":3},
        {"name":"Rate","type":"real","value":0.5},{"name":"Flag","type":"unsupported"}])"));
    EXPECT_TRUE(lines[1]["time"].is_number());
}
