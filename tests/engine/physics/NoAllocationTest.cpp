// Casts allocate nothing: the ball code makes up to ten per ball and step. Counts every global
// operator new while casting over a full board, moving bricks between casts included.
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/AllocationCounter.h"

using namespace physics_test;

TEST_F(PhysicsTest, CastsDoNotAllocate) {
    std::vector<BoxCollider2D*> bricks;
    for (int row = 0; row < 13; ++row)
        for (int col = 0; col < 9; ++col)
            bricks.push_back(AddBox("brick", {{-2.6f + 0.65f * col, 1.0f + 0.65f * row}}, {0.6f, 0.6f}));
    AddCircle("item", {{0.3f, -1}}, 0.2f);
    AddTriangle("triangle", {{-1, -1}, 90, {0.6f, 0.6f}});
    RaycastHit2D hits[4];
    auto castAll = [&] {
        int total = 0;
        for (int i = 0; i < 200; ++i) {
            float angle = 0.031f * static_cast<float>(i);
            Vector2 dir{std::cos(angle), std::sin(angle)};
            total += Physics2D::CircleCast({0.01f * static_cast<float>(i % 50) - 0.25f, -0.5f}, 0.1f, dir,
                                           i % 2 ? 0.3f : 12.0f, Physics2D::AllLayers, hits, 4);
        }
        return total;
    };
    castAll(); // warm-up: the grid is laid out by the first cast

    const long before = g_allocations.load();
    int total = castAll();
    const long still = g_allocations.load() - before;
    // A brick nudged within its cells and a turning obstacle between casts: rebuilt in place.
    for (int k = 0; k < 50; ++k) {
        bricks[60]->transform()->SetLocalEulerZ(static_cast<float>(k) * 7.0f);
        bricks[61]->transform()->SetPosition({-2.6f + 0.65f * 7 + 0.001f * static_cast<float>(k % 3), 1.0f + 0.65f * 6, 0});
        total += Physics2D::CircleCast({0, -0.5f}, 0.1f, {0, 1}, 12, Physics2D::AllLayers, hits, 4);
    }
    const long moving = g_allocations.load() - before - still;
    EXPECT_GT(total, 100);
    EXPECT_EQ(still, 0);
    EXPECT_EQ(moving, 0);
}
