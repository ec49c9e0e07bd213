/*
 * Takes copies of one inactive template out of a scene pool and returns them, checking which copy
 * comes out, how many wait and in what state they arrive. Returned copies are kept only if the
 * template has a pool; otherwise they are destroyed. Spawn makes a fresh copy when none is
 * waiting, so the tests compare pointers to tell reuse from creation.
 */
#include "PoolFixture.h"
#include "core/pool/ScenePool.h"
#include "engine/object/World.h"

using namespace engine;
using Nalvo2::ScenePool;

namespace {
struct ScenePoolTest : PoolTest {
    std::vector<std::string> log;
    GameObject* prefab = nullptr;
    void SetUp() override {
        PoolTest::SetUp();
        prefab = GameObject::Create("Ball");
        // Must come before the Waker is added: an inactive object does not wake its components, so
        // Awake cannot run before log is set.
        prefab->SetActive(false);
        prefab->AddComponent<Waker>()->log = &log;
        // Place and angle differ from zero, so a copy that arrives at zero was placed by Spawn and
        // did not just keep the template's values.
        prefab->transform()->SetLocalPosition({3, 4, 0});
        prefab->transform()->SetLocalEulerZ(45);
    }
};
} // namespace

TEST_F(ScenePoolTest, PrefilledCopiesSleepUntilTakenAndArrivePlaced) {
    ScenePool::CreatePool(prefab, 2);
    EXPECT_EQ(ScenePool::CountPooled(prefab), 2);
    EXPECT_TRUE(log.empty());
    Transform* parent = GameObject::Create("Balls")->transform();
    GameObject* ball = ScenePool::Spawn(prefab, parent);
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball, prefab);
    EXPECT_TRUE(ball->activeInHierarchy());
    EXPECT_EQ(ball->transform()->parent(), parent);
    EXPECT_EQ(ball->transform()->localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(ball->transform()->localEulerZ(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Ball.Awake", "Ball.OnEnable"}));
    EXPECT_EQ(ScenePool::CountPooled(prefab), 1);
    EXPECT_EQ(ScenePool::CountSpawned(prefab), 1);
    // The size counts waiting copies only. One waits and one is out, so asking for 2 adds a single
    // copy.
    ScenePool::CreatePool(prefab, 2); // topped up, not doubled
    EXPECT_EQ(ScenePool::CountPooled(prefab), 2);
}

TEST_F(ScenePoolTest, AReturnedCopyIsTakenAgainFirstInFirstOut) {
    ScenePool::CreatePool(prefab);
    GameObject* a = ScenePool::Spawn(prefab);
    GameObject* b = ScenePool::Spawn(prefab);
    EXPECT_NE(a, b);
    // b goes back before a, so a queue hands out b first where a stack would hand out a.
    ScenePool::Recycle(b);
    ScenePool::Recycle(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(ScenePool::IsPooled(a));
    EXPECT_EQ(ScenePool::Spawn(prefab), b);
    EXPECT_EQ(ScenePool::Spawn(prefab), a);
}

TEST_F(ScenePoolTest, ReturningTwiceOrReturningOneThatWaitsChangesNothing) {
    ScenePool::CreatePool(prefab, 1);
    GameObject* beam = ScenePool::Spawn(prefab);
    ScenePool::Recycle(beam);
    ScenePool::Recycle(beam); // the board's clear can do this
    EXPECT_EQ(ScenePool::CountPooled(prefab), 1);
    GameObject* first = ScenePool::Spawn(prefab);
    // A double entry in the pool would give beam to two holders at once; with one entry, this call
    // has to make a new copy.
    GameObject* second = ScenePool::Spawn(prefab);
    EXPECT_EQ(first, beam);
    EXPECT_NE(second, beam); // never handed out twice
    ScenePool::Recycle(first);
    // Destruction may take effect only in a later step, so a copy destroyed by mistake would be
    // gone after this one.
    Runtime::Step(0.016);
    EXPECT_NE(World::Current().Find("Ball"), nullptr);
    EXPECT_TRUE(ScenePool::IsPooled(first)); // still alive and waiting
}

TEST_F(ScenePoolTest, CopiesOfATemplateWithoutAPoolAreDestroyedOnReturn) {
    GameObject* copy = ScenePool::Spawn(prefab);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    // The reference turns empty once its object is destroyed, whereas the raw pointer would be
    // left dangling.
    Ref<GameObject> ref(copy);
    ScenePool::Recycle(copy);
    Runtime::Step(0.016);
    EXPECT_FALSE(ref);
    // An object that did not come from Spawn is treated the same way.
    Ref<GameObject> plain(GameObject::Create("Plain"));
    ScenePool::Recycle(plain.Get());
    Runtime::Step(0.016);
    EXPECT_FALSE(plain);
}

TEST_F(ScenePoolTest, DestroyedWaitingCopiesAreSkipped) {
    ScenePool::CreatePool(prefab, 2);
    GameObject* a = ScenePool::Spawn(prefab);
    GameObject* b = ScenePool::Spawn(prefab);
    ScenePool::Recycle(a);
    ScenePool::Recycle(b);
    // a is next in line when it is destroyed, so Spawn has to pass over it to reach b.
    DestroyImmediate(a);
    EXPECT_EQ(ScenePool::CountPooled(prefab), 1);
    EXPECT_EQ(ScenePool::Spawn(prefab), b);
    EXPECT_NE(ScenePool::Spawn(prefab), nullptr); // a fresh copy once the pool is empty
}

TEST_F(ScenePoolTest, ASceneResetEmptiesThePools) {
    ScenePool::CreatePool(prefab, 1);
    EXPECT_TRUE(ScenePool::HasPool(prefab));
    Runtime::Reset();
    // prefab belonged to the scene before the reset, so a new object stands in for it; having the
    // same name does not bring the pool back.
    GameObject* next = GameObject::Create("Ball");
    EXPECT_FALSE(ScenePool::HasPool(next));
    EXPECT_EQ(ScenePool::CountPooled(next), 0);
}

TEST_F(ScenePoolTest, NoTemplateGivesNothing) {
    EXPECT_EQ(ScenePool::Spawn(nullptr), nullptr);
    ScenePool::Recycle(nullptr);
    EXPECT_FALSE(ScenePool::HasPool(nullptr));
}
