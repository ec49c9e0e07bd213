/*
 * Turns records into JSON text and back through one module, and pins down the text format and the
 * failure rule. Reading yields an optional record: absent members keep their constructed values,
 * while unusable text gives no record at all.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "services/JsonDotNetModule.h"
#include "services/RecordJson.h"
#include "services/records/Reward.h"
#include "services/records/UserData.h"

using Root::JsonDotNetModule;

TEST(JsonServiceTest, WritesOneCompactObjectUnderTheDeclaredNames) {
    JsonDotNetModule json;
    // The enum is written as its number, 3 for AddBall.
    EXPECT_EQ(json.ToJson(Nalvo2::Reward{Nalvo2::RewardType::AddBall, 5}), R"({"Amount":5,"Type":3})");
    const std::string user = json.ToJson(Nalvo2::UserData());
    EXPECT_EQ(user.find(' '), std::string::npos);
    for (const char* name : {"\"Ruby\":", "\"IsUnlockBalls\":", "\"NextFreeSpinTime\":null", "\"IsFreeGoldenAim\":true"})
        EXPECT_NE(user.find(name), std::string::npos) << name;
}

TEST(JsonServiceTest, ReadsOnlyTheMembersPresent) {
    JsonDotNetModule json;
    // A name the record doesn't have is skipped and does not make the read fail.
    const auto user = json.FromJson<Nalvo2::UserData>(R"({"Ruby":7,"Unknown":1})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Ruby, 7);
    // The others keep what the constructor gives, not the reset defaults.
    EXPECT_TRUE(user->IsFreeGoldenAim);
    EXPECT_EQ(user->RewardVideoCount, 5);
    EXPECT_EQ(user->LightningSkillCount, 0);
    EXPECT_TRUE(user->IsUnlockBalls.empty());
}

TEST(JsonServiceTest, TextThatYieldsNothing) {
    JsonDotNetModule json;
    engine::LogCapture log;
    // One bad member, even a single element inside a list, rejects the whole record, and null is
    // no value for a number.
    for (const char* text : {"", "null", "{", "[1,2]", "42", R"({"Ruby":"lots"})", R"({"Ruby":null})",
                             R"({"IsUnlockBalls":[1,"x"]})"})
        EXPECT_FALSE(json.FromJson<Nalvo2::UserData>(text)) << text;
}

TEST(JsonServiceTest, TextThatIsNotUtf8IsStillWritten) {
    JsonDotNetModule json;
    EXPECT_FALSE(json.ToJson(std::string("bad \xff byte")).empty());
}
