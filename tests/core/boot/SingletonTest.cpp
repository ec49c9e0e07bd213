/*
 * Exercises the singleton accessor: it finds a placed instance, creates a persistent one when none
 * exists, and returns null once the quitting flag is set.
 */
#include <gtest/gtest.h>

#include "core/boot/Singleton.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"

using namespace Nalvo2;

namespace {
// The type name given here becomes the part after "(singleton) " in the name of a created object.
struct Hub : Singleton<Hub> {
    static constexpr const char* FULL_TYPE_NAME = "Nalvo2.Hub";
};

struct SingletonTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        // The flag is static, so resetting the runtime does not clear it; left true by an earlier
        // test, it would make the accessor return null.
        Hub::applicationIsQuitting = false;
    }
    void TearDown() override {
        engine::Runtime::Reset();
        Hub::applicationIsQuitting = false;
    }
};
} // namespace

TEST_F(SingletonTest, CreatesANamedSurvivorWhenNoneExists) {
    Hub* hub = Hub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->name(), "(singleton) Nalvo2.Hub");
    EXPECT_TRUE(hub->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(Hub::instance(), hub);
}

TEST_F(SingletonTest, FindsAPlacedInstanceWithoutMarkingIt) {
    Hub* placed = engine::GameObject::Create("Services")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), placed);
    EXPECT_FALSE(placed->gameObject()->dontDestroyOnLoad());
}

TEST_F(SingletonTest, WithTwoPlacedReturnsTheFirstAndCreatesNone) {
    Hub* first = engine::GameObject::Create("A")->AddComponent<Hub>();
    engine::GameObject::Create("B")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), first);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<Hub>().size(), 2u);
}

TEST_F(SingletonTest, NoneAfterDestroyUntilTheQuittingFlagIsCleared) {
    Hub* hub = Hub::Instance();
    engine::Destroy(hub->gameObject());
    // Destruction takes effect during a step, so the flag is checked only after one.
    engine::Runtime::Step(0.016);
    EXPECT_TRUE(Hub::applicationIsQuitting);
    EXPECT_EQ(Hub::Instance(), nullptr);
    Hub::applicationIsQuitting = false;
    Hub* fresh = Hub::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, hub);
}
