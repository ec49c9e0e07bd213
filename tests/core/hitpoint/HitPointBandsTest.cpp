/*
 * Checks which picture index belongs to a number of hit points, at both edges of the bands, for
 * normal and endless boards.
 */
#include <gtest/gtest.h>

#include "core/hitpoint/HitPointBands.h"

using namespace Nalvo2;

TEST(HitPointBandsTest, NormalBoardsUseFixedBands) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {19, 0},  {20, 1},  {29, 1},   {30, 2},
                                                    {99, 8}, {100, 9}, {150, 9}, {151, 10}, {9999, 10}};
    for (auto [hp, index] : cases) EXPECT_EQ(SpriteIndexForHitPoints(hp, false), index) << hp;
}

// Bands are 25 points wide from 20 on: 45 is 25 past the start and gives 2. At 270 the cycle
// returns to 1, not 0, which stays for values below 20.
TEST(HitPointBandsTest, EndlessBoardsCycleEvery250Points) {
    const std::vector<std::pair<int, int>> cases = {{19, 0},  {20, 1},  {44, 1},  {45, 2},   {269, 10},
                                                    {270, 1}, {294, 1}, {295, 2}, {519, 10}, {520, 1}};
    for (auto [hp, index] : cases) EXPECT_EQ(SpriteIndexForHitPoints(hp, true), index) << hp;
}
