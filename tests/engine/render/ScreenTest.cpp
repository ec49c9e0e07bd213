/*
 * Checks the global screen state: its default size, the safe area and the refusal of bad sizes,
 * with a reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {
struct ScreenTest : ::testing::Test {
    void TearDown() override { Screen::Reset(); }
};
} // namespace

TEST_F(ScreenTest, SafeAreaFollowsTheSizeUntilSetItself) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));
    Screen::SetSafeArea({0, 40, 720, 1200});
    // A safe area set by hand survives a later change of resolution instead of growing to the new
    // size.
    Screen::SetResolution(1080, 2160, false);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 720, 1200));
    EXPECT_FALSE(Screen::fullScreen());
}

TEST_F(ScreenTest, NonPositiveSizeIsIgnoredWithAWarning) {
    LogCapture log;
    Screen::SetSize(0, 100);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_TRUE(log.Contains("must be positive"));
}
