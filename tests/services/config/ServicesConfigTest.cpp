/*
 * Checks how the services configuration is put together from a committed record and a local
 * settings file that supplies the secrets and may replace hosts. The tests point an environment
 * variable at a file in a temporary directory, load the configuration or read the file directly,
 * and compare the fields. Captured logs show which problems are reported and that secret values
 * stay out of the messages. The last test covers the ad waterfall, which is sorted once and then
 * kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "services/config/ServicesConfig.h"
#include "services/config/ServicesSecrets.h"
#include "tests/support/TempDir.h"

using namespace Root;

namespace {

// Sets a process-wide variable for one scope, so it has to be created before the configuration is
// loaded. The destructor removes the variable and does not put back an earlier value. Only the
// pointer to the name is kept, so the name must outlive the object.
struct ScopedEnvironment {
    ScopedEnvironment(const char* name, const std::string& value) : name(name) { ::setenv(name, value.c_str(), 1); }
    ~ScopedEnvironment() { ::unsetenv(name); }
    const char* name;
};

// The temporary stream closes at the end of its statement, so the text is on disk before the mode
// changes and the caller reads it. The mode becomes owner read and write only, which keeps the
// warning about files others may read out of tests that don't want it. A second call in the same
// directory overwrites the file.
std::filesystem::path Write(const glimmer_test::TempDir& dir, const std::string& text) {
    const auto file = dir / "services-settings.json";
    std::ofstream(file) << text;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file;
}

} // namespace

TEST(ServicesConfigTest, TheCommittedRecordConfiguresEverythingButTheSecrets) {
    glimmer_test::TempDir dir;
    // Nothing creates none.json, so the load finds no settings there, and a settings file on the
    // developer's machine cannot influence the result.
    ScopedEnvironment noSettings(ServicesSecretsFile::ENVIRONMENT, (dir / "none.json").string());
    const ServicesConfig config = LoadServicesConfig();
    EXPECT_EQ(config.NalvoAppId, "glimmerfall");
    EXPECT_EQ(config.GDPR_KEY, "Gdpr");
    EXPECT_FALSE(config.webApiHost.empty());
    EXPECT_FALSE(config.locationHost.empty());
    EXPECT_FALSE(config.ApplovinConfig.android.interstitialID.empty());
    EXPECT_FALSE(config.listRemoteConfigs.empty());
    EXPECT_TRUE(config.SecretKey.empty());
    EXPECT_TRUE(config.ApplovinConfig.android.appID.empty());
    EXPECT_TRUE(config.ApplovinConfig.ios.appID.empty());
    EXPECT_TRUE(config.tenjinConfig.ApiKey.empty());
}

TEST(ServicesConfigTest, TheLocalSettingsFileSuppliesTheSecretsAndHosts) {
    glimmer_test::TempDir dir;
    const auto file = Write(dir, R"({"SecretKey":"sign-me","ApplovinSdkKeyAndroid":"al-key","TenjinApiKey":"tj-key",
                                     "webApiHost":"http://127.0.0.1:9","locationHost":""})");
    ScopedEnvironment settings(ServicesSecretsFile::ENVIRONMENT, file.string());
    engine::LogCapture log;
    const ServicesConfig config = LoadServicesConfig();
    EXPECT_EQ(config.SecretKey, "sign-me");
    EXPECT_EQ(config.ApplovinConfig.android.appID, "al-key");
    // The file names only the Android key; a missing member leaves its field empty and is not
    // filled from the other platform.
    EXPECT_TRUE(config.ApplovinConfig.ios.appID.empty());
    EXPECT_EQ(config.tenjinConfig.ApiKey, "tj-key");
    EXPECT_EQ(config.webApiHost, "http://127.0.0.1:9");
    // Empty text counts as a supplied value: it replaces the committed host, which is not empty
    // without a settings file.
    EXPECT_EQ(config.locationHost, "");
    for (const char* secret : {"sign-me", "al-key", "tj-key"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST(ServicesConfigTest, ABadSettingsFileIsNotUsedAndNeverLogsItsValues) {
    glimmer_test::TempDir dir;
    struct Case {
        const char* text;
        const char* logged;
        // Whether Read returns a result at all. A wrong top-level type rejects the file, while a
        // single bad or unknown member only loses that member.
        bool used;
    };
    const Case cases[] = {
        {"[\"sign-me\"]", "is not a JSON object", false},
        {"{\"SecretKey\": 42, \"TenjinApiKey\": \"tj\"}", "member \"SecretKey\" is not text", true},
        {"{\"Password\": \"sign-me\"}", "unknown member \"Password\" ignored", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each row, so a message logged for an earlier row cannot satisfy this
        // one.
        engine::LogCapture log;
        const auto secrets = ServicesSecretsFile::Read(Write(dir, c.text));
        EXPECT_EQ(secrets.has_value(), c.used);
        if (secrets) {
            EXPECT_FALSE(secrets->SecretKey.has_value());
        }
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(log.Contains("sign-me"));
    }
}

TEST(ServicesConfigTest, AFileOthersMayReadIsUsedWithAWarning) {
    glimmer_test::TempDir dir;
    const auto file = Write(dir, R"({"SecretKey":"k"})");
    // Adds group read to the owner-only mode that Write set, turning 600 into 640.
    std::filesystem::permissions(file, std::filesystem::perms::group_read, std::filesystem::perm_options::add);
    engine::LogCapture log;
    const auto secrets = ServicesSecretsFile::Read(file);
    ASSERT_TRUE(secrets);
    EXPECT_EQ(secrets->SecretKey, "k");
    EXPECT_TRUE(log.Contains("chmod 600"));
}

TEST(ServicesConfigTest, SecretsInTheCommittedRecordAreIgnored) {
    engine::LogCapture log;
    const auto config = nlohmann::json::parse(R"({"SecretKey":"leaked","tenjinConfig":{"ApiKey":"leaked"},
        "ApplovinConfig":{"android":{"appID":"leaked","bannerID":"b"}},"NalvoAppId":"x"})")
                            .get<ServicesConfig>();
    EXPECT_TRUE(config.SecretKey.empty());
    EXPECT_TRUE(config.tenjinConfig.ApiKey.empty());
    EXPECT_TRUE(config.ApplovinConfig.android.appID.empty());
    EXPECT_EQ(config.ApplovinConfig.android.bannerID, "b");
    EXPECT_EQ(config.NalvoAppId, "x");
    // One message for each of the three secrets: SecretKey, the ApiKey and the Android appID. The
    // bannerID is an ordinary member and is read without one.
    EXPECT_EQ(log.Count("belongs in the local settings file"), 3u);
}

TEST(ServicesConfigTest, TheWaterfallIsTheNetworksByEcpmHighestFirst) {
    ServicesConfig config;
    for (double ecpm : {1.0, 3.0, 2.0}) config.EcpmAds.push_back({AdsConfig{}, ecpm});
    const auto& waterfall = config.GetEcpmAdsWaterfall();
    ASSERT_EQ(waterfall.size(), 3u);
    EXPECT_EQ(waterfall[0].Ecpm, 3.0);
    EXPECT_EQ(waterfall[1].Ecpm, 2.0);
    EXPECT_EQ(waterfall[2].Ecpm, 1.0);
    config.EcpmAds.push_back({AdsConfig{}, 9.0});
    // The same object comes back, so a reference taken earlier stays usable. The network added at
    // 9.0 after the first call is not in it, so the list has to be complete before the waterfall
    // is first requested.
    EXPECT_EQ(&config.GetEcpmAdsWaterfall(), &waterfall);
    EXPECT_EQ(config.GetEcpmAdsWaterfall().size(), 3u);
}
