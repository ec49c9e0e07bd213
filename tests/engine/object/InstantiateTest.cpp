/*
 * Copies object trees with Instantiate and checks what the copy takes over, what it shares with
 * the original and when it wakes. Linker is the probe: Clone duplicates its fields,
 * RemapReferences then redirects handles that point into the copied tree, and Awake reports the
 * target it sees, which shows that remapping came first. Other tests cover copies without a
 * parent, under their own descendant, of a single component and of null.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Runtime.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
struct InstantiateTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
    Journal journal;
};

// Holds references into and out of its tree, and says what it sees when it wakes.
struct Linker : Component {
    Ref<GameObject> target;
    Ref<Transform> other;
    int value = 0;
    // May stay null, in which case Awake reports nothing.
    Journal* journal = nullptr;

    // Copies every field as it is, so the new component's handles still point into the original
    // tree until RemapReferences runs, and both components write to the same journal.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Linker>(*this); }
    void RemapReferences(const CloneMap& map) override {
        map.Remap(target);
        map.Remap(other);
    }
    void Awake() override {
        if (journal) journal->Add(gameObject()->name() + ".Awake sees " + (target ? target->name() : "none"));
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST_F(InstantiateTest, CopiesTheTreeWithNamesLayersFlagsAndPoses) {
    GameObject* root = GameObject::Create("Brick");
    root->SetLayer(8);
    root->transform()->SetLocalScale({0.4f, 0.4f, 1});
    GameObject* a = GameObject::Create("HP", root->transform());
    a->transform()->SetLocalPosition({1, 2, 3});
    a->transform()->SetLocalEulerZ(90);
    a->SetLayer(5);
    GameObject* b = GameObject::Create("Shadow", root->transform());
    b->SetActive(false);
    GameObject::Create("Deep", b->transform());

    Transform* holder = GameObject::Create("Holder")->transform();
    GameObject* copy = Instantiate(root, holder);

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, root);
    EXPECT_NE(copy->GetInstanceID(), root->GetInstanceID());
    EXPECT_EQ(copy->transform()->parent(), holder);
    EXPECT_EQ(copy->name(), "Brick");
    EXPECT_EQ(copy->layer(), 8);
    ExpectNear(copy->transform()->localScale(), {0.4f, 0.4f, 1});
    // An assertion that stops the test, because the lines below dereference both children.
    ASSERT_EQ(copy->transform()->childCount(), 2);
    Transform* hp = copy->transform()->GetChild(0);
    Transform* shadow = copy->transform()->GetChild(1);
    EXPECT_EQ(hp->gameObject()->name(), "HP");
    EXPECT_EQ(hp->gameObject()->layer(), 5);
    ExpectNear(hp->localPosition(), {1, 2, 3});
    EXPECT_NEAR(hp->localEulerZ(), 90, 1e-4f);
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    ASSERT_EQ(shadow->childCount(), 1);
    EXPECT_EQ(shadow->GetChild(0)->gameObject()->name(), "Deep");
    EXPECT_EQ(root->transform()->childCount(), 2); // the original is untouched
}

TEST_F(InstantiateTest, ReferencesInsideTheTreePointAtTheCopiesOutsideOnesStay) {
    GameObject* outside = GameObject::Create("Camera");
    GameObject* root = GameObject::Create("Laser");
    GameObject* beam = GameObject::Create("Beam", root->transform());
    auto* link = root->AddComponent<Linker>();
    link->target = beam;
    link->other = outside->transform();
    link->value = 7;
    link->SetEnabled(false);

    GameObject* copy = Instantiate(root);
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, link);
    EXPECT_EQ(copied->value, 7);
    EXPECT_FALSE(copied->enabled());
    EXPECT_EQ(copied->target.Get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copied->other.Get(), outside->transform());
    EXPECT_EQ(link->target.Get(), beam); // the original keeps its own
}

TEST_F(InstantiateTest, ActiveCopiesWakeAfterRemappingInactiveOnesWait) {
    GameObject* root = GameObject::Create("Fx");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* link = root->AddComponent<Linker>();
    link->target = child;
    // Set after AddComponent, whose Awake therefore ran without a journal. Only copies, which are
    // cloned with the pointer in place, report their Awake.
    link->journal = &journal;
    journal.lines.clear();

    Instantiate(root);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Fx.Awake sees Child"}));
    // Original and copied child share the name Child, so the journal line can't tell them apart;
    // comparing pointers does. The original is at index 0 and its copy at index 1.
    EXPECT_NE(World::Current().FindObjectsOfType<Linker>()[1]->target.Get(), child);

    journal.lines.clear();
    root->SetActive(false);
    // The copy takes over the inactive flag, so its Awake waits for the activation below and must
    // still see the remapped target.
    GameObject* sleeping = Instantiate(root);
    EXPECT_TRUE(journal.lines.empty());
    sleeping->SetActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Fx.Awake sees Child"}));
}

TEST_F(InstantiateTest, ComponentsWithoutACopyAreLeftOutWithAWarning) {
    GameObject* root = GameObject::Create("R");
    root->AddComponent<Recorder>(&journal);
    root->AddComponent<Linker>();
    LogCapture log;
    GameObject* copy = Instantiate(root);
    // Recorder has no Clone override, so it is skipped, but the copy goes on: the Linker added
    // after it still arrives.
    EXPECT_EQ(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy->GetComponent<Linker>(), nullptr);
    EXPECT_TRUE(log.Contains("can't be copied"));
}

TEST_F(InstantiateTest, CopyUnderItsOwnDescendantIsMadeOnce) {
    GameObject* root = GameObject::Create("R");
    GameObject* child = GameObject::Create("C", root->transform());
    // The copy lands inside the tree being copied. If the walk picked it up as one more child it
    // would copy itself again, so the total must be the 2 originals plus 2 copies.
    GameObject* copy = Instantiate(root, child->transform());
    EXPECT_EQ(copy->transform()->parent(), child->transform());
    EXPECT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->childCount(), 0);
    EXPECT_EQ(World::Current().ObjectCount(), 4u);
}

TEST_F(InstantiateTest, WithoutAParentTheCopySitsWhereTheOriginalIs) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition({5, 1, 0});
    parent->transform()->SetLocalEulerZ(90);
    GameObject* original = GameObject::Create("O", parent->transform());
    original->transform()->SetLocalPosition({1, 0, 0});
    GameObject* copy = Instantiate(original);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // The parent's 90 degree turn carries the local (1, 0, 0) to (0, 1, 0), so the original sits
    // at (5, 2, 0). The parentless copy must hold that as its own pose.
    ExpectNear(copy->transform()->position(), original->transform()->position());
    EXPECT_NEAR(copy->transform()->eulerZ(), 90, 1e-4f);
}

TEST_F(InstantiateTest, CopyOfAComponentReturnsItsCounterpart) {
    GameObject* root = GameObject::Create("R");
    root->AddComponent<Linker>()->value = 1;
    Linker* second = root->AddComponent<Linker>();
    second->value = 2;
    Linker* copy = Instantiate(second);
    ASSERT_NE(copy, nullptr);
    // Matching by type alone would give the copy of the first Linker, whose value is 1.
    EXPECT_EQ(copy->value, 2);
    EXPECT_NE(copy->gameObject(), root);
}

TEST_F(InstantiateTest, NullGivesNullAndAnError) {
    LogCapture log;
    // The cast gives the null a type, which selects the overload for objects.
    EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Contains("no object to copy"));
}
