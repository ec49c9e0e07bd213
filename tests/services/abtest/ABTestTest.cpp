/*
 * Checks how a variant is drawn by weight, stored and reported. The module takes its random
 * sources as functions, so a test can feed it fixed draws or a seeded generator. The variant and
 * its version land in the plain store, which the tests read directly to tell a stored answer from
 * a computed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/prefs/PlayerPrefs.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/abtest/AnalyticABTestModule.h"

using namespace Root;

namespace {

ABTestConfig ColourTest(std::vector<int> weights) {
    ABTestConfig config;
    config.KeyName = "Colour";
    config.IsActive = true;
    config.ListEventsAB = {"ab_a", "ab_b", "ab_c"};
    config.ListRandomRatio = std::move(weights);
    return config;
}

struct ABTest : ::testing::Test {
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    JsonDotNetModule json;
    // Built from json and prefs, so it has to be declared after both: members are initialised in
    // order of declaration.
    PrefsStoreModule plain{json, *prefs};
};

} // namespace

TEST_F(ABTest, AZeroWeightIsNeverDrawnAndTheWeightsShareTheRest) {
    // Draws r spread evenly over [0, 4]: variant 1 takes r <= 3, variant 2 the rest.
    int next = 0;
    // The weights 0, 3, 1 add up to 4. Draw i gives 4 * i / 99, which is at most 3 for i from 0 to
    // 74, so variant 1 gets 75 draws and variant 2 the other 25. The first draw is exactly 0,
    // where a careless comparison would pick the zero weight.
    AnalyticABTestModule module(
        plain, [&](float max) { return max * static_cast<float>(next++ % 100) / 99.0f; }, [](int) { return 0; });
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 100; ++i) ++counts[module.RandomWithRatio(ColourTest({0, 3, 1}))];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 75, 1);
    EXPECT_NEAR(counts[2], 25, 1);
}

TEST_F(ABTest, TheFirstDrawStaysAndIsReportedOnce) {
    // A draw of 3.5 lies past the 3 of variant 1, so the first call settles on variant 2.
    AnalyticABTestModule module(
        plain, [](float) { return 3.5f; }, [](int) { return 0; });
    std::vector<std::string> reported;
    module.SetUpTest(ColourTest({0, 3, 1}), 7, true, [&](const std::string& e) { reported.push_back(e); });
    // These weights could only give variant 0, so the 2, the single report and the version 7
    // checked below all stem from the first call.
    module.SetUpTest(ColourTest({1, 0, 0}), 8, true, [&](const std::string& e) { reported.push_back(e); });
    EXPECT_EQ(reported, std::vector<std::string>{"ab_c"});
    EXPECT_EQ(module.GetValue("Colour"), 2);
    EXPECT_EQ(plain.GetInt("VerColour", 0), 7);
}

TEST_F(ABTest, ANewInstallOnlyTestOnAnOldInstallAnswersItsDefault) {
    AnalyticABTestModule module(plain);
    ABTestConfig config = ColourTest({1, 1, 1});
    config.IsOnlyNewInstall = true;
    config.DefaultValue = 4;
    module.SetUpTest(config, 1, false, nullptr);
    // The install is not new, so no variant may be stored for it.
    EXPECT_FALSE(plain.HasKey("Colour"));
    EXPECT_EQ(module.GetValue("Colour"), 1);
    EXPECT_EQ(module.GetValue("Unknown"), -1);
    // A forced value also reaches an old install, ahead of the default.
    config.IsForceValue = true;
    config.ForceValue = 2;
    module.SetUpTest(config, 1, false, nullptr);
    EXPECT_EQ(module.GetValue("Colour"), 2);
}

TEST_F(ABTest, SeededWeightsZeroThreeOneGiveAboutThreeToOneOverTenThousandDraws) {
    std::mt19937 generator(20261229);
    AnalyticABTestModule module(
        plain, [&](float max) { return std::uniform_real_distribution<float>(0.0f, max)(generator); },
        [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator); });
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 10'000; ++i) ++counts[module.RandomWithRatio(ColourTest({0, 3, 1}))];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1] + counts[2], 10'000);
    // The expected split is 7500 to 2500; the tolerance admits about 7333 to 7647 draws of variant
    // 1.
    EXPECT_NEAR(static_cast<double>(counts[1]) / counts[2], 3.0, 0.25);
}

TEST_F(ABTest, AForcedValueIsStoredForEveryNewInstallAndKeptWhenTheForceIsLifted) {
    AnalyticABTestModule module(
        plain, [](float) { return 0.0f; }, [](int) { return 0; });
    ABTestConfig config = ColourTest({1, 1, 1});
    config.IsForceValue = true;
    config.ForceValue = 1;
    std::vector<std::string> reported;
    module.SetUpTest(config, 3, true, [&](const std::string& e) { reported.push_back(e); });
    EXPECT_EQ(plain.GetInt("Colour", -1), 1);
    EXPECT_EQ(reported, std::vector<std::string>{"ab_b"});
    config.IsForceValue = false;
    module.SetUpTest(config, 4, true, nullptr);
    EXPECT_EQ(module.GetValue("Colour"), 1) << "a stored variant is never redrawn";
}
