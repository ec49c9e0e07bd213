/*
 * Checks the random helpers behind a classic row: the shuffle and the choice of bricks with
 * doubled hit points. Both run over many seeds, so the rules are shown to hold for more than one
 * lucky draw.
 */
#include "gameplay/modes/ClassicSpawnData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Nalvo2::ClassicSpawnData;
using Nalvo2::Random;

TEST(ClassicShuffle, EveryEntryMovesInOneCycle) {
    for (int seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        std::vector<int> a(12);
        std::iota(a.begin(), a.end(), 0);
        ClassicSpawnData::ShuffleArray(a, random);
        // j is drawn from i + 1 on, so the result is one cycle through every cell: no entry stays.
        int at = 0, steps = 0;
        // The array began as 0 to 11, so each value can be followed as the index of the next cell.
        // Returning to 0 after fewer than 12 steps would mean a shorter cycle; the step limit
        // keeps the loop finite.
        do {
            at = a[static_cast<size_t>(at)];
            ++steps;
        } while (at != 0 && steps <= 12);
        EXPECT_EQ(steps, 12) << "seed " << seed;
        for (int i = 0; i < 12; ++i) EXPECT_NE(a[static_cast<size_t>(i)], i) << "seed " << seed;
    }
}

TEST(ClassicShuffle, ShortArrays) {
    Random random(3);
    std::vector<int> one{7};
    ClassicSpawnData::ShuffleArray(one, random);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> two{1, 2};
    ClassicSpawnData::ShuffleArray(two, random);
    // Two entries allow just one such cycle, the swap, whatever the seed.
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
}

TEST(ClassicDoubleHp, MovesDistinctIdsOutOfTheNormals) {
    const ClassicSpawnData data;
    for (int seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        std::vector<int> normals{11, 12, 13, 14, 15, 16, 17, 18};
        const std::vector<int> doubled = data.GetListDoubleHp(normals, 81, random);
        EXPECT_GE(doubled.size(), 2u);
        EXPECT_LE(doubled.size(), 3u);
        // The chosen ids are removed from normals, leaving 6 and 2 or 5 and 3.
        EXPECT_EQ(normals.size() + doubled.size(), 8u);
        for (int id : doubled) EXPECT_EQ(std::count(normals.begin(), normals.end(), id), 0);
    }
}

} // namespace
