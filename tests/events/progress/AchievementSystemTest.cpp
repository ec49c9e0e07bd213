// Achievement steps: the condition and reward formulas, one claim one step, the completed
// state, and cloud copies that neither take progress back nor re-open a claimed step.
#include <gtest/gtest.h>

#include "events/progress/AchievementSystem.h"

using namespace Nalvo2;

namespace {

// Checks the step arithmetic on a bare config, then claims and cloud merges on an
// AchievementSystem that has no scene or store. The fixture hands the system its config data and a
// counting view through Init, so tests feed progress in by direct calls and read back steps,
// rewards and view calls. Claims and merges act on the same progress and step values, which is why
// the merge test first sets both.
TEST(AchievementSteps, ConditionsAndRewardsFollowTheListedStartsThenTheStep) {
    AchievementConfig config;
    config.ConditionStarts = {10, 50};
    config.ConditionStep = 100;
    // Past the listed starts each step adds 100 to the last one: step 2 is 50 + 100 = 150 and step
    // 3 is 250.
    const std::vector<int> conditions{10, 50, 150, 250, 350, 450};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(config.GetStepCondition(s), conditions[s]) << "step " << s;
    config.RewardStarts = {5};
    config.RewardStep = 5;
    config.RewardMax = 20;
    config.RewardType = RewardType::Lightning;
    // Rewards grow by 5 from 5; step 4 would give 25 but is held at the maximum of 20.
    const std::vector<int> rewards{5, 10, 15, 20, 20};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(config.GetReward(s), (Reward{RewardType::Lightning, rewards[s]}));
    // Unclamped, this would be 50 + 100 * 999,999,999, far beyond the range of int.
    EXPECT_EQ(config.GetStepCondition(1'000'000'000), std::numeric_limits<int>::max()) << "held, not wrapped";
}

// Counts redraws and notices apart, so a test can tell which of the two a change caused.
struct Views : IAchievementView {
    void ReloadAchievementData(Achievement) override { ++reloads; }
    void CheckNoti() override { ++notices; }
    int reloads = 0, notices = 0;
};

struct Achievements : ::testing::Test {
    void SetUp() override {
        data[Achievement::Use_undo].ConditionStarts = {2};
        data[Achievement::Use_undo].ConditionStep = 2;
        data[Achievement::Use_undo].RewardStarts = {7};
        data[Achievement::Collect_ball].ConditionStarts = {35};
        data[Achievement::Collect_ball].MaxCondition = 30;
        system.Init(&data, {}, {}, &views);
    }
    // The system is declared last and so destroyed first, while the data and view it received by
    // address still exist.
    AchievementData data;
    Views views;
    AchievementSystem system;
};

TEST_F(Achievements, OneClaimAdvancesOneStepEvenWhenProgressCoversMore) {
    // Five covers step 0 at 2 and step 1 at 4 but not step 2 at 6; both open steps still need a
    // claim of their own.
    system.UseUndo(5);
    EXPECT_EQ(views.notices, 1);
    ASSERT_EQ(system.Claim(Achievement::Use_undo), (Reward{RewardType::Ruby, 7}));
    EXPECT_EQ(system.GetStep(Achievement::Use_undo), 1);
    EXPECT_TRUE(system.Claim(Achievement::Use_undo)); // 5 >= 4
    EXPECT_FALSE(system.Claim(Achievement::Use_undo)) << "5 < 6: nothing to claim";
    EXPECT_EQ(system.GetStep(Achievement::Use_undo), 2);
}

TEST_F(Achievements, ACompletedAchievementCannotBeClaimed) {
    // Step 0 asks for 35 while the maximum is 30, so even 40 collected pays nothing.
    system.CollectBall(40);
    EXPECT_TRUE(data[Achievement::Collect_ball].IsFinished(0));
    EXPECT_FALSE(system.Claim(Achievement::Collect_ball));
}

TEST_F(Achievements, InAGameValuesCountWithoutRedrawsOrNotices) {
    system.IsInGame = true;
    system.DestroyBrickLevel(1);
    EXPECT_EQ(system.GetProgress(Achievement::Destroy_brick_level), 1);
    // The counters run from the fixture's Init, so this also shows that Init itself calls neither.
    EXPECT_EQ(views.reloads + views.notices, 0);
}

TEST_F(Achievements, ShortOrOldCloudCopiesNeitherCrashNorReopenAStep) {
    system.UseUndo(9);
    system.SetStep(Achievement::Use_undo, 3);
    const size_t undo = static_cast<size_t>(Achievement::Use_undo);
    // Full-length copies hold a zero for Use_undo, which must lose against the local 9 and 3.
    std::vector<int> progress(ACHIEVEMENT_COUNT, 0), steps(ACHIEVEMENT_COUNT, 0);
    progress[0] = 12;
    steps[0] = 2;
    system.MergeCloud(progress, steps); // older: zeros for undo
    EXPECT_EQ(system.GetProgress(Achievement::Use_undo), 9);
    EXPECT_EQ(system.GetStep(Achievement::Use_undo), 3);
    EXPECT_EQ(system.GetProgress(Achievement::Clear_level_mode_count), 12);
    EXPECT_EQ(system.GetStep(Achievement::Clear_level_mode_count), 2);
    system.MergeCloud({1, 2, 3}, {1}); // shorter than the list, and S shorter than P
    EXPECT_EQ(system.GetStep(Achievement::Clear_level_mode_count), 2);
    // Use_undo is the last slot of this shorter copy, which tests the end of the merged range; 20
    // beats the local 9.
    progress.assign(undo + 1, 0);
    progress[undo] = 20;
    system.MergeCloud(progress, std::vector<int>(undo + 1, 0));
    EXPECT_EQ(system.GetProgress(Achievement::Use_undo), 20);
}

} // namespace
