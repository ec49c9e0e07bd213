/*
 * Runs game objects and their components through the real runtime and compares the hooks they
 * report with the exact order expected. A test builds a small tree, attaches components that write
 * to the fixture's journal and advances frames with Runtime::Step, so when a line appears tells
 * which phase produced it. Some tests clear the journal between phases to leave just the hooks of
 * the next one. World and runtime state is static, so the fixture resets it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/object/Ref.h"
#include "engine/object/Runtime.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
struct ObjectTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
    // Components keep a raw pointer to this member. TearDown resets the runtime while the fixture
    // still exists, so a hook fired during that reset still finds a live journal.
    Journal journal;
};

struct IMarker {
    virtual ~IMarker() = default;
};
struct Plain : Component {};
struct Marked : Component, IMarker {};
} // namespace

TEST_F(ObjectTest, InstanceIdsAreUniqueAndNeverZero) {
    std::set<int> ids;
    for (int i = 0; i < 100; ++i) {
        GameObject* o = GameObject::Create("o");
        ids.insert(o->GetInstanceID());
        ids.insert(o->transform()->GetInstanceID());
        // Destroyed inside the loop, so an id handed out again after its owner died would shrink
        // the set: 100 rounds of an object and its transform must give 200 distinct ids.
        DestroyImmediate(o);
    }
    EXPECT_EQ(ids.size(), 200u);
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(ObjectTest, LifecycleOrderAcrossFrames) {
    GameObject* o = GameObject::Create("A");
    o->AddComponent<Recorder>(&journal);
    // Awake and OnEnable run inside AddComponent on an active object; Start waits for the first
    // frame and comes before that frame's Update.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    Runtime::Step(0.016);
    Runtime::Step(0.016);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                                       "A.Update", "A.LateUpdate"}));
}

TEST_F(ObjectTest, InactiveObjectWaitsForActivationToAwake) {
    GameObject* o = GameObject::Create("A");
    o->SetActive(false);
    o->AddComponent<Recorder>(&journal);
    Runtime::Step(0.016);
    EXPECT_TRUE(journal.lines.empty());
    // The first activation delivers the Awake that was held back. Going off and on again adds only
    // OnDisable and OnEnable, since Awake runs once.
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsParents) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>(&journal);
    journal.lines.clear();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"C.OnDisable"}));
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal.lines.size(), 1u); // the child stays off by its own flag
}

TEST_F(ObjectTest, ActiveInHierarchyStaysRightThroughEveryChangeOfTheTree) {
    // The flag is kept, not walked: after each step it must equal the walk up the parents.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    GameObject* other = GameObject::Create("Other");
    std::vector<GameObject*> all{a, b, c, other};
    // Recomputes the answer from activeSelf alone: one inactive object on the way from the object
    // to its root makes it inactive.
    auto walked = [](const GameObject* o) {
        for (const Transform* t = o->transform(); t; t = t->parent())
            if (!t->gameObject()->activeSelf()) return false;
        return true;
    };
    // Order matters, because a step works on the tree the one before it left. Switching A off
    // makes C inactive, moving C under Other makes it active again, and switching Other off makes
    // it inactive once more, while C's own flag stays true.
    const std::vector<std::function<void()>> steps{
        [&] { a->SetActive(false); },
        [&] { c->transform()->SetParent(other->transform()); },
        [&] { other->SetActive(false); },
        [&] { c->transform()->SetParent(b->transform()); },
        [&] { a->SetActive(true); },
        [&] { b->SetActive(false); },
        [&] { GameObject::Create("D", c->transform()); },
        [&] { b->transform()->SetParent(nullptr); },
        [&] { b->SetActive(true); },
        [&] { other->transform()->SetParent(c->transform()); },
        [&] { other->SetActive(true); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        // D exists from step 6 on, as C's first child, and joins the checked objects then. The
        // size test keeps it from being added twice.
        if (c->transform()->childCount() > 0 && all.size() == 4) all.push_back(c->transform()->GetChild(0)->gameObject());
        for (GameObject* o : all) EXPECT_EQ(o->activeInHierarchy(), walked(o)) << o->name() << " after step " << i;
    }
}

struct UpdateOnly : Component {
    explicit UpdateOnly(Journal* journal) : journal_(journal) {}
    void Update() override { journal_->Add("Update"); }
    Journal* journal_;
};

TEST_F(ObjectTest, EachFrameStageCallsOnlyTheComponentsThatImplementIt) {
    GameObject* o = GameObject::Create("A");
    o->AddComponent<UpdateOnly>(&journal);
    o->AddComponent<Plain>();
    o->AddComponent<Recorder>(&journal);
    // Start comes before the first Update of either component, so pending starts are handled ahead
    // of the update pass. AddComponent gives 2 lines, Start 1 and the three frames 3 each, 12 in
    // all.
    Runtime::Steps(3, 0.016);
    // In creation order, every frame, whatever the components without those hooks do.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "Update", "A.Update",
                                                       "A.LateUpdate", "Update", "A.Update", "A.LateUpdate", "Update",
                                                       "A.Update", "A.LateUpdate"}));
}

TEST_F(ObjectTest, AComponentReadyLaterStartsInTheFrameItIsReady) {
    GameObject* o = GameObject::Create("A");
    auto* r = o->AddComponent<Recorder>(&journal);
    // Disabled before its first frame, so Start stays owed through three frames and must not be
    // lost.
    r->SetEnabled(false);
    Runtime::Steps(3, 0.016);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    journal.lines.clear();
    r->SetEnabled(true);
    Runtime::Step(0.016);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(ObjectTest, AComponentWhoseObjectComesBackInABuildStartsTheNextFrame) {
    GameObject* o = GameObject::Create("A");
    o->AddComponent<Recorder>(&journal);
    o->SetActive(false); // awake, never started
    Runtime::Step(0.016);
    journal.lines.clear();
    World::Current().BeginBuild(); // as a copy or a scene is put together
    o->SetActive(true);
    World::Current().EndBuild();
    // Start was still owed when the build began, so this frame has to run it ahead of Update.
    Runtime::Step(0.016);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNone) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>(&journal);
    Ref<GameObject> parentRef(parent);
    Ref<Transform> childTransform(child->transform());
    Destroy(parent);
    EXPECT_TRUE(parentRef); // still there until the frame ends
    // The child goes along with its parent, so both handles turn false and the object count drops
    // from 2 to 0.
    Runtime::Step(0.016);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(journal.lines.back(), "C.OnDestroy");
    EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

TEST_F(ObjectTest, FirstComponentImplementingAnInterface) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Plain>();
    Marked* m = o->AddComponent<Marked>();
    // IMarker is a second base of Marked, so the cast yields the adjusted address that
    // GetComponent must return too.
    EXPECT_EQ(o->GetComponent<IMarker>(), static_cast<IMarker*>(m));
    // Plain was added first yet has index 1: index 0 is already taken on a new object.
    EXPECT_EQ(o->GetComponent<Plain>(), o->GetComponentAt(1));
}

TEST_F(ObjectTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Marked>();
    b->AddComponent<Marked>();
    b->SetActive(false);
    EXPECT_EQ(World::Current().FindObjectsOfType<IMarker>().size(), 1u);
    EXPECT_EQ(World::Current().FindObjectsOfType<IMarker>(true).size(), 2u);
    EXPECT_EQ(World::Current().FindObjectOfType<Marked>()->gameObject(), a);
}

TEST_F(ObjectTest, DisabledComponentGetsNoUpdates) {
    GameObject* o = GameObject::Create("A");
    auto* r = o->AddComponent<Recorder>(&journal);
    r->SetEnabled(false);
    Runtime::Step(0.016);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
}

TEST_F(ObjectTest, PauseAndQuitHooks) {
    GameObject::Create("A")->AddComponent<Recorder>(&journal);
    Runtime::SendApplicationPause(true);
    Runtime::Shutdown();
    // Quit reaches the component before shutdown disables and destroys it.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Pause", "A.Quit", "A.OnDisable", "A.OnDestroy"}));
}
