/*
 * Lays out a small grid and expects failed checks, turned into exceptions, for zero cells and for
 * indices outside it.
 */
#include <gtest/gtest.h>

#include "engine/physics/UniformGrid.h"
#include "tests/support/ThrowingChecks.h"

using engine::physics::Aabb;
using engine::physics::UniformGrid;

#ifdef GLIMMER_CHECKS
// The broad phase's own invariants, asserted where they are relied on.
TEST(GridInvariantTest, AGridWithoutCellsOrACellOutsideItFailsItsCheck) {
    glimmer_test::ScopedThrowingChecks checks;
    UniformGrid grid;
    EXPECT_THROW(grid.Layout(Aabb{{0, 0}, {4, 4}}, 1.0f, 0), glimmer_test::FailedCheck);
    grid.Layout(Aabb{{0, 0}, {4, 4}}, 1.0f, 16);
    grid.Fill({});
    EXPECT_EQ(grid.CellBegin(3, 3), grid.CellEnd(3, 3));
    // A width of 4 in cells of 1 gives columns 0 to 3, so 4 is the first one outside.
    EXPECT_THROW(grid.CellBegin(4, 0), glimmer_test::FailedCheck);
    EXPECT_THROW(grid.CellBegin(0, -1), glimmer_test::FailedCheck);
}
#endif
