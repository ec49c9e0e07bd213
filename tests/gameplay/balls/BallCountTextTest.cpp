/*
 * Checks the text made for a ball total and the sums over the counts in BallData. Each label case
 * fills four counts, passes their total with a colour that lacks its hash sign, and compares the
 * whole string.
 */
#include <gtest/gtest.h>

#include "gameplay/balls/BallCountText.h"

using namespace Nalvo2;

struct LabelCase {
    int base, skin, preview, bonus;
    std::string expected;
};

class BallCountTextTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(BallCountTextTest, LabelOfTheTotal) {
    const LabelCase& c = GetParam();
    BallData d;
    d.NumberBalls = c.base;
    d.NumberBallsFromSkin = c.skin;
    d.NumberBallPreview = c.preview;
    d.NumberBallsBonus = c.bonus;
    EXPECT_EQ(BallCountText(d, GetTotalBalls(d), "FFCC00FF"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, BallCountTextTest,
                         ::testing::Values(LabelCase{10, 0, 0, 0, "10"},   // plain
                                           LabelCase{10, 3, 0, 0, "10+3"}, // skin balls, plain suffix
                                           LabelCase{10, 3, 5, 0,
                                                     "13+<color=#FFCC00FF>5</color>"}, // preview balls coloured
                                           LabelCase{10, 0, 0, 2, "12"},               // bonus balls count in
                                           LabelCase{0, 3, 0, 0, "3"},                 // never "0+3"
                                           LabelCase{0, 0, 5, 0, "5"}));               // never "0+5"

// The six counts are different powers of two, so each sum shows exactly which went in: 63 is all
// of them, 31 lacks the preview's 32, and 15 also lacks the skin's 16.
TEST(BallCountTotalsTest, PartialSums) {
    BallData d;
    d.NumberBalls = 1;
    d.NumberBallsBonus = 2;
    d.NumberBallsSkill = 4;
    d.NumberBallLineDown = 8;
    d.NumberBallsFromSkin = 16;
    d.NumberBallPreview = 32;
    EXPECT_EQ(GetTotalBalls(d), 63);
    EXPECT_EQ(GetTotalBallsWithoutPreview(d), 31);
    EXPECT_EQ(GetTotalBallsWithoutSkinAndPreview(d), 15);
}
