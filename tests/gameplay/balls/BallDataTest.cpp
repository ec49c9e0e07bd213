/*
 * Checks that a ball's radius follows both of its scales, and that switching the aim sets the
 * reflection limit along with the golden flag.
 */
#include <gtest/gtest.h>

#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallLinePreviewData.h"

using namespace Nalvo2;

TEST(BallDataTest, TrueRadiusIsRadiusTimesBoardScaleTimesSkinScale) {
    BallData d;
    d.Radius = 0.07f;
    d.SetScale(1.5f);
    // Size 21 gives a factor of 1, so only the board scale counts: 0.07 * 1.5 = 0.105. Size 42
    // doubles that to 0.21.
    d.SetScaleBySize(21.0f / BallData::REFERENCE_SKIN_SIZE);
    EXPECT_FLOAT_EQ(d.GetRadius(), 0.07f * 1.5f);
    d.SetScaleBySize(42.0f / BallData::REFERENCE_SKIN_SIZE);
    EXPECT_FLOAT_EQ(d.GetRadius(), 2 * 0.07f * 1.5f);
    EXPECT_EQ(d.GetScale(), 1.5f);
    EXPECT_EQ(d.GetScaleBySize(), 2.0f);
}

TEST(BallDataTest, TheTwoScalesGiveTheSameRadiusInEitherOrder) {
    // Values whose products round differently when multiplied in the other order.
    for (float scale : {0.7f, 1.1f, 1.37f, 2.9f}) {
        for (float bySize : {0.3f, 0.9f, 1.7f}) {
            BallData a, b;
            a.Radius = b.Radius = 0.0731f;
            a.SetScale(scale);
            a.SetScaleBySize(bySize);
            b.SetScaleBySize(bySize);
            b.SetScale(scale);
            // Compares exactly, without tolerance: the radius must not depend on which setter ran
            // last, not even in its final bit.
            EXPECT_EQ(a.GetRadius(), b.GetRadius()) << scale << " " << bySize;
        }
    }
}

TEST(BallLinePreviewDataTest, GoldenAimReflectsThreeTimesOffEverything) {
    BallLinePreviewData d;
    d.SetGoldenAim();
    EXPECT_TRUE(d.IsGoldenAim());
    EXPECT_EQ(d.ReflectCountMax, 3);
    d.SetNormalAim();
    EXPECT_FALSE(d.IsGoldenAim());
    EXPECT_EQ(d.ReflectCountMax, 1);
}
