// What takes part in a cast: enabled colliders of active objects on the mask's layers, with
// shapes as their transforms and fields stand at the moment of the call.
#include <functional>

#include "engine/object/Instantiate.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_test;

namespace {

// Two different layers; both must lie within 0 to 31 to have a bit in a mask.
constexpr int BRICKS = 8;
constexpr int WALLS = 9;

// Counts the colliders met by a circle of radius 0.25 falling from y = 5 to y = -5, so it sees
// whatever comes within 0.25 of the vertical line at x.
size_t HitsDown(float x = 0, int mask = Physics2D::AllLayers) { return Cast({x, 5}, 0.25f, {0, -1}, 10, mask).size(); }

} // namespace

// Each case starts with a box that is hit, applies one change or a different mask, and expects the
// same cast to find nothing.
TEST_F(PhysicsTest, InactiveDisabledAndMaskedCollidersAreNeverHit) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider2D*)> setUp;
        // Applies only to the second cast; the first one uses all layers.
        int mask;
    };
    const Case cases[] = {
        {"inactive object", [](BoxCollider2D* b) { b->gameObject()->SetActive(false); }, Physics2D::AllLayers},
        {"inactive parent",
         [](BoxCollider2D* b) {
             // The box's own active flag stays on. Only the parent is switched off, which has to
             // be enough to take the box out.
             GameObject* parent = GameObject::Create("parent");
             b->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         },
         Physics2D::AllLayers},
        {"disabled collider", [](BoxCollider2D* b) { b->SetEnabled(false); }, Physics2D::AllLayers},
        {"layer not in mask", [](BoxCollider2D*) {}, LayerMask::Bit(WALLS)},
        {"empty mask", [](BoxCollider2D*) {}, 0},
        {"layer beyond 31", [](BoxCollider2D* b) { b->gameObject()->SetLayer(40); }, Physics2D::AllLayers},
        {"negative layer", [](BoxCollider2D* b) { b->gameObject()->SetLayer(-1); }, Physics2D::AllLayers},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        BoxCollider2D* box = AddBox("brick", {}, {1, 1}, BRICKS);
        // Without this first hit, finding nothing afterwards would prove little, as the cast might
        // have missed the box anyway.
        ASSERT_EQ(HitsDown(), 1u) << c.name;
        c.setUp(box);
        EXPECT_EQ(HitsDown(0, c.mask), 0u) << c.name;
    }
}

// Each brick or wall is cast at separately, so a wrong count points to the mask rather than to the
// position.
TEST_F(PhysicsTest, MaskSelectsLayers) {
    AddBox("brick", {{-2, 0}}, {1, 1}, BRICKS);
    AddBox("wall", {{2, 0}}, {1, 1}, WALLS);
    const int both = LayerMask::Bit(BRICKS) | LayerMask::Bit(WALLS);
    EXPECT_EQ(HitsDown(-2, LayerMask::Bit(BRICKS)), 1u);
    EXPECT_EQ(HitsDown(2, LayerMask::Bit(BRICKS)), 0u);
    EXPECT_EQ(HitsDown(2, both), 1u);
    EXPECT_EQ(HitsDown(2, Physics2D::DefaultRaycastLayers), 1u);
}

// Each case has a pair of opposite changes, and casts before, between and after them show that
// neither the presence nor the absence of the collider lingers.
TEST_F(PhysicsTest, AColliderSwitchedOffBetweenTwoCastsVanishesAndComesBack) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider2D*)> off, on;
    };
    const Case cases[] = {
        {"enabled flag", [](BoxCollider2D* b) { b->SetEnabled(false); }, [](BoxCollider2D* b) { b->SetEnabled(true); }},
        {"object active flag", [](BoxCollider2D* b) { b->gameObject()->SetActive(false); },
         [](BoxCollider2D* b) { b->gameObject()->SetActive(true); }},
        {"layer", [](BoxCollider2D* b) { b->gameObject()->SetLayer(WALLS); },
         [](BoxCollider2D* b) { b->gameObject()->SetLayer(BRICKS); }},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        BoxCollider2D* box = AddBox("brick", {}, {1, 1}, BRICKS);
        // A neighbour that nothing changes. It spans x from 2.5 to 3.5, out of reach of the cast
        // at 0, and must still be hit while the first box is gone.
        AddBox("other", {{3, 0}}, {1, 1}, BRICKS);
        // The mask has to be the bricks' layer alone, because the layer case moves the box to the
        // walls' layer, where a mask of all layers would still find it.
        const int mask = LayerMask::Bit(BRICKS);
        EXPECT_EQ(HitsDown(0, mask), 1u) << c.name;
        c.off(box);
        EXPECT_EQ(HitsDown(0, mask), 0u) << c.name;
        EXPECT_EQ(HitsDown(3, mask), 1u) << c.name;
        c.on(box);
        EXPECT_EQ(HitsDown(0, mask), 1u) << c.name;
    }
}

