/*
 * Checks that Systems::Init fills the shared system pointers, and that calling it again puts a new
 * tutorial system in place of the one before.
 */
#include <gtest/gtest.h>

#include "core/systems/Systems.h"
#include "screens/tutorial/TutorialSystem.h"

using namespace Nalvo2;

TEST(SystemsTest, InitReplacesTheSystems) {
    Systems::Init();
    auto tutorial = Systems::Tutorial;
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(Systems::Tweens, nullptr);
    ASSERT_NE(Systems::WeeklyEvent, nullptr);
    ASSERT_NE(Systems::DailyMission, nullptr);
    ASSERT_NE(Systems::LevelTable, nullptr);
    ASSERT_NE(Systems::Disable, nullptr);
    Systems::Init();
    EXPECT_NE(Systems::Tutorial, tutorial);
}
