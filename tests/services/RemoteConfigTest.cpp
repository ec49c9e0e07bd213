// The remote-configuration lookup (fetched value, local copy, configured default, caller's
// default) against the outcomes a fetch can have.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/async/MainThreadQueue.h"
#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/FirebaseRemoteConfigModule.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/RecordJson.h"
#include "services/RemoteConfigSdkStub.h"
#include "services/records/Reward.h"

using namespace Root;
using engine::RuntimePlatform;
using Outcome = RemoteConfigSdkStub::Outcome;

namespace {

// Each row holds the key, the server names for Android and iOS, the configured defaults for
// Android and iOS, and the test value. With an empty server name the key itself is looked up, so
// LevelConfig is read as LevelConfigAndroid on Android only, and its three values 1, 2 and 3 show
// which column answered.
std::vector<RemoteConfigData> Configs() {
    return {
        {"EnableSpin", "", "", "false", "true", "false"},
        {"LevelConfig", "LevelConfigAndroid", "", "1", "2", "3"},
        {"DailyGiftShow", "", "", "10", "10", "4"},
        {"WeeklyEvent", "", "", "true", "true", "true"},
        {"BadDefault", "", "", "many", "many", ""},
        // A later entry for the same key replaces the earlier one.
        {"ContinueType", "", "", "0", "0", ""},
        {"ContinueType", "", "", "1", "1", ""},
    };
}

// A module with everything it is built from. The module is declared last because its constructor
// takes the members above it; it is therefore also destroyed first.
struct Remote {
    explicit Remote(bool isTest = false) : module(json, nullptr, plain, isTest, Configs(), sdk) {}

    // One fetch with the given outcome, handled as the main thread would handle it.
    void Fetch(Outcome outcome) {
        // The outcome has to be set before the fetch starts. The module takes in the result only
        // when the queue is pumped, so without the last step a lookup would still see the old
        // state.
        sdk.SetOutcome(std::move(outcome));
        module.UpdateConfigValue();
        engine::MainThreadQueue::Shared().Pump();
    }