// Destroy takes effect when the frame steps, DestroyImmediate at once, and a reset empties the
// world.
TEST_F(PhysicsTest, DestroyedCollidersLeaveAtTheEndOfTheFrame) {
    auto& world = engine::physics::PhysicsWorld::Current();
    BoxCollider2D* a = AddBox("a", {}, {1, 1});
    BoxCollider2D* b = AddBox("b", {{3, 0}}, {1, 1});
    AddBox("kept", {{6, 0}}, {1, 1});
    Destroy(a->gameObject());
    // Names the component as the thing to destroy, where the line above destroys a whole object;
    // both ways must remove the collider.
    Destroy(static_cast<Component*>(b));
    EXPECT_EQ(HitsDown(0), 1u); // deferred: still there this frame
    EXPECT_EQ(world.BodyCount(), 3);
    // Advancing one frame carries out the two pending removals. The casts before this line still
    // see the colliders, and those after it must not.
    Runtime::Step(0.016);
    EXPECT_EQ(HitsDown(0), 0u);
    EXPECT_EQ(HitsDown(3), 0u);
    EXPECT_EQ(HitsDown(6), 1u);
    EXPECT_EQ(world.BodyCount(), 1);
    DestroyImmediate(AddBox("c", {}, {1, 1})->gameObject());
    EXPECT_EQ(HitsDown(0), 0u);
    Runtime::Reset();
    // This reads the reference taken at the start of the test, so a reset must empty that same
    // world rather than put a new one in its place.
    EXPECT_EQ(world.BodyCount(), 0);
}

// Changes one box step by step and casts straight down after each step, so a shape left over from
// an earlier step gives a wrong distance.
TEST_F(PhysicsTest, ShapesFollowTransformsAndFieldsAtTheMomentOfTheCall) {
    BoxCollider2D* box = AddBox("box", {}, {1, 1});
    GameObject* parent = GameObject::Create("parent");
    // The changes build on each other, so the cases must run in this order and a new one in the
    // middle alters what follows.
    struct Case {
        const char* name;
        std::function<void()> change;
        float expectedDistance; // straight down from (0, 5), radius 0.25; < 0: no hit
    };
    // The distance is 5 less the box's top less the radius. As built, 5 - 0.5 - 0.25 = 4.25.
    // Halving the vertical scale also halves the offset of 2, so the top is 1 + 1 + 0.25 = 2.25
    // and the distance 2.5. Moved to x = 4, the unit box begins at 3.5 and is missed until it is
    // made 10 wide.
    const Case cases[] = {
        {"as built", [] {}, 4.25f},
        {"moved", [&] { box->transform()->SetPosition({0, 1, 0}); }, 3.25f},
        {"moved away", [&] { box->transform()->SetPosition({4, 1, 0}); }, -1},
        {"resized", [&] { box->SetSize({10, 1}); }, 3.25f},
        {"offset", [&] { box->SetOffset({0, 2}); }, 1.25f},
        {"scaled", [&] { box->transform()->SetLocalScale({1, 0.5f, 1}); }, 2.5f},
        {"turned", [&] {
             // Takes back the offset and scale of the earlier steps first. The 1 by 10 box turned
             // by 90 degrees then lies flat and reaches from x = -1 to 9, with its top at 1.5.
             box->SetOffset({0, 0});
             box->transform()->SetLocalScale({1, 1, 1});
             box->SetSize({1, 10});
             box->transform()->SetLocalEulerZ(90);
         },
         3.25f},
        {"put under a moved parent", [&] {
             parent->transform()->SetPosition({0, -2, 0});
             // Passing false keeps the local position, so the box drops with the parent from y = 1
             // to y = -1.
             box->transform()->SetParent(parent->transform(), false);
         },
         5.25f},
        {"parent moved", [&] { parent->transform()->SetPosition({0, 0, 0}); }, 3.25f},
        {"parent turned", [&] { parent->transform()->SetLocalEulerZ(90); }, -1},
    };
    for (const Case& c : cases) {
        c.change();
        auto hits = Cast({0, 5}, 0.25f, {0, -1}, 10);
        // A negative distance marks a case in which the cast must miss.
        if (c.expectedDistance < 0) {
            EXPECT_TRUE(hits.empty()) << c.name;
        } else {
            ASSERT_EQ(hits.size(), 1u) << c.name;
            EXPECT_NEAR(hits[0].distance, c.expectedDistance, 1e-5f) << c.name;
        }
    }
}

