/*
 * Drives the scene's trigger and slider directly, then checks the aim and the slider's change
 * events.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/aim/AimScene.h"

using namespace Nalvo2;
using namespace aim_test;

namespace {

struct NavigatorTest : ::testing::Test {
    void TearDown() override { engine::Runtime::Reset(); }
    AimScene s;
};

} // namespace

TEST_F(NavigatorTest, PressReleaseAndValueReachTheAim) {
    s.Build();
    s.StartGame();
    engine::PointerEventData data;
    s.trigger->OnPointerDown(data);
    s.slider->SetValue(0.5f);
    // Both holds use the same off-board point, so only the press state differs between the two
    // checks.
    s.Hold({0.0f, -4.8f});
    EXPECT_NEAR(s.aim->Angle(), 60.0f, 1e-3f); // the value arrived and the press holds it
    s.trigger->OnPointerUp(data);
    s.Hold({0.0f, -4.8f});
    EXPECT_FALSE(s.aim->IsHaveDirection()); // released: off the board it no longer aims
}

TEST_F(NavigatorTest, ResettingASliderAtZeroRaisesNoValueChange) {
    s.Build();
    int changes = 0;
    s.slider->onValueChanged.AddListener([&](float) { ++changes; });
    // The slider is still at 0, so this reset must not notify the listener.
    s.navigator->ResetValue();
    EXPECT_EQ(changes, 0);
    s.slider->SetValue(0.25f);
    // Discards the change from setting 0.25, leaving only the reset to count.
    changes = 0;
    s.navigator->ResetValue();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s.slider->value(), 0.0f);
}
