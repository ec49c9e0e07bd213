#include <gtest/gtest.h>

#include <string>

#include "core/groups/Groups.h"
#include "core/groups/ObstacleGroupComponent.h"

using namespace Nalvo2;

namespace {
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
    void Note(char what, int n) { log_ += std::string{name_, what} + std::to_string(n) + " "; }
    char name_;
    std::string& log_;
};
} // namespace

TEST(ObstacleGroupComponentTest, EveryCallGoesToEachGroupInOrderSkippingEmptyOnes) {
    std::string log;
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
    Groups::ObstacleNormal = normal;
    EXPECT_EQ(Groups::Get(ObstacleGroupId::ObstacleNormal), normal);
    EXPECT_EQ(Groups::Get(ObstacleGroupId::BlackHole), nullptr);
    auto list = Groups::Get({ObstacleGroupId::ObstacleHitEffect, ObstacleGroupId::ObstacleNormal});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[1], normal);
    Groups::ObstacleNormal.reset();
}
