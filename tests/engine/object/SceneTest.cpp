/*
 * Registers scenes as functions that build their objects, then loads them at once or at the end of
 * the frame. The tests check which objects survive a load, when component fields become visible to
 * Awake, and what an unknown index does.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/object/Ref.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
struct SceneTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

struct Configured : Component {
    int value = 0;
    // Starts at -1, so an Awake that never ran differs from one that ran too early and saw 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};
} // namespace

TEST_F(SceneTest, LoadKeepsOnlySurvivors) {
    SceneManager::Register(0, "Boot", [] { GameObject::Create("boot object"); });
    SceneManager::Register(1, "Game", [] { GameObject::Create("game root"); });
    SceneManager::LoadSceneNow(0);
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> boot(World::Current().Find("boot object"));
    SceneManager::LoadScene(1);
    EXPECT_TRUE(boot); // deferred to the end of the frame
    Runtime::Step(0.016);
    EXPECT_FALSE(boot);
    EXPECT_NE(World::Current().Find("keeper"), nullptr);
    EXPECT_NE(World::Current().Find("game root"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
}

TEST_F(SceneTest, RecipeFieldsAreSetBeforeAwake) {
    Configured* c = nullptr;
    SceneManager::Register(1, "Game", [&c] {
        c = GameObject::Create("o")->AddComponent<Configured>();
        // Set after AddComponent returns, yet Awake must see 7: hooks are held back until the
        // recipe has finished.
        c->value = 7;
    });
    SceneManager::LoadSceneNow(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(SceneTest, DontDestroyOnLoadOnlyForRoots) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    DontDestroyOnLoad(child);
    EXPECT_FALSE(child->dontDestroyOnLoad());
}

TEST_F(SceneTest, UnknownSceneIsALogNotACrash) {
    SceneManager::LoadSceneNow(42);
    // No scene was loaded since the reset, so the failed load leaves the index at -1.
    EXPECT_EQ(SceneManager::activeSceneIndex(), -1);
}
