#include "gameplay/text/LevelText.h"

#include <gtest/gtest.h>

namespace {

using Tavik::LevelText;
using Tavik::TileCells;

TEST(LevelText, WritesTheBoundingBoxTopRowFirst) {
    const TileCells cells{{{-3, 5}, "12-brick"}, {{-1, 7}, "300-stone"}};
    const std::string text = LevelText::Write(cells, 4, {10, 20}, -1, {300});
    EXPECT_EQ(text, "4\n10,20\n3\n3\n"
                    "-1,-1,300\n-1,-1,-1\n12,-1,-1\n"
                    "HP\n"
                    "0,0,0\n0,0,0\n10,0,0");
}

TEST(LevelText, TileIdIsTheNameBeforeTheFirstDash) {
    EXPECT_EQ(Tavik::TileIdText("12-a-b"), "12");
    EXPECT_EQ(Tavik::TileIdText("7"), "7");
}

TEST(LevelText, RoundTripLandsAtTheOrigin) {
    const TileCells cells{{{-3, 5}, "12-brick"}, {{-1, 7}, "300-stone"}, {{-2, 6}, "12-brick"}};
    for (const std::vector<int>& stars : {std::vector<int>{10, 20, 30}, std::vector<int>{}}) {
        const std::string text = LevelText::Write(cells, 2, stars, -1, {});
        TileCells read{{{9, 9}, "old"}};
        std::string error;
        ASSERT_TRUE(Tavik::ReadLevelTextInto(text, {"12-brick", "300-stone"}, read, error)) << error << "\n" << text;
        EXPECT_EQ(read, (TileCells{{{0, 0}, "12-brick"}, {{1, 1}, "12-brick"}, {{2, 2}, "300-stone"}}));
        const std::optional<LevelText> level = LevelText::Read(text, error);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->minRowID, 2);
        EXPECT_EQ(level->starsScore, stars) << "an empty star list reads back empty";
    }
}

TEST(LevelText, ReadsWindowsLineEndsAndComments) {
    std::string error;
    const auto level = LevelText::Read("1 # min row\r\n5,6\r\n1\r\n2\r\n 3 , 4\r\nHP\r\n10,10", error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->starsScore, (std::vector<int>{5, 6}));
    EXPECT_EQ(level->table.Get(0, 1), 4);
}

struct BadText {
    const char* name;
    const char* text;
    std::vector<std::string> tiles;
    const char* error;
};

const BadText BAD_TEXTS[] = {
    {"BadMinRow", "x\n1\n1\n1\n0", {"0-a"}, "the minRowID is no whole number: \"x\""},
    {"BadStar", "1\n1,y\n1\n1\n0", {"0-a"}, "a star threshold is no whole number: \"y\""},
    {"MissingStars", "1\n", {"0-a"}, "the text ends before the star thresholds"},
    {"ShortGridLine", "1\n1\n1\n2\n0", {"0-a"}, "grid line 1 has fewer than 2 values: \"0\""},
    {"MissingGridLine", "1\n1\n2\n1\n0", {"0-a"}, "grid line 2 of 2 is missing"},
    // Counts far beyond the text fail at its end, without a grid of that size made first.
    {"HugeRowCount", "0\nnone\n2147483647\n1\n12", {"0-a"}, "grid line 2 of 2147483647 is missing"},
    {"HugeColumnCount", "0\nnone\n1\n2147483647\n12", {"0-a"}, "grid line 1 has fewer than 2147483647 values: \"12\""},
    {"TwoTilesOneId", "1\n1\n1\n1\n0", {"0-a", "0-b"}, "two tiles have the id 0"},
};

class LevelTextBad : public testing::TestWithParam<BadText> {};

TEST_P(LevelTextBad, LeavesTheMapAsItWas) {
    const BadText& c = GetParam();
    TileCells map{{{1, 2}, "0-a"}};
    std::string error;
    EXPECT_FALSE(Tavik::ReadLevelTextInto(c.text, c.tiles, map, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(map, (TileCells{{{1, 2}, "0-a"}}));
}

INSTANTIATE_TEST_SUITE_P(Table, LevelTextBad, testing::ValuesIn(BAD_TEXTS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
