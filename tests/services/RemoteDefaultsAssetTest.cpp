// The authored remote-configuration defaults: every key the game reads, with a value of the
// key's type, and no default for the keys whose callers disagree on one.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/log/Debug.h"
#include "services/RemoteConfigData.h"
#include "services/ValueText.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

using namespace Root;

// The two letters stand for the parser a value must pass: 'i' for ParseInt, 'b' for ParseBoolWord.
// A key added to the defaults has to be added to this table too, or the membership check below
// stops the test.
TEST(RemoteDefaultsAssetTest, EveryReadKeyHasOneDefaultOfItsType) {
    const std::vector<RemoteConfigData> list = LoadRemoteConfigList();
    const std::map<std::string, char> types = {
        {"ContinueType", 'i'}, {"DailyGiftShow", 'i'}, {"EnableAutoBallBack", 'b'}, {"EnableBanner", 'b'},
        {"EnableNewBackGround", 'b'}, {"EnableSpin", 'b'}, {"LevelConfig", 'i'}, {"MoreOffer", 'b'},
        {"RequestNoti", 'i'}, {"ReverseShop", 'b'}, {"StarTour", 'b'}, {"WatchVideoBuySkill", 'b'},
        {"WatchVideoRuby", 'b'}, {"WeeklyEvent", 'b'}, {"InterConfig", 'i'}, {"NextGoMenu", 'b'},
    };
    std::set<std::string> seen;
    for (const RemoteConfigData& entry : list) {
        SCOPED_TRACE(entry.keyName);
        EXPECT_TRUE(seen.insert(entry.keyName).second) << "configured twice";
        // Has to be an ASSERT: types.at below would throw for a key that is not in the table.
        ASSERT_TRUE(types.contains(entry.keyName)) << "not a key the game reads";
        for (const std::string& value : {entry.defaultValueAndroid, entry.defaultValueIOS, entry.testValue}) {
            if (types.at(entry.keyName) == 'i') EXPECT_TRUE(ParseInt(value)) << value;
            else EXPECT_TRUE(ParseBoolWord(value)) << value;
        }
    }
    // Each name in seen has passed the table check, so equal sizes also mean that no key of the
    // table lacks a default.
    EXPECT_EQ(seen.size(), types.size());
    EXPECT_FALSE(seen.contains("ForceLightningSkill"));
    EXPECT_FALSE(seen.contains("GoldenAimShow"));
}

TEST(RemoteDefaultsAssetTest, BadRecordsGiveAnEmptyListOrSkipEntries) {
    glimmer_test::TempDir temp;
    // The folder exists but holds no file yet, so the first load covers a missing file.
    glimmer_test::ScopedAssetRoot root(temp.Path());
    std::filesystem::create_directories(temp / "Config");
    engine::LogCapture log;
    EXPECT_TRUE(LoadRemoteConfigList().empty());
    const auto write = [&](const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the next load.
        std::ofstream(temp / "Config" / "RemoteDefaults.json") << text;
    };
    write("[1,2]");
    EXPECT_TRUE(LoadRemoteConfigList().empty());
    // Of the four entries only "A" and "B" survive: one has an empty name and one a number for a
    // name. "B" shows that a name alone is enough.
    write(R"({"listRemoteConfigs":[{"keyName":"A","defaultValueAndroid":"1"},{"keyName":""},{"keyName":5},
            {"keyName":"B"}]})");
    const auto list = LoadRemoteConfigList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].keyName, "A");
    EXPECT_EQ(list[0].defaultValueAndroid, "1");
    EXPECT_EQ(list[0].remoteKeyIOS, "");
    EXPECT_EQ(list[1].keyName, "B");
    // One line at least for each of the four faults: the missing file, the array at the root and
    // the two entries without a usable name.
    EXPECT_GE(log.Lines().size(), 4u);
}
