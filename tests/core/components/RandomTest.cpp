/*
 * Checks that equal seeds give equal sequences, and that Next excludes its upper bound except when
 * both bounds are equal.
 */
#include <gtest/gtest.h>

#include "core/components/Random.h"

using namespace Nalvo2;

TEST(RandomTest, SameSeedSameSequenceWithinRange) {
    Random a(1234), b(1234), c(99);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.NextDouble();
        EXPECT_EQ(x, b.NextDouble());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        if (x != c.NextDouble()) differs = true;
        int n = a.Next(3, 7);
        // Drawn to keep b in step with a.
        b.Next(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(Random(5).Next(4, 4), 4);
}
