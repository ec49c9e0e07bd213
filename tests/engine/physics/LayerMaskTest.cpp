/*
 * Checks the layer names and the bit masks built from them, in one test whose steps depend on each
 * other: layers 8 and 9 are named first, then looked up both ways and combined into masks.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"

using engine::LayerMask;

TEST(LayerMaskTest, NamesAndMasks) {
    engine::LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Bricks"), -1);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Bricks"));
    EXPECT_TRUE(LayerMask::SetLayerName(9, "Walls"));
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Floor"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    // One message for each refused call above, layers 0 and 32.
    EXPECT_EQ(log.Count("can't be named"), 2u);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::LayerToName(8), "Bricks");
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(-3), "");
    EXPECT_EQ(LayerMask::GetMask({"Bricks", "Walls"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask({"Walls", "No such layer", ""}), 1 << 9);
    // Layer 31 is the sign bit of a 32-bit int, so the expected value is written unsigned and
    // converted.
    EXPECT_EQ(LayerMask::Bit(31), static_cast<int>(0x80000000u));
    EXPECT_EQ(LayerMask::Bit(32), 0);
    EXPECT_EQ(LayerMask::Bit(-1), 0);
    LayerMask mask = LayerMask::GetMask({"Bricks"});
    EXPECT_EQ(static_cast<int>(mask), 1 << 8);
    EXPECT_TRUE(LayerMask::SetLayerName(8, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Bricks"), -1);
}