    JsonDotNetModule json;
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    PrefsStoreModule plain{json, *prefs};
    RemoteConfigSdkStub sdk;
    FirebaseRemoteConfigModule module;
};

// One situation and the lookups expected from it. The localCopies names are those of the plain
// store, with the Remote prefix already on them. An empty fetch means that no fetch is started,
// which differs from one that is started and stays pending.
struct LookupCase {
    const char* name;
    RuntimePlatform platform;
    bool isTest;
    std::map<std::string, std::string> localCopies;
    std::optional<Outcome> fetch;
    std::function<void(Remote&)> check;
};

// Lies an hour ahead, so the end of the throttling is still to come while the tests run.
const auto SOON = std::chrono::system_clock::now() + std::chrono::hours(1);

// Each check asks for a value with a caller's default that mostly differs from the expected
// answer, so that an answer from the wrong step of the lookup shows. A step that has no value, or
// one that can't be read as the requested type, passes the question on to the next.
std::vector<LookupCase> Cases() {
    const auto A = RuntimePlatform::Android;
    const auto I = RuntimePlatform::IPhonePlayer;
    return {
        {"fresh install offline: the platform's configured default", A, false, {}, std::nullopt,
         [](Remote& r) {
             // The caller offers true and 7, so false and 1 can only come from the configuration;
             // the 1 is from the later ContinueType row.
             EXPECT_FALSE(r.module.GetBool("EnableSpin", true));
             EXPECT_EQ(r.module.GetInt("ContinueType", 7), 1);
         }},
        {"fresh install offline on iOS", I, false, {}, std::nullopt,
         [](Remote& r) {
             // The same two keys have other defaults here: true where Android has false, and 2
             // where it has 1.
             EXPECT_TRUE(r.module.GetBool("EnableSpin", false));
             EXPECT_EQ(r.module.GetInt("LevelConfig", 0), 2);
         }},
        {"configured default that is no value of the type: the caller's", A, false, {}, std::nullopt,
         [](Remote& r) {
             // The word many is neither a number nor a bool, so both lookups fall through to the
             // caller's default, while any text will do for a string.
             EXPECT_EQ(r.module.GetInt("BadDefault", 4), 4);
             EXPECT_TRUE(r.module.GetBool("BadDefault", true));
             EXPECT_EQ(r.module.GetString("BadDefault", ""), "many");
         }},
        {"local copy of an earlier run comes before the configured default", A, false, {{"RemoteEnableSpin", "True"}},
         Outcome(RemoteConfigSdkStub::Error()),
         [](Remote& r) { EXPECT_TRUE(r.module.GetBool("EnableSpin", false)); }},
        {"fetched value comes first and refreshes the local copy", A, false, {{"RemoteDailyGiftShow", "12"}},
         RemoteConfigSdkStub::Success({{"DailyGiftShow", "20"}}),
         [](Remote& r) {
             // The fetched 20 wins over the stored 12 and also replaces it, so a later run without
             // a connection would start from 20.
             EXPECT_EQ(r.module.GetInt("DailyGiftShow", 0), 20);
             EXPECT_EQ(r.plain.GetString("RemoteDailyGiftShow", ""), "20");
         }},
        {"fetched value that does not parse: the local copy of an unconfigured key", A, false,
         {{"RemoteSomeInt", "5"}}, RemoteConfigSdkStub::Success({{"SomeInt", "abc"}}),
         [](Remote& r) {
             // The fetched abc is no number, so the question passes on to the copy and gets 5.
             // Asked for as a string, the same fetched value is good and comes first.
             EXPECT_EQ(r.module.GetInt("SomeInt", 0), 5);
             EXPECT_EQ(r.plain.GetString("RemoteSomeInt", ""), "5"); // unconfigured keys get no copy
             EXPECT_EQ(r.module.GetString("SomeInt", ""), "abc");
         }},
        {"fetched value that does not parse: a configured key's copy is replaced, the default answers", A, false,
         {{"RemoteDailyGiftShow", "5"}}, RemoteConfigSdkStub::Success({{"DailyGiftShow", "abc"}}),
         [](Remote& r) {
             // The copy is overwritten with the raw text, whether or not it would parse. The
             // integer lookup then finds abc in both places and goes on to the configured 10; the
             // earlier 5 is lost.
             EXPECT_EQ(r.plain.GetString("RemoteDailyGiftShow", ""), "abc");
             EXPECT_EQ(r.module.GetInt("DailyGiftShow", 0), 10);
         }},
        {"fetched empty value keeps the local copy", A, false, {{"RemoteWeeklyEvent", "false"}},
         RemoteConfigSdkStub::Success({{"WeeklyEvent", ""}}),
         [](Remote& r) {
             // An empty fetched value counts as none: it neither answers nor overwrites the copy.
             // The false must come from that copy, as the configured default and the caller both
             // say true.
             EXPECT_FALSE(r.module.GetBool("WeeklyEvent", true));
             EXPECT_EQ(r.plain.GetString("RemoteWeeklyEvent", ""), "false");
         }},
        {"bool words in any case; other words fall through", A, false, {{"RemoteWeeklyEvent", "FALSE"}},
         RemoteConfigSdkStub::Success({{"EnableSpin", "tRuE"}, {"WeeklyEvent", "1"}}),
         [](Remote& r) {
             EXPECT_TRUE(r.module.GetBool("EnableSpin", false));
             EXPECT_TRUE(r.module.GetBool("WeeklyEvent", false)); // "1" copied over "FALSE", then default "true"
         }},
        {"Android reads its own server name; the copy stays under the key", A, false, {},
         RemoteConfigSdkStub::Success({{"LevelConfigAndroid", "7"}, {"LevelConfig", "9"}}),
         [](Remote& r) {
             // The 7 comes from the Android name and the 9 under the plain key is ignored. The
             // local copy is filed under the key, so reading it back needs no platform name.
             EXPECT_EQ(r.module.GetInt("LevelConfig", 0), 7);
             EXPECT_EQ(r.plain.GetString("RemoteLevelConfig", ""), "7");
             EXPECT_FALSE(r.plain.HasKey("RemoteLevelConfigAndroid"));
         }},
        {"iOS has no server name of its own and reads the key", I, false, {},
         RemoteConfigSdkStub::Success({{"LevelConfigAndroid", "7"}, {"LevelConfig", "9"}}),
         [](Remote& r) { EXPECT_EQ(r.module.GetInt("LevelConfig", 0), 9); }},
        {"test mode: every configured key reads its test value whatever the server says", A, true, {},
         RemoteConfigSdkStub::Success({{"DailyGiftShow", "99"}, {"LevelConfigAndroid", "7"}}),
         [](Remote& r) {
             // The fetched 99 and 7 are passed over for the test values 4 and 3. The fetch still
             // refreshes the local copy, but writes the test value to it and not the server's.
             EXPECT_EQ(r.module.GetInt("DailyGiftShow", 0), 4);
             EXPECT_EQ(r.module.GetInt("LevelConfig", 0), 3);
             EXPECT_EQ(r.plain.GetString("RemoteDailyGiftShow", ""), "4");
         }},
        {"test mode before any fetch", A, true, {}, std::nullopt,
         [](Remote& r) { EXPECT_EQ(r.module.GetInt("DailyGiftShow", 0), 4); }},
        {"unconfigured key: fetched value, then local copy, then the caller's default", A, false,
         {{"RemoteOnlyLocal", "3"}}, RemoteConfigSdkStub::Success({{"OnlyFetched", "8"}}),
         [](Remote& r) {
             // Three unconfigured keys, each answered by a different step: the fetch, the copy,
             // and the caller. A fetched value for such a key is used but not stored.
             EXPECT_EQ(r.module.GetInt("OnlyFetched", 0), 8);
             EXPECT_EQ(r.module.GetInt("OnlyLocal", 0), 3);
             EXPECT_EQ(r.module.GetInt("Nowhere", 6), 6);
             EXPECT_FALSE(r.plain.HasKey("RemoteOnlyFetched"));
         }},
        {"pending fetch changes nothing", A, false, {{"RemoteDailyGiftShow", "12"}}, RemoteConfigSdkStub::Pending(),
         [](Remote& r) { EXPECT_EQ(r.module.GetInt("DailyGiftShow", 0), 12); }},
        {"throttled fetch changes nothing", A, false, {}, RemoteConfigSdkStub::Throttled(SOON),
         [](Remote& r) { EXPECT_EQ(r.module.GetInt("DailyGiftShow", 0), 10); }},
        {"failed fetch changes nothing", A, false, {}, RemoteConfigSdkStub::Error(),
         [](Remote& r) { EXPECT_EQ(r.module.GetInt("DailyGiftShow", 0), 10); }},
        {"floats and records", A, false, {},
         RemoteConfigSdkStub::Success({{"Speed", "1.25"}, {"Prize", R"({"Type":1,"Amount":3})"}, {"BadPrize", "["}}),
         [](Remote& r) {
             // 1.25 has an exact binary form, so comparing floats for equality is sound here.
             EXPECT_EQ(r.module.GetFloat("Speed", 0), 1.25f);
             // Type 1 in the text is Lightning. Text that isn't valid JSON and a key found nowhere
             // both give back the caller's record.
             EXPECT_EQ(r.module.GetObject("Prize", Nalvo2::Reward()), (Nalvo2::Reward{Nalvo2::RewardType::Lightning, 3}));
             EXPECT_EQ(r.module.GetObject("BadPrize", Nalvo2::Reward{}), Nalvo2::Reward{});
             EXPECT_EQ(r.module.GetObject("NoPrize", Nalvo2::Reward{}), Nalvo2::Reward{});
         }},
    };
}

} // namespace

