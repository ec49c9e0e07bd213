/*
 * Pins down the random source that levels are drawn from: draws stay within bounds, a small range
 * is covered completely, and equal seeds repeat equal draws. Every generator here has a fixed
 * seed, so the results do not vary between runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/levelgen/LevelRandom.h"

using Nalvo2::LevelRandom;

TEST(LevelRandomTest, RangesStayInsideAndReachEveryValue) {
    const std::pair<int, int> ranges[] = {{0, 0}, {0, 1}, {-4, 4}, {1, 6}, {0, 99}};
    for (const auto& [lo, hi] : ranges) {
        LevelRandom random(7);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int value = random.Range(lo, hi);
            ASSERT_GE(value, lo);
            ASSERT_LE(value, hi);
            seen.insert(value);
        }
        // With the bounds already checked, the count alone proves full coverage: -4 to 4 must give
        // 9 distinct values.
        EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << lo << ".." << hi;
    }
    LevelRandom random(7);
    // A reversed range gives its first bound.
    EXPECT_EQ(random.Range(5, 3), 5);
}

TEST(LevelRandomTest, UnitStaysBelowOne) {
    LevelRandom random(11);
    for (int i = 0; i < 5000; ++i) {
        const double u = random.Unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

// The standard fixes mt19937's sequence: from seed 5489 its 10000th number is 4123659995.
// Levels depend on it, so a different engine behind the draws would change every level.
TEST(LevelRandomTest, DrawsFollowTheStandardEngine) {
    LevelRandom random(5489);
    // Relies on Unit taking exactly one engine number per call, so the next call is the 10000th.
    for (int i = 0; i < 9999; ++i) random.Unit();
    EXPECT_EQ(random.Unit(), 4123659995.0 / 4294967296.0);

    LevelRandom a(3), b(3), c(4);
    int same = 0, differ = 0;
    for (int i = 0; i < 20; ++i) {
        const int va = a.Range(0, 1000), vb = b.Range(0, 1000), vc = c.Range(0, 1000);
        same += va == vb;
        differ += va != vc;
    }
    EXPECT_EQ(same, 20);
    // Different seeds may still agree on a draw by chance, so not all 20 have to differ.
    EXPECT_GT(differ, 15);
}
