/*
 * Checks poses, hierarchy and change tracking of transforms without advancing a frame, so setters
 * must take effect at once. Local values are set on small trees and the world values read back are
 * compared with hand-computed ones. The last test follows two static stamps, one moved by any
 * change in its table, the other only by changes that affect the watched transform.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"

using namespace engine;

namespace {
struct TransformTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST_F(TransformTest, EulerZReadsBackInRange) {
    Transform* t = GameObject::Create("o")->transform();
    struct Case { float set, read; };
    // Angles read back from 0 up to but not including 360: 370 wraps to 10, -90 to 270, and 360
    // itself to 0.
    for (Case c : {Case{0, 0}, Case{370, 10}, Case{-90, 270}, Case{360, 0}, Case{-1.5f, 358.5f}}) {
        t->SetLocalEulerZ(c.set);
        EXPECT_NEAR(t->localEulerZ(), c.read, 1e-4f) << c.set;
    }
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* parent = GameObject::Create("p")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerZ(90);
    parent->SetLocalScale({2, 2, 1});
    Transform* child = GameObject::Create("c", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns to
    // (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->up(), {-1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 1});
    child->SetPosition({10, 4, 0});
    // The inverse path: the offset (0, 4, 0) from the parent turns back to (4, 0, 0) and halves to
    // (2, 0, 0).
    ExpectNear(child->localPosition(), {2, 0, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform* parent = GameObject::Create("p")->transform();
    parent->SetLocalPosition({5, 5, 0});
    Transform* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({1, 1, 0});
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 1, 0});
    // Keeping the world pose costs the local one: 1 - 5 = -4. With false, as for b below, the
    // local value stays and the world position becomes 5 + 1 = 6.
    ExpectNear(a->localPosition(), {-4, -4, 0});
    Transform* b = GameObject::Create("b")->transform();
    b->SetLocalPosition({1, 1, 0});
    b->SetParent(parent, false);
    ExpectNear(b->position(), {6, 6, 0});
}

TEST_F(TransformTest, ChildrenKeepTheirOrder) {
    Transform* parent = GameObject::Create("p")->transform();
    Transform* c0 = GameObject::Create("c0", parent)->transform();
    Transform* c1 = GameObject::Create("c1", parent)->transform();
    Transform* c2 = GameObject::Create("c2", parent)->transform();
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->GetChild(1), c1);
    // Moves c2 to the front and shifts the others, giving c2, c0, c1.
    c2->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), c2);
    EXPECT_EQ(c0->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->Find("c1"), c1);
    // An index past the end gives null.
    EXPECT_EQ(parent->GetChild(7), nullptr);
    c0->SetParent(nullptr);
    EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* o = GameObject::Create("o");
    o->transform()->SetParent(off->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_TRUE(o->activeSelf());
}

TEST_F(TransformTest, ChangesAtOrAboveAWatchedTransformMoveTheWatchedStamp) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* watched = GameObject::Create("watched", root)->transform();
    Transform* child = GameObject::Create("child", watched)->transform();
    Transform* other = GameObject::Create("other")->transform();
    watched->Watch();

    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The rows run in order on the same tree. Once watched has moved under other, changes to other
    // count and changes to root no longer do, the reverse of the earlier rows.
    const Case cases[] = {
        {"own position", [&] { watched->SetLocalPosition({1, 0, 0}); }, true},
        {"own rotation", [&] { watched->SetLocalEulerZ(30); }, true},
        {"own scale", [&] { watched->SetLocalScale({2, 2, 1}); }, true},
        {"parent world position", [&] { root->SetPosition({0, 3, 0}); }, true},
        {"parent world rotation", [&] { root->SetEulerZ(45); }, true},
        {"child", [&] { child->SetLocalPosition({5, 5, 0}); }, false},
        {"unrelated", [&] { other->Translate({1, 1, 0}); }, false},
        {"moved under another parent", [&] { watched->SetParent(other); }, true},
        {"new parent", [&] { other->SetLocalEulerZ(90); }, true},
        {"old parent", [&] { root->SetLocalPosition({9, 9, 0}); }, false},
    };
    for (const Case& c : cases) {
        // Read anew for each row, since the stamps carry over from the rows before.
        uint64_t before = Transform::WatchedChangeStamp();
        uint64_t latest = Transform::LatestChangeStamp();
        c.change();
        EXPECT_GT(Transform::LatestChangeStamp(), latest) << c.name;
        EXPECT_EQ(Transform::WatchedChangeStamp() != before, c.moves) << c.name;
    }

    watched->Unwatch();
    uint64_t before = Transform::WatchedChangeStamp();
    watched->SetLocalPosition({0, 0, 0});
    other->SetLocalPosition({0, 0, 0});
    // After Unwatch neither a change of its own nor one of its parent moves the stamp.
    EXPECT_EQ(Transform::WatchedChangeStamp(), before);
}
