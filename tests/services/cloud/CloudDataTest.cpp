// The cloud record read back presence-aware: what is missing or of the wrong type stays empty,
// arrays come back at their own length, and dates travel as tick counts.
#include <gtest/gtest.h>

#include "services/cloud/CloudData.h"

using namespace Root;

TEST(CloudRecord, NullIsNoRecordAndTextThatIsNoObjectIsUnreadable) {
    EXPECT_TRUE(ReadCloudRecord("null").ok);
    // A body of null is a good read of a player who has no record: ok is true while record stays
    // empty, so callers have to test both before they dereference.
    EXPECT_FALSE(ReadCloudRecord("null").record);
    // Valid JSON of another kind (an array, a number, a string) fails just like empty, non-JSON or
    // cut-off text, since a record has to be an object.
    for (const char* bad : {"", "garbage", "[1,2]", "42", "\"x\"", "{\"M\":"}) EXPECT_FALSE(ReadCloudRecord(bad).ok) << bad;
}

TEST(CloudRecord, AnEmptyRecordHasNoItems) {
    const CloudRecordRead read = ReadCloudRecord("{}");
    ASSERT_TRUE(read.ok && read.record);
    const CloudData& r = *read.record;
    EXPECT_FALSE(r.L || r.M || r.S || r.NA || r.CM || r.B || r.CLC || r.CSC || r.DLR || r.RAP || r.FRP || r.FSP || r.CAD);
    EXPECT_TRUE(r.G.empty());
}

TEST(CloudRecord, ItemsReadByTheirTypesAndWrongOnesAreLeftOut) {
    const CloudRecordRead read = ReadCloudRecord(R"({
        "L":[3,2,0,3], "M":300, "S":{"L":4,"U":"6"}, "NA":1, "B":[0,5,null], "G":"player01",
        "CM":{"W":12,"V":[1,2],"PVP":7}, "CLC":{"LCO":true,"LCLV":3}, "CSC":{}, "DLR":"638000000000000000",
        "RAP":"yes", "FRP":-5, "FSP":638000000000000001, "CAD":{"P":[1],"S":[2,3]}, "ID":7})");
    ASSERT_TRUE(read.ok && read.record);
    const CloudData& r = *read.record;
    EXPECT_EQ(r.L, (std::vector<std::int32_t>{3, 2, 0, 3}));
    EXPECT_EQ(r.M, 300);
    ASSERT_TRUE(r.S);
    EXPECT_EQ(r.S->L, 4);
    EXPECT_FALSE(r.S->A); // missing sub-key: not 0
    EXPECT_EQ(r.S->U, 6); // a number written as text
    EXPECT_EQ(r.NA, 1);
    // A null inside an integer array becomes 0 and keeps its place, so [0,5,null] still has three
    // entries.
    EXPECT_EQ(r.B, (std::vector<std::int32_t>{0, 5, 0}));
    EXPECT_EQ(r.G, "player01");
    ASSERT_TRUE(r.CM);
    EXPECT_EQ(r.CM->W, 12);
    EXPECT_EQ(r.CM->V, (std::vector<std::int32_t>{1, 2}));
    // A sub-key missing from CM takes the struct's default, unlike one missing from S, which stays
    // empty.
    EXPECT_EQ(r.CM->STB, 0);
    EXPECT_EQ(r.CM->PVP, 7);
    EXPECT_EQ(r.CLC, (CloudLevelChestData{true, 3}));
    // An empty object still counts as present and gives an item with default values; without the
    // key, CSC would be empty.
    EXPECT_EQ(r.CSC, CloudStarChestData{});
    EXPECT_EQ(r.DLR, 638000000000000000);
    EXPECT_FALSE(r.RAP); // not a number
    EXPECT_FALSE(r.FRP); // before year 1
    EXPECT_EQ(r.FSP, 638000000000000001);
    EXPECT_EQ(r.CAD, (CloudAchievementData{{1}, {2, 3}}));
    EXPECT_TRUE(r.ID.empty()); // not text
}

TEST(CloudRecord, NumbersOutsideTheIntRangeOrArraysWithTextAreLeftOut) {
    const CloudRecordRead read = ReadCloudRecord(R"({"M":4294967296,"L":[1,"x"],"B":{"0":true},"S":[1,2]})");
    ASSERT_TRUE(read.ok && read.record);
    // 4294967296 is 2^32, which would become 0 if it were cut down to 32 bits, so the item is
    // dropped instead.
    EXPECT_FALSE(read.record->M);
    // One text element discards the whole array; keeping only the 1 would shift or shorten the
    // per-level entries.
    EXPECT_FALSE(read.record->L);
    EXPECT_FALSE(read.record->B);
    EXPECT_FALSE(read.record->S);
}

TEST(CloudRecord, WritesAreTheJsonTheCloudKeeps) {
    EXPECT_EQ(CloudJson(std::vector<std::int32_t>{3, 3}), "[3,3]");
    EXPECT_EQ(CloudJsonText("Ann \"A\""), R"("Ann \"A\"")");
    // The comparison is on exact text, so the sorted key order matters: LCLV comes before LCO.
    EXPECT_EQ(CloudJson(CloudLevelChestData{true, 2}), R"({"LCLV":2,"LCO":true})");
    EXPECT_EQ(CloudJson(CloudEventData{}), R"({"PVP":-2,"S":[],"ST":0,"STB":0,"T":[],"V":[],"W":0,"WI":0})");
}

TEST(CloudDates, TicksCountFromYearOneAndRoundTrip) {
    const Nalvo2::DateTime unixEpoch{};
    // A default DateTime is the Unix epoch: 719162 days after the start of year 1, at 864000000000
    // ticks of 100 ns a day.
    EXPECT_EQ(CloudTicks(unixEpoch), 621355968000000000);
    EXPECT_EQ(FromCloudTicks(621355968000000000), unixEpoch);
    // The 7 extra ticks are 700 ns, which a conversion through milliseconds or microseconds would
    // lose.
    const Nalvo2::DateTime later = unixEpoch + std::chrono::hours(24 * 365 * 50) + Nalvo2::Ticks(7);
    EXPECT_EQ(FromCloudTicks(CloudTicks(later)), later);
    EXPECT_FALSE(FromCloudTicks(-1));
    // This is the first tick of year 10000, so the upper bound is itself out of range.
    EXPECT_FALSE(FromCloudTicks(3155378976000000000));
}
