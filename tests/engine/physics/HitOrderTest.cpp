// Several colliders on one cast: nearest first, cut to the caller's buffer, ties by place.
#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_test;

namespace {

// Six colliders of every kind along the x axis, created out of distance order.
std::vector<Collider2D*> SixInARow() {
    // The test below picks colliders by their index here, which is also their creation order:
    // index 4 stands at x = 1, then 1, 3, 5, 0 and 2 follow at x = 3, 5, 7, 9 and 11. Reordering
    // the list means rewriting the expected indices.
    return {
        AddBox("at 9", {{9, 0}}, {1, 1}),
        AddCircle("at 3", {{3, 0}}, 0.5f),
        AddTriangle("at 11", {{11, 0}, 0, {-1, 1}}),
        AddBox("at 5", {{5, 0}, 45}, {1, 1}),
        AddBox("at 1", {{1, 0}}, {0.5f, 4}),
        AddTriangle("at 7", {{7, 0}}),
    };
}

} // namespace

TEST_F(PhysicsTest, SixCollidersGiveTheFourNearestInOrder) {
    auto six = SixInARow();
    // Room for four of the six, so the colliders at 9 and 11 must be dropped although the cast
    // reaches x = 18.
    RaycastHit2D hits[4];
    int n = Physics2D::CircleCast({-2, 0.1f}, 0.2f, {1, 0}, 20, Physics2D::AllLayers, hits, 4);
    ASSERT_EQ(n, 4);
    const Collider2D* expected[] = {six[4], six[1], six[3], six[5]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hits[i].collider, expected[i]) << i;
        if (i > 0) {
            EXPECT_LT(hits[i - 1].distance, hits[i].distance) << i;
        }
    }
}

TEST_F(PhysicsTest, BufferSizeOnlyCutsTheTail) {
    SixInARow();
    // Ten slots are more than the six colliders, so this list is uncut and serves as the
    // reference.
    auto all = Cast({-2, 0.1f}, 0.2f, {1, 0}, 20, Physics2D::AllLayers, 10);
    ASSERT_EQ(all.size(), 6u);
    for (int capacity = 1; capacity <= 6; ++capacity) {
        auto some = Cast({-2, 0.1f}, 0.2f, {1, 0}, 20, Physics2D::AllLayers, capacity);
        ASSERT_EQ(some.size(), static_cast<size_t>(capacity));
        for (int i = 0; i < capacity; ++i) {
            EXPECT_EQ(some[static_cast<size_t>(i)].collider, all[static_cast<size_t>(i)].collider);
            // Compared bit for bit, because the capacity must not change a distance even by
            // rounding.
            EXPECT_TRUE(SameBits(some[static_cast<size_t>(i)].distance, all[static_cast<size_t>(i)].distance));
        }
    }
    // A short cast keeps only what it reaches.
    EXPECT_EQ(Cast({-2, 0.1f}, 0.2f, {1, 0}, 5, Physics2D::AllLayers, 10).size(), 2u);
}

TEST_F(PhysicsTest, FacingHitsAtDifferentDistancesAreBothReported) {
    AddBox("near", {{0, 2}}, {4, 0.5f});
    AddBox("far", {{0.5f, 3}}, {4, 0.5f});
    // The far box spans x from -1.5 to 2.5, so the cast along x = 0 meets it too. The lower faces
    // lie at y = 1.75 and 2.75; less the radius 0.25 that gives 1.5 and 2.5.
    auto hits = Cast({0, 0}, 0.25f, {0, 1}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "near");
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-6f);
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-6f);
}

TEST_F(PhysicsTest, EqualDistancesAreOrderedByPlaceNotByCreation) {
    // The same two bricks created in either order give the same hit order.
    for (bool leftFirst : {true, false}) {
        // Without this the second pass would also cast at the bricks of the first.
        Runtime::Reset();
        if (leftFirst) AddBox("left", {{-0.5f, 0}}, {1, 1});
        AddBox("right", {{0.5f, 0}}, {1, 1});
        if (!leftFirst) AddBox("left", {{-0.5f, 0}}, {1, 1});
        // The bricks meet at x = 0, straight below the cast, with their top faces at 0.5, so both
        // are reached after 2 - 0.5 - 0.25 = 1.25.
        auto hits = Cast({0, 2}, 0.25f, {0, -1}, 5);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].collider->gameObject()->name(), "left");
        EXPECT_EQ(hits[1].collider->gameObject()->name(), "right");
    }
}
