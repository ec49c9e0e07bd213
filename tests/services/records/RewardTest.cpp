/*
 * Exercises the weighted draw of a reward table: the total of its ratios, the entry a given draw
 * falls on, and the drawn reward that stays until the next draw. Table builds the fixtures with
 * amounts 10, 20, 30 and so on, so the amount alone tells which entry was drawn. The last tests
 * cover an empty table and the JSON form.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "services/JsonDotNetModule.h"
#include "services/RecordJson.h"
#include "services/records/TreasureRewardData.h"

using namespace Nalvo2;

namespace {

TreasureRewardData Table(std::initializer_list<float> ratios) {
    TreasureRewardData table;
    std::int32_t amount = 10;
    for (float ratio : ratios) {
        RewardWithRatio reward;
        reward.Type = RewardType::Ruby;
        reward.Amount = amount;
        reward.Ratio = ratio;
        table.Rewards.push_back(reward);
        amount += 10;
    }
    return table;
}

} // namespace

TEST(RewardTest, TotalRate) {
    EXPECT_EQ(Table({}).TotalRate(), 100.0f);
    EXPECT_EQ(Table({50, 30, 20}).TotalRate(), 100.0f);
    EXPECT_EQ(Table({1, 2}).TotalRate(), 3.0f);
}

TEST(RewardTest, WeightedWalkTable) {
    const TreasureRewardData table = Table({50, 30, 20});
    // Weights 50, 30 and 20 have running sums 50, 80 and 100. A draw equal to a sum belongs to the
    // next entry, so 50 gives index 1; 100 has no next entry and stays on index 2.
    const std::pair<float, std::size_t> cases[] = {{0, 0}, {49.99f, 0}, {50, 1}, {79.9f, 1}, {80, 2}, {99.9f, 2}, {100, 2}};
    for (const auto& [draw, index] : cases) EXPECT_EQ(table.PickIndex(draw), index) << draw;
    // The full draw picks the last entry whatever its weight, even a zero one.
    EXPECT_EQ(Table({50, 50, 0}).PickIndex(100), 2u);
    // Weights that do not add up to 100.
    EXPECT_EQ(Table({1, 2}).PickIndex(1.5f), 1u);
}

TEST(RewardTest, CurrentRewardIsDrawnOnceAndKept) {
    TreasureRewardData table = Table({10});
    EXPECT_FALSE(table.m_CurrentReward);
    const auto first = table.GetCurrentReward();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Amount, 10);
    // The entry changes without a new draw, so the next get must still equal first; 99 is looked
    // for only after RandomReward.
    table.Rewards[0].Amount = 99;
    EXPECT_EQ(table.GetCurrentReward(), first);
    table.RandomReward();
    EXPECT_EQ(table.GetCurrentReward()->Amount, 99);
}

TEST(RewardTest, DrawsLandOnEntriesWithWeight) {
    TreasureRewardData table = Table({0, 10, 0, 5});
    for (int i = 0; i < 200; ++i) {
        table.RandomReward();
        const std::int32_t amount = table.m_CurrentReward->Amount;
        // Entry 2 weighs nothing; entry 4 (the last) also takes a draw of exactly the total.
        EXPECT_TRUE(amount == 20 || amount == 40) << amount;
    }
}

TEST(RewardTest, EmptyTableHasNoPick) {
    TreasureRewardData table;
    engine::LogCapture log;
    EXPECT_FALSE(table.GetCurrentReward());
    EXPECT_TRUE(log.Contains("no rewards to draw from"));
}

TEST(RewardTest, JsonKeepsTheTableAndChecksAmounts) {
    Root::JsonDotNetModule json;
    TreasureRewardData table = Table({50, 30.5f});
    table.RandomReward();
    const auto read = json.FromJson<TreasureRewardData>(json.ToJson(table));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Rewards, table.Rewards);
    // The table was drawn before it was written, yet the copy has no current reward: the draw is
    // not stored.
    EXPECT_FALSE(read->m_CurrentReward);

    engine::LogCapture log;
    const auto bad = json.FromJson<RewardWithRatio>(R"({"Type":2,"Amount":-5,"Ratio":-1})");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Type, RewardType::Undo);
    EXPECT_EQ(bad->Amount, 0);
    EXPECT_EQ(bad->Ratio, 0.0f);
}
