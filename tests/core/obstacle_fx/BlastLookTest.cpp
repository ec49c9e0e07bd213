/*
 * Checks how the look of a blast is taken from its pool, laid over an obstacle and given back. The
 * blast type of the record selects one of four templates, and the root and children of the copy
 * are then moved so that the lines cross at the obstacle. The record keeps the copy in ObjFX,
 * which lets a later play or ReturnPooled find it, so no record has more than one copy out.
 */
#include <gtest/gtest.h>

#include "core/obstacle_fx/BlastLook.h"
#include "core/pool/ScenePool.h"
#include "engine/object/Runtime.h"
#include "engine/render/ParticleSystem.h"

using namespace Nalvo2;
using engine::GameObject;
using engine::Vector3;

namespace {

// A look with three children, placed away from everything so each placement is visible.
GameObject* Look(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition({10, 20, 0});
    for (int i = 0; i < 3; ++i) GameObject::Create("part", root->transform())->transform()->SetPosition({10, 20, 0});
    // Playing on awake is switched off, so a system found playing later was started by
    // PlayBlastLook and not by being switched on.
    root->AddComponent<engine::ParticleSystem>()->main().playOnAwake = false;
    root->SetActive(false);
    ScenePool::CreatePool(root);
    return root;
}

// Each type has its own template and pool, so a copy taken from the wrong one would be noticed by
// its placement or its count.
struct BlastLookTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        config.ExploseV = Look("V");
        config.ExploseH = Look("H");
        config.ExploseHV = Look("HV");
        config.ExploseA = Look("A");
    }
    void TearDown() override { engine::Runtime::Reset(); }
    EffectConfig config;
};

// Gives a world position: that of the root for a negative child index, otherwise that of the
// child.
Vector3 At(GameObject* obj, int child = -1) {
    return child < 0 ? obj->transform()->position() : obj->transform()->GetChild(child)->position();
}

} // namespace

TEST_F(BlastLookTest, EachDirectionIsLaidThroughTheObstacle) {
    const Vector3 p{1, 2, 0};
    ExploseComponent v(nullptr, nullptr, nullptr, LaserType::Verticle);
    ExploseComponent h(nullptr, nullptr, nullptr, LaserType::Horizontal);
    ExploseComponent both(nullptr, nullptr, nullptr, LaserType::Both);
    ExploseComponent area(nullptr, nullptr, nullptr, LaserType::Around);

    GameObject* look = PlayBlastLook(v, config, p);
    // Only x is taken from the obstacle, while y keeps the template's 20. Moving the root carries
    // its children along, so the centre has to be placed after it: placed first at (1, 2), it
    // would be dragged by -9 to x = -8.
    EXPECT_EQ(At(look), Vector3(1, 20, 0)); // the column line through the obstacle's x
    EXPECT_EQ(At(look, 1), p);
    look = PlayBlastLook(h, config, p);
    EXPECT_EQ(At(look), Vector3(10, 2, 0));
    EXPECT_EQ(At(look, 1), p);
    look = PlayBlastLook(both, config, p);
    // For both directions the two lines are children: child 1 is the column, child 0 the row and
    // child 2 the centre.
    EXPECT_EQ(At(look, 1), Vector3(1, 20, 0));
    EXPECT_EQ(At(look, 0), Vector3(10, 2, 0));
    EXPECT_EQ(At(look, 2), p);
    look = PlayBlastLook(area, config, p);
    EXPECT_EQ(At(look), p);
    for (ExploseComponent* e : {&v, &h, &both, &area}) {
        ASSERT_TRUE(e->ObjFX);
        EXPECT_TRUE(e->ObjFX->activeSelf());
        EXPECT_TRUE(e->ObjFX->GetComponent<engine::ParticleSystem>()->isPlaying());
    }
}

TEST_F(BlastLookTest, PlayedTwiceItLeavesOneCopyOut) {
    ExploseComponent v(nullptr, nullptr, nullptr, LaserType::Verticle);
    GameObject* first = PlayBlastLook(v, config, {});
    GameObject* second = PlayBlastLook(v, config, {});
    EXPECT_NE(first, second);
    EXPECT_EQ(v.ObjFX.Get(), second);
    // The count stays at 1 because the first copy was returned. If the record merely forgot it, 2
    // would be out.
    EXPECT_EQ(ScenePool::CountSpawned(config.ExploseV.Get()), 1);
    // Returning also empties the handle, which is what makes the second call below harmless.
    ReturnPooled(v.ObjFX);
    EXPECT_FALSE(v.ObjFX);
    ReturnPooled(v.ObjFX); // forgotten: nothing to return twice
    EXPECT_EQ(ScenePool::CountSpawned(config.ExploseV.Get()), 0);
}

TEST_F(BlastLookTest, AnEmptyTemplateShowsNothing) {
    ExploseComponent a(nullptr, nullptr, nullptr, LaserType::Around);
    // With no template there is no copy, and the record must not be left holding anything.
    EXPECT_EQ(PlayBlastLook(a, EffectConfig{}, {}), nullptr);
    EXPECT_FALSE(a.ObjFX);
}
