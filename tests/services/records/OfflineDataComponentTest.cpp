/*
 * Checks the JSON form of OfflineDataComponent: level numbers are written and read back whole, and
 * unusable ones are left out on reading.
 */
#include <gtest/gtest.h>

#include "services/JsonDotNetModule.h"
#include "services/RecordJson.h"
#include "services/records/OfflineDataComponent.h"

using namespace Nalvo2;

TEST(OfflineDataComponentTest, StartsCleanAndRoundTrips) {
    Root::JsonDotNetModule json;
    OfflineDataComponent data;
    EXPECT_TRUE(data.levels.empty());
    EXPECT_NE(json.ToJson(data).find("\"levels\":[]"), std::string::npos);
    data.money = true;
    data.spin = true;
    data.levels = {3, 1, 12};
    EXPECT_EQ(json.FromJson<OfflineDataComponent>(json.ToJson(data)), data);
}

TEST(OfflineDataComponentTest, LevelNumbersBelowOneAreDropped) {
    Root::JsonDotNetModule json;
    // The repeated 4 collapses because levels is a set, while -2 and 0 lie below 1, the lowest
    // number kept.
    const auto data = json.FromJson<OfflineDataComponent>(R"({"levels":[-2,0,4,4,7],"balls":true})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->levels, (std::set<std::int32_t>{4, 7}));
    EXPECT_TRUE(data->balls);
    EXPECT_FALSE(data->money);
}