// Colliders added between the start and the end of a build take no part in casts until the build
// ends.
TEST_F(PhysicsTest, CollidersBuiltDuringASceneBuildJoinWhenItEnds) {
    World::Current().BeginBuild();
    AddBox("box", {}, {1, 1});
    EXPECT_EQ(HitsDown(), 0u);
    World::Current().EndBuild();
    EXPECT_EQ(HitsDown(), 1u);
}

TEST_F(PhysicsTest, SmallMovesWithinTheSameCellsAreSeen) {
    // A board of bricks, so that the grid's cells are brick-sized; one brick then creeps right.
    for (int col = 0; col < 6; ++col) AddBox("brick", {{2.0f * static_cast<float>(col), 0}}, {1, 1});
    // All six bricks share this name, and any of them serves: the cast spans x from 0.55 to 1.05,
    // while the brick at 0 ends at 0.5 and the next begins at 1.5.
    Transform* moving = World::Current().Find("brick")->transform();
    struct Case {
        float x;
        size_t hits; // cast down at x = 0.8 with radius 0.25 reaches 0.55
    };
    // The brick's right side is at x + 0.5, so 0.1 and 0.06 bring it past 0.55, while 0 and 0.02
    // do not. Going back and forth shows that small moves both add and remove the hit.
    for (Case c : {Case{0, 0}, Case{0.1f, 1}, Case{0.02f, 0}, Case{0.06f, 1}, Case{0, 0}}) {
        moving->SetPosition({c.x, 0, 0});
        EXPECT_EQ(Cast({0.8f, 5}, 0.25f, {0, -1}, 10).size(), c.hits) << c.x;
    }
}

TEST_F(PhysicsTest, TemplateCopiesBringTheirOwnColliders) {
    GameObject* pool = GameObject::Create("pool");
    // Switching the pool off keeps everything parented under it out of casts.
    pool->SetActive(false);
    BoxCollider2D* brick = AddBox("brick template", {}, {1, 1}, BRICKS, pool->transform());
    brick->SetOffset({0, 0.5f});
    auto* triangle = AddTriangle("triangle template", {{5, 0}});
    // Passing true keeps the world position, so the triangle stays at x = 5, where its copy is
    // looked for later.
    triangle->transform()->SetParent(pool->transform(), true);
    EXPECT_EQ(HitsDown(0), 0u);

    // Copying to no parent puts the copy outside the inactive pool, so it takes part in casts
    // although its template does not.
    GameObject* copy = Instantiate(brick->gameObject(), nullptr);
    GameObject* second = Instantiate(triangle->gameObject(), nullptr);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(second, nullptr);
    auto hits = Cast({0, 5}, 0.25f, {0, -1}, 10, LayerMask::Bit(BRICKS));
    ASSERT_EQ(hits.size(), 1u);
    // The copy and the template stand in the same place, so only the hit's object tells which of
    // them was found.
    EXPECT_EQ(hits[0].collider->gameObject(), copy);
    // The offset of 0.5 lifts the box's top to 1, and the radius takes off another 0.25.
    EXPECT_NEAR(hits[0].distance, 5 - 1 - 0.25f, 1e-5f);
    EXPECT_EQ(HitsDown(5), 1u);
    // The copy moves on its own; the template stays out.
    copy->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(HitsDown(0), 0u);
    EXPECT_EQ(HitsDown(2), 1u);
    DestroyImmediate(copy);
    EXPECT_EQ(HitsDown(2), 0u);
}