TEST(RemoteConfigTest, LookupOrderTable) {
    for (const LookupCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Set up before Remote, so the platform is in force from the module's construction to its
        // last lookup, and the previous setting returns only after the module is gone.
        engine::ScopedPlatform platform(c.platform);
        Remote remote(c.isTest);
        // The copies go in before the fetch because a fetch may overwrite them, which several
        // cases check.
        for (const auto& [key, value] : c.localCopies) remote.plain.SetString(key, value);
        if (c.fetch) remote.Fetch(*c.fetch);
        c.check(remote);
    }
}

TEST(RemoteConfigTest, FetchAsksForFreshValuesAndEndsOnTheMainThread) {
    Remote remote;
    remote.sdk.SetOutcome(RemoteConfigSdkStub::Success({{"DailyGiftShow", "30"}}));
    remote.module.UpdateConfigValue();
    EXPECT_EQ(remote.sdk.FetchCount(), 1);
    // An expiration of zero accepts no cached result, so the values asked for are fresh ones.
    EXPECT_EQ(remote.sdk.LastCacheExpiration(), std::chrono::seconds(0));
    EXPECT_EQ(remote.module.GetInt("DailyGiftShow", 0), 10); // not until the main thread handles it
    engine::MainThreadQueue::Shared().Pump();
    EXPECT_EQ(remote.module.GetInt("DailyGiftShow", 0), 30);
}

