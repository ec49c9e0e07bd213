/*
 * Checks how calls are fanned out to several obstacle groups and how the group registry answers. A
 * recording group writes what it hears into a string owned by the test, so one text comparison
 * covers the calls, their arguments and their order. The registry tests put such a recorder into a
 * static member for the length of a scope, then look groups up by id, by list and by class. The
 * last test asks the area explosive's neighbour rule directly, without a board.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/groups/AddBallEffectGroup.h"
#include "core/groups/ExploseEffectGroup.h"
#include "core/groups/Groups.h"
#include "core/groups/HitEffectGroup.h"
#include "core/groups/LaserEffectGroup.h"
#include "core/groups/ObsGroupBlackHole.h"
#include "core/groups/ObsGroupChangeDirect.h"
#include "core/groups/ObsGroupExploseA.h"
#include "core/groups/ObsGroupExploseH.h"
#include "core/groups/ObsGroupExploseV.h"
#include "core/groups/ObsGroupExploseVH.h"
#include "core/groups/ObsGroupLaserHorizontal.h"
#include "core/groups/ObsGroupLaserVH.h"
#include "core/groups/ObsGroupLaserVertical.h"
#include "core/groups/ObsGroupNormal.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "tests/support/ScopedGroup.h"

using namespace Nalvo2;

namespace {
// Turns calls into short tokens: group 'a' hearing OnObstacleHit(10, 2) appends "aH12 ". Ball and
// id are added up, so the one number shows that both arrived. The log is held by reference and
// must outlive the journals that write to it.
class Journal : public IObstacleGroup {
public:
    Journal(char name, std::string& log) : name_(name), log_(log) {}
    void OnNewObstacle(int id) override { Note('N', id); }
    void OnObstacleHit(int ball, int id) override { Note('H', id + ball); }
    void OnLaserHit(int ball, int id) override { Note('L', id + ball); }
    void OnExploseHit(int ball, int id) override { Note('E', id + ball); }
    void OnLightningHit(int id) override { Note('Z', id); }
    void DisableObstacle(int id) override { Note('D', id); }

private:
    // The braces matter: they build a string of the two characters, "aN", while parentheses would
    // select the constructor taking a count and a fill character.
    void Note(char what, int n) { log_ += std::string{name_, what} + std::to_string(n) + " "; }
    char name_;
    std::string& log_;
};
} // namespace

TEST(ObstacleGroupComponentTest, EveryCallGoesToEachGroupInOrderSkippingEmptyOnes) {
    std::string log;
    // The null stands between two live groups, so stopping at it instead of stepping over it would
    // lose b's half of the log.
    ObstacleGroupComponent groups({std::make_shared<Journal>('a', log), nullptr, std::make_shared<Journal>('b', log)});
    groups.OnNewObstacle(1);
    groups.OnObstacleHit(10, 2);
    groups.OnLaserHit(20, 3);
    groups.OnExploseHit(0, 4);
    groups.OnLightningHit(5);
    groups.DisableObstacle(6);
    EXPECT_EQ(log, "aN1 bN1 aH12 bH12 aL23 bL23 aE4 bE4 aZ5 bZ5 aD6 bD6 ");
}

TEST(GroupsTest, EachIdNamesItsMember) {
    std::string log;
    auto normal = std::make_shared<Journal>('n', log);
    {
        glimmer_test::ScopedGroup standIn(Groups::ObstacleNormal, normal);
        glimmer_test::ScopedGroup none(Groups::BlackHole, nullptr);
        EXPECT_EQ(Groups::Get(ObstacleGroupId::ObstacleNormal), normal);
        EXPECT_EQ(Groups::Get(ObstacleGroupId::BlackHole), nullptr);
        // The result follows the order of the ids asked for. The hit effect was not replaced, so
        // it is compared with the registry's own member.
        auto list = Groups::Get({ObstacleGroupId::ObstacleHitEffect, ObstacleGroupId::ObstacleNormal});
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0], Groups::ObstacleHitEffect);
        EXPECT_EQ(list[1], normal);
    }
    EXPECT_NE(Groups::Get(ObstacleGroupId::ObstacleNormal), normal); // the registry's own is back
}

TEST(GroupsTest, TheRegistryHoldsOneGroupOfEachClass) {
    using G = ObstacleGroupId;
    // type_index is used because a type_info cannot be copied into a container.
    const std::vector<std::pair<G, std::type_index>> want = {
        {G::ObstacleGeneric, typeid(ObsGroupGeneric)},      {G::ObstacleNormal, typeid(ObsGroupNormal)},
        {G::ObstacleLaserV, typeid(ObsGroupLaserVertical)}, {G::ObstacleLaserH, typeid(ObsGroupLaserHorizontal)},
        {G::ObstacleLaserVH, typeid(ObsGroupLaserVH)},      {G::ObstacleExploseV, typeid(ObsGroupExploseV)},
        {G::ObstacleExploseVH, typeid(ObsGroupExploseVH)},  {G::ObstacleExploseH, typeid(ObsGroupExploseH)},
        {G::ObstacleExploseA, typeid(ObsGroupExploseA)},    {G::ObstacleHitEffect, typeid(HitEffectGroup)},
        {G::LaserEffect, typeid(LaserEffectGroup)},         {G::ExploseEffect, typeid(ExploseEffectGroup)},
        {G::AddBallEffect, typeid(AddBallEffectGroup)},     {G::ObstacleChangeDirect, typeid(ObsGroupChangeDirect)},
        {G::BlackHole, typeid(ObsGroupBlackHole)},
    };
    for (const auto& [id, type] : want) {
        const IObstacleGroup* group = Groups::Get(id).get();
        // This has to stop the test before the next line, since typeid on a dereferenced null
        // pointer throws std::bad_typeid. With a live object it yields the dynamic class, not the
        // interface.
        ASSERT_NE(group, nullptr) << ToString(id);
        EXPECT_EQ(std::type_index(typeid(*group)), type) << ToString(id);
    }
    EXPECT_NE(Groups::As<HitEffectGroup>(Groups::ObstacleHitEffect), nullptr);
    // Asking for the wrong class gives null, so a caller of As has to check the result.
    EXPECT_EQ(Groups::As<HitEffectGroup>(Groups::LaserEffect), nullptr);
}

TEST(GroupsTest, TheAreaExplosiveKnowsItsNeighbours) {
    // A cell counts as its own neighbour. Diagonals count too, as (4, 2) differs from (3, 3) by
    // one both ways, while a distance of two on either axis is out.
    EXPECT_TRUE(ObsGroupExploseA::IsNeighbor(3, 3, 3, 3));
    EXPECT_TRUE(ObsGroupExploseA::IsNeighbor(3, 3, 4, 2));
    EXPECT_FALSE(ObsGroupExploseA::IsNeighbor(3, 3, 5, 3));
    EXPECT_FALSE(ObsGroupExploseA::IsNeighbor(3, 3, 3, 1));
}
