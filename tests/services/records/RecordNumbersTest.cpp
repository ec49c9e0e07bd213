// Every number of a stored record goes through one checked conversion: a value out of its field's
// range, not whole for an integer field, or not finite, reads as the field's default with a log
// line naming the field, and the rest of the record is still read.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "services/JsonDotNetModule.h"
#include "services/RecordJson.h"
#include "services/records/GameProgressData.h"
#include "services/records/OfflineDataComponent.h"
#include "services/records/Reward.h"
#include "services/records/UserData.h"

using namespace Nalvo2;

TEST(RecordNumbersTest, AnIntegerFieldTakesOnlyAWholeNumberInItsRange) {
    struct Case {
        const char* value;
        std::int32_t ruby;  // what UserData.Ruby reads as
        bool logged;
    };
    const Case cases[] = {
        {"7", 7, false},
        {"7.0", 7, false}, // a whole number written as a float
        {"2147483647", 2147483647, false},
        {"1e10", 0, true}, // once converted out of range inside the JSON library
        {"2147483648", 0, true},
        {"-2147483649", 0, true},
        {"-1e300", 0, true},
        {"18446744073709551615", 0, true},
        {"2.5", 0, true},
    };
    const Root::JsonDotNetModule json;
    for (const Case& c : cases) {
        engine::LogCapture log;
        const auto user = json.FromJson<UserData>(std::string(R"({"IsNoAds":true,"Ruby":)") + c.value + "}");
        ASSERT_TRUE(user) << c.value;
        EXPECT_EQ(user->Ruby, c.ruby) << c.value;
        EXPECT_TRUE(user->IsNoAds) << c.value; // the rest of the record is read
        EXPECT_EQ(log.Contains("Record field \"Ruby\""), c.logged) << c.value;
    }
}

TEST(RecordNumbersTest, EveryRecordKindChecksItsNumbers) {
    const Root::JsonDotNetModule json;
    engine::LogCapture log;

    const auto progress = json.FromJson<GameProgressData>(R"({"BestPassLevel":1e10,"LastPlayLevel":4})");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->BestPassLevel, 0);
    EXPECT_EQ(progress->LastPlayLevel, 4);
    EXPECT_TRUE(log.Contains("Record field \"BestPassLevel\""));

    // An enumeration is read as its underlying integer.
    const auto reward = json.FromJson<Reward>(R"({"Type":1e10,"Amount":3})");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Type, RewardType::Ruby);
    EXPECT_EQ(reward->Amount, 3);
    EXPECT_TRUE(log.Contains("Record field \"Type\""));

    // A float field refuses what no float holds.
    const auto ratio = json.FromJson<RewardWithRatio>(R"({"Type":1,"Amount":2,"Ratio":1e300})");
    ASSERT_TRUE(ratio);
    EXPECT_EQ(ratio->Ratio, 0.0f);
    EXPECT_EQ(ratio->Type, RewardType::Lightning);
    EXPECT_TRUE(log.Contains("Record field \"Ratio\""));
}

TEST(RecordNumbersTest, ABadEntryOfAListReadsAsItsDefaultAndOfASetIsDropped) {
    const Root::JsonDotNetModule json;
    engine::LogCapture log;
    const auto user = json.FromJson<UserData>(R"({"TrialBallCounts":[1,1e10,3]})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->TrialBallCounts, (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_TRUE(log.Contains("Record field \"TrialBallCounts[1]\""));

    const auto offline = json.FromJson<OfflineDataComponent>(R"({"levels":[2,1e10,5.5,9]})");
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->levels, (std::set<std::int32_t>{2, 9}));
    EXPECT_TRUE(log.Contains("Record field \"levels[2]\""));
}

TEST(RecordNumbersTest, ANumberFieldOfAnotherKindStillReadsAsNoRecord) {
    const Root::JsonDotNetModule json;
    engine::LogCapture log;
    for (const char* text : {R"({"Ruby":"7"})", R"({"Ruby":[7]})", R"({"TrialBallCounts":7})",
                             R"({"TrialBallCounts":[1,"x"]})"})
        EXPECT_FALSE(json.FromJson<UserData>(text)) << text;
}