TEST(RemoteConfigTest, ASuccessfulFetchSavesTheLocalCopies) {
    engine::LogCapture log;
    Remote remote;
    remote.Fetch(RemoteConfigSdkStub::Success({{"EnableSpin", "true"}}));
    // The text stops at the opening bracket because the time that follows differs from run to run.
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
    // What the plain store saved survives into a store opened on the same data.
    EXPECT_TRUE(remote.prefs->Save());
    // Read from the underlying store and not through the module, so a fetched value still held in
    // memory can't answer in place of the saved copy.
    EXPECT_EQ(remote.prefs->GetString("RemoteEnableSpin"), "true");
}

TEST(RemoteConfigTest, OutcomesAreLogged) {
    const std::pair<Outcome, const char*> cases[] = {
        {RemoteConfigSdkStub::Pending(), "Latest Fetch call still pending."},
        {RemoteConfigSdkStub::Throttled(SOON), "Fetch throttled until "},
        {RemoteConfigSdkStub::Error(), "Fetch failed for unknown reason"},
    };
    // A new log and a new module for each outcome, so a line from an earlier round can't satisfy a
    // later one.
    for (const auto& [outcome, line] : cases) {
        engine::LogCapture log;
        Remote remote;
        // Only the start of the throttled line is compared, as the time after it varies. None of
        // these outcomes may also report loaded data.
        remote.Fetch(outcome);
        EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_FALSE(log.Contains("Remote data loaded"));
    }
}

TEST(RemoteConfigTest, HasKeyAnswersForCopiesConfiguredKeysAndFetchedNames) {
    Remote remote;
    remote.plain.SetString("RemoteLocalOnly", "1");
    // FetchedOnly is not configured and so gets no local copy; only the fetched values can answer
    // for it. LocalOnly is found by its copy and EnableSpin by its configuration alone.
    remote.Fetch(RemoteConfigSdkStub::Success({{"FetchedOnly", "1"}}));
    EXPECT_TRUE(remote.module.HasKey("LocalOnly"));
    EXPECT_TRUE(remote.module.HasKey("EnableSpin"));
    EXPECT_TRUE(remote.module.HasKey("FetchedOnly"));
    EXPECT_FALSE(remote.module.HasKey("Nowhere"));
}

TEST(RemoteConfigTest, WritesGoToTheLocalCopy) {
    Remote remote;
    // Values are stored as text under the prefixed key, a bool with a capital letter, which the
    // lookup accepts since it ignores case.
    remote.module.SetBool("A", true);
    remote.module.SetInt("B", -3);
    remote.module.SetFloat("C", 0.5f);
    remote.module.SetObject("D", Nalvo2::Reward{Nalvo2::RewardType::Undo, 2});
    EXPECT_EQ(remote.plain.GetString("RemoteA", ""), "True");
    EXPECT_EQ(remote.plain.GetString("RemoteB", ""), "-3");
    EXPECT_EQ(remote.plain.GetString("RemoteC", ""), "0.5");
    // Nothing has been fetched and D isn't configured, so the record must have been read back from
    // the local copy.
    EXPECT_EQ(remote.module.GetObject("D", Nalvo2::Reward{}), (Nalvo2::Reward{Nalvo2::RewardType::Undo, 2}));
}

TEST(RemoteConfigTest, AFetchEndingAfterTheModuleIsGoneDoesNothing) {
    // Held by pointer so that the module can be destroyed in the middle of the test.
    auto remote = std::make_unique<Remote>();
    remote->sdk.SetOutcome(RemoteConfigSdkStub::Success({{"EnableSpin", "true"}}));
    // Holding the fetch lets the test choose the moment of the reply, between the request and the
    // module's end.
    remote->sdk.SetHoldFetches(true);
    remote->module.UpdateConfigValue();
    remote->sdk.CompleteFetch(); // the reply arrives
    remote.reset();              // and the module goes before the main thread gets to it
    // The count of 1 shows that the reply was queued and its task still ran, without the module it
    // was meant for. The queue is shared, so a task left over from another test would raise the
    // count.
    EXPECT_EQ(engine::MainThreadQueue::Shared().Pump(), 1u);
}
