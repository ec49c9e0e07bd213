/*
 * Runs the mapping from an obstacle type to its groups over a table of ids and checks three
 * results per row: whether the type gets a group component, which groups it is in, and the order
 * in which they are told. Each row becomes a type with just the id, laser and explosive parts
 * filled in. Many ids sit on the edges of a hundred, such as 99 and 100 or 199 and 200, where the
 * outcome changes.
 */
#include <gtest/gtest.h>

#include "core/obstacles/ObstacleGroupTable.h"

using namespace Nalvo2;
using G = ObstacleGroupId;

namespace {

// In the rows with a component, tellOrder is value reversed, except for id 500, which tells
// ObstacleChangeDirect alone. In the rows without one, value is empty but tellOrder still names
// one group.
struct Case {
    int id;
    int laser;   // laser part Type, -1 for none
    int explose; // explosive part Type, -1 for none
    bool hasComponent;
    std::vector<G> value;
    std::vector<G> tellOrder;
};

// Turns the groups into text so that a failed comparison prints names instead of raw enum values.
// An empty list gives an empty string.
std::string Names(const std::vector<G>& groups) {
    std::string out;
    for (G g : groups) out += std::string(out.empty() ? "" : ", ") + ToString(g);
    return out;
}

} // namespace

TEST(ObstacleGroupTableTest, GroupsAndTellOrderFollowTheHundredsOfTheId) {
    // From 100 to 299 the part's Type picks the first group: 0 is V, 1 is H, 2 is VH. Type 3
    // shares VH for a laser but has its own group, A, for an explosive. Without either part, as in
    // row 199, the first group is ObstacleNormal.
    const Case cases[] = {
        {-5, -1, -1, true, {G::ObstacleNormal, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleNormal}},
        {0, -1, -1, true, {G::ObstacleNormal, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleNormal}},
        // A laser or explosive part below 100 does not change the groups.
        {99, 0, 2, true, {G::ObstacleNormal, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleNormal}},
        {100, 0, -1, true, {G::ObstacleLaserV, G::LaserEffect}, {G::LaserEffect, G::ObstacleLaserV}},
        {101, 1, -1, true, {G::ObstacleLaserH, G::LaserEffect}, {G::LaserEffect, G::ObstacleLaserH}},
        {102, 2, -1, true, {G::ObstacleLaserVH, G::LaserEffect}, {G::LaserEffect, G::ObstacleLaserVH}},
        {103, 3, -1, true, {G::ObstacleLaserVH, G::LaserEffect}, {G::LaserEffect, G::ObstacleLaserVH}},
        // Both parts: the explosive group wins.
        {150, 0, 1, true, {G::ObstacleExploseH, G::LaserEffect}, {G::LaserEffect, G::ObstacleExploseH}},
        {199, -1, -1, true, {G::ObstacleNormal, G::LaserEffect}, {G::LaserEffect, G::ObstacleNormal}},
        {200,
         -1,
         0,
         true,
         {G::ObstacleExploseV, G::ObstacleHitEffect, G::ExploseEffect},
         {G::ExploseEffect, G::ObstacleHitEffect, G::ObstacleExploseV}},
        {201,
         -1,
         1,
         true,
         {G::ObstacleExploseH, G::ObstacleHitEffect, G::ExploseEffect},
         {G::ExploseEffect, G::ObstacleHitEffect, G::ObstacleExploseH}},
        {202,
         -1,
         2,
         true,
         {G::ObstacleExploseVH, G::ObstacleHitEffect, G::ExploseEffect},
         {G::ExploseEffect, G::ObstacleHitEffect, G::ObstacleExploseVH}},
        {203,
         1,
         3,
         true,
         {G::ObstacleExploseA, G::ObstacleHitEffect, G::ExploseEffect},
         {G::ExploseEffect, G::ObstacleHitEffect, G::ObstacleExploseA}},
        {300, -1, -1, true, {G::ObstacleGeneric, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleGeneric}},
        {400, -1, -1, true, {G::ObstacleGeneric, G::AddBallEffect}, {G::AddBallEffect, G::ObstacleGeneric}},
        {500, -1, -1, true, {G::ObstacleChangeDirect, G::ObstacleHitEffect}, {G::ObstacleChangeDirect}},
        {650, 0, -1, true, {G::ObstacleGeneric}, {G::ObstacleGeneric}},
        {700, -1, -1, true, {G::ObstacleNormal, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleNormal}},
        {799, -1, 3, true, {G::ObstacleNormal, G::ObstacleHitEffect}, {G::ObstacleHitEffect, G::ObstacleNormal}},
        {800, -1, -1, false, {}, {G::ObstacleNormal}},
        {850, 1, -1, false, {}, {G::ObstacleLaserH}},
    };
    for (const Case& c : cases) {
        ObstacleTypeData type;
        type.Id = c.id;
        // A -1 in the row means the part is absent: IsContain becomes false and Type falls back to
        // 0, so -1 is not cast to LaserType.
        type.Laser.IsContain = c.laser >= 0;
        type.Laser.Type = static_cast<LaserType>(c.laser < 0 ? 0 : c.laser);
        type.Explose.IsContain = c.explose >= 0;
        type.Explose.Type = static_cast<LaserType>(c.explose < 0 ? 0 : c.explose);
        ObstacleGroupPlan plan = GroupsOf(type);
        // The id is printed with each check because the loop carries on after a failure.
        EXPECT_EQ(plan.HasGroupComponent, c.hasComponent) << c.id;
        EXPECT_EQ(Names(plan.Value), Names(c.value)) << c.id;
        EXPECT_EQ(Names(plan.TellOrder), Names(c.tellOrder)) << c.id;
    }
}
