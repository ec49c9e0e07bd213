// The boot scene: one frame, the old hub cleared, the Firebase set-up started, one real second,
// then the game scene with the one hub it places.
#include "core/boot/ChooseSceneLoad.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Time.h"
#include "engine/object/World.h"
#include "tests/support/ServicesScene.h"

using namespace Nalvo2;

namespace {

struct Boot : glimmer_test::ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        engine::SceneManager::Register(
            0, "Boot", [] { engine::GameObject::Create("ChooseSceneLoad")->AddComponent<ChooseSceneLoad>(); });
        engine::SceneManager::Register(1, "Game", [this] { BuildScene(); });
    }
    static size_t Hubs() { return engine::World::Current().FindObjectsOfType<ServicesManager>(true).size(); }
    static size_t FirebaseChecks() { return Root::SdkStubs::Firebase().CallCount("CheckAndFixDependenciesAsync"); }
};

} // namespace

TEST_F(Boot, OneRealSecondAfterClearingTheHubTheGameSceneRunsWithOneHub) {
    engine::SceneManager::LoadSceneNow(0);
    Frames(1); // waits one frame
    EXPECT_EQ(FirebaseChecks(), 0u);
    Frames(1); // a hub made by the accessor and destroyed; the set-up started
    EXPECT_EQ(Hubs(), 0u);
    EXPECT_TRUE(ServicesManager::applicationIsQuitting);
    EXPECT_EQ(ServicesManager::Instance(), nullptr);
    EXPECT_EQ(FirebaseChecks(), 1u);
    const float cleared = engine::Time::realtimeSinceStartup();

    while (engine::SceneManager::activeSceneIndex() == 0 && engine::Time::realtimeSinceStartup() < cleared + 5) {
        EXPECT_EQ(Hubs(), 0u);
        Frames(1);
    }
    ASSERT_EQ(engine::SceneManager::activeSceneIndex(), 1);
    const float waited = engine::Time::realtimeSinceStartup() - cleared;
    EXPECT_GE(waited, 1.0f);
    EXPECT_LE(waited, 1.0f + 2 * static_cast<float>(STEP));

    Frames(1); // the game scene starts
    EXPECT_EQ(Hubs(), 1u);
    EXPECT_EQ(ServicesManager::Instance(), hub);
    EXPECT_FALSE(hub->gameObject()->dontDestroyOnLoad());
    EXPECT_TRUE(hub->IsInitAllServices());
    EXPECT_EQ(engine::World::Current().FindObjectOfType<ChooseSceneLoad>(true), nullptr);
    Frames(2);
    // The game scene reuses the boot scene's Firebase set-up.
    EXPECT_EQ(FirebaseChecks(), 1u);
    EXPECT_EQ(events->Count(GameEvent::FIREBASE_LOADED), 1u);
}

TEST_F(Boot, ReloadingTheBootSceneReplacesTheGameScenesHub) {
    engine::SceneManager::LoadSceneNow(1);
    Frames(1);
    ServicesManager* first = hub;
    ASSERT_EQ(ServicesManager::Instance(), first);
    engine::SceneManager::LoadSceneNow(0); // as a logout does
    Frames(2);
    EXPECT_EQ(Hubs(), 0u);
    for (int i = 0; i < 12 && engine::SceneManager::activeSceneIndex() == 0; ++i) Frames(1);
    Frames(1);
    ASSERT_EQ(Hubs(), 1u);
    EXPECT_NE(ServicesManager::Instance(), nullptr);
    EXPECT_TRUE(ServicesManager::Instance()->IsInitAllServices());
}

TEST_F(Boot, AHubTheAccessorMakesIsNamedForItsTypeAndSurvivesLoads) {
    ServicesManager* made = ServicesManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) Nalvo2.ServicesManager");
    EXPECT_TRUE(made->gameObject()->dontDestroyOnLoad());
}
