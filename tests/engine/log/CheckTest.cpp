/*
 * Tests what a failed assertion and an unset required field report. Where GLIMMER_CHECKS is
 * defined, one test turns the failure into an exception to read its text and a death test covers
 * the path without a handler; otherwise the assertion must leave its condition alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Check.h"
#include "engine/log/Debug.h"
#include "engine/log/RequiredFields.h"
#include "tests/support/ThrowingChecks.h"

using glimmer_test::FailedCheck;
using glimmer_test::ScopedThrowingChecks;

#ifdef GLIMMER_CHECKS
TEST(CheckTest, AFalseAssertionReportsItsConditionAndPlace) {
    ScopedThrowingChecks checks;
    int cells = 0;
    EXPECT_NO_THROW(GLIMMER_ASSERT(cells == 0));
    try {
        GLIMMER_ASSERT(cells > 0);
        ADD_FAILURE() << "the assertion passed";
    } catch (const FailedCheck& failed) {
        const std::string what = failed.what();
        EXPECT_TRUE(what.starts_with("cells > 0 (")) << what;
        EXPECT_NE(what.find("CheckTest.cpp:"), std::string::npos) << what;
    }
}

TEST(CheckTest, WithoutAHandlerAFailedCheckStopsTheProgram) {
    EXPECT_DEATH(engine::CheckFailed("the grid has no cells"), "Check failed: the grid has no cells");
}
#else
// Release builds leave the condition unevaluated.
TEST(CheckTest, ReleaseBuildsLeaveAssertionsOut) {
    int evaluated = 0;
    // The increment is the probe: had the condition run, evaluated would be 1.
    GLIMMER_ASSERT(++evaluated > 5);
    EXPECT_EQ(evaluated, 0);
}
#endif

TEST(CheckTest, UnsetRequiredFieldsAreLoggedByName) {
    engine::LogCapture log;
    const int* m_Camera = nullptr;
    int board = 1;
    const int* m_Board = &board;
    // The message carries the variable's own name, so renaming m_Camera here also changes the line
    // counted below.
    EXPECT_FALSE(engine::CheckRequiredFields("BoardController", {GLIMMER_REQUIRED(m_Camera), GLIMMER_REQUIRED(m_Board)}));
    EXPECT_EQ(log.Count("BoardController: m_Camera is not set"), 1u);
    EXPECT_EQ(log.Count("m_Board"), 0u);
    EXPECT_TRUE(engine::CheckRequiredFields("BoardController", {GLIMMER_REQUIRED(m_Board)}));
    // The second call passes and adds nothing, so the total stays at one line.
    EXPECT_EQ(log.Lines().size(), 1u);
}
