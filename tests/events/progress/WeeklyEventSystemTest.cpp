// This week's mission counting: hooks count only missions of the loaded set and stop at the
// goal, "set" missions follow the last value, claims pay once, and milestones need the count.
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/components/PlayerStateRecords.h"
#include "events/progress/WeeklyEventSystem.h"

using namespace Nalvo2;

namespace {

// Feeds gameplay hooks to a WeeklyEventSystem and checks the mission values, claims and milestones
// that follow. The fixture fills one mission set, and Load hands it over with zero values and open
// claims, so a test decides when counting may begin. Values and claims are keyed by mission name,
// while tests look missions up by slot. The PvP state is a global component that the system
// consults during a hook, so the fixture creates it and clears it again.
MissionConfig Mission(const std::string& name, int maxValue) {
    MissionConfig m;
    m.name = name;
    m.MaxValue = maxValue;
    return m;
}

struct WeeklySystem : ::testing::Test {
    void SetUp() override {
        // Two slots listen to the same hook with goals 3 and 10, so one can stop while the other
        // goes on counting.
        set.Set(WeeklyMission::DestroyNormalBrick_1, Mission("Normal1", 3));
        set.Set(WeeklyMission::DestroyNormalBrick_2, Mission("Normal2", 10));
        set.Set(WeeklyMission::DestroyStaticBrick, Mission("Static", 5));
        set.Set(WeeklyMission::DestroyBrickPvp, Mission("Pvp", 5));
        set.Set(WeeklyMission::PassTurnClassic_1, Mission("Turns", 50));
        // The milestones need one and two claimed missions; their reward lists stay empty because
        // only the claim result is tested.
        set.Targets = {{1, {}}, {2, {}}};
        Components::PvpComponent = std::make_shared<PvpComponent>();
    }
    // The component is global, so a match left playing here would leak into the next test.
    void TearDown() override { Components::PvpComponent.reset(); }
    void Load() {
        WeeklyEventSystem::ValueMap values;
        WeeklyEventSystem::ClaimMap claims;
        // Names must differ within a set, or two missions would share one value and one claim
        // flag.
        for (const MissionConfig* m : set.ListMission()) {
            values[m->name] = 0;
            claims[m->name] = false;
        }
        system.SetupSystem(&set, values, claims, {false, false}, 0);
    }
    int Value(WeeklyMission slot) const { return system.GetValue(set.Get(slot)); }

    WeeklyMissionConfig set;
    WeeklyEventSystem system;
};

TEST_F(WeeklySystem, NothingCountsBeforeTheWeekIsLoaded) {
    system.OnDestroyNormalBrick();
    EXPECT_FALSE(system.IsActive());
    Load();
    // The brick from before Load is neither counted nor kept for later.
    EXPECT_EQ(Value(WeeklyMission::DestroyNormalBrick_1), 0);
}

TEST_F(WeeklySystem, TheListFollowsTheSlotOrderAndSkipsEmptySlots) {
    std::vector<std::string> names;
    for (const MissionConfig* m : set.ListMission()) names.push_back(m->name);
    // SetUp fills Pvp before Turns, yet Turns comes first here: the slot decides the order, not
    // the order of the Set calls.
    EXPECT_EQ(names, (std::vector<std::string>{"Normal1", "Normal2", "Static", "Turns", "Pvp"}));
    const WeeklyMissionConfig copy = set;
    // The list holds pointers, so a copied set must point at its own missions and not at those of
    // the set it came from.
    EXPECT_EQ(copy.ListMission().front(), copy.Get(WeeklyMission::DestroyNormalBrick_1)) << "a copy lists its own";
}

TEST_F(WeeklySystem, BricksCountTheirOwnMissionsAndStopAtTheGoal) {
    Load();
    // Four bricks take the first mission to its goal of 3, where it stays, and the second to 4 of
    // 10.
    for (int i = 0; i < 4; ++i) system.OnDestroyNormalBrick();
    system.OnDestroyStaticBrick();
    EXPECT_EQ(Value(WeeklyMission::DestroyNormalBrick_1), 3);
    EXPECT_EQ(Value(WeeklyMission::DestroyNormalBrick_2), 4);
    EXPECT_EQ(Value(WeeklyMission::DestroyStaticBrick), 1);
    EXPECT_EQ(Value(WeeklyMission::DestroyBrickPvp), 0) << "no PvP match is being played";
    Components::PvpComponent->isPlaying = true;
    // The same hook now feeds the PvP mission too; the switch is the component's flag, read at the
    // time of the hit.
    system.OnDestroyNormalBrick();
    EXPECT_EQ(Value(WeeklyMission::DestroyBrickPvp), 1);
    system.OnDestroyExplosionBrick(); // not in this set
    // A null mission reads as 0, so a caller may pass on a lookup that found nothing.
    EXPECT_EQ(system.GetValue(nullptr), 0);
}

TEST_F(WeeklySystem, ASetMissionFollowsTheLastValueUntilClaimed) {
    Load();
    const MissionConfig* turns = set.Get(WeeklyMission::PassTurnClassic_1);
    // Sixty turns are cut to the goal of 50.
    system.OnPassTurnClassic(60);
    EXPECT_EQ(system.GetValue(turns), 50);
    EXPECT_TRUE(system.IsCanClaim(turns));
    system.OnPassTurnClassic(1);
    EXPECT_EQ(system.GetValue(turns), 1) << "a lower value replaces a higher one";
    // The claim needs the goal again, because the drop to 1 had closed it.
    system.OnPassTurnClassic(50);
    ASSERT_TRUE(system.ClaimMission(turns));
    system.OnPassTurnClassic(1);
    EXPECT_EQ(system.GetValue(turns), 50) << "a claimed value is frozen";
}

TEST_F(WeeklySystem, AMissionAndAMilestonePayOnceAndOnlyWhenReached) {
    Load();
    const MissionConfig* normal = set.Get(WeeklyMission::DestroyNormalBrick_1);
    EXPECT_FALSE(system.ClaimMission(normal)) << "not reached";
    EXPECT_FALSE(system.ClaimTarget(0)) << "no mission claimed yet";
    for (int i = 0; i < 3; ++i) system.OnDestroyNormalBrick();
    EXPECT_TRUE(system.ClaimMission(normal));
    EXPECT_FALSE(system.ClaimMission(normal)) << "a second claim pays nothing";
    // Milestones count claimed missions: one claim opens milestone 0, while milestone 1 needs two.
    EXPECT_EQ(system.GetTargetCount(), 1);
    EXPECT_TRUE(system.IsCanClaimTarget(0));
    EXPECT_FALSE(system.IsCanClaimTarget(1));
    EXPECT_FALSE(system.IsCanClaimTarget(2)) << "past the list";
    EXPECT_TRUE(system.ClaimTarget(0));
    EXPECT_FALSE(system.ClaimTarget(0));
    EXPECT_TRUE(system.IsTargetClaimed(0));
}

} // namespace
