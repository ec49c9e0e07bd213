/*
 * Sets up templates, clones them and compares each copy with its template as it is at the moment
 * of cloning. This matters because pooled copies can be made long before they are handed out and
 * would otherwise show an outdated layer or sprite. SetUpTemplate therefore comes before the
 * changes and the Clone calls.
 */
#include "PoolFixture.h"
#include "core/pool/ScenePool.h"
#include "core/pool/TemplateHelper.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using Nalvo2::TemplateHelper;

TEST_F(PoolTest, CloneGivesTheTemplatesCurrentLayerToTheCopyAndItsDirectChildren) {
    GameObject* brick = GameObject::Create("Brick");
    GameObject* hp = GameObject::Create("HP", brick->transform());
    GameObject* deep = GameObject::Create("Glow", hp->transform());
    deep->SetLayer(3);
    TemplateHelper::SetUpTemplate(brick, 1);
    // Changed after the set-up, so a copy made in advance can only have layer 9 if Clone applies
    // it on the way out.
    brick->SetLayer(9);
    GameObject* copy = TemplateHelper::Clone(brick);
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->layer(), 9);
    EXPECT_EQ(copy->transform()->GetChild(0)->GetChild(0)->gameObject()->layer(), 3);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    brick->SetLayer(10);
    // The first copy is still out, so this is a second one, and it follows the newer layer.
    EXPECT_EQ(TemplateHelper::Clone(brick)->layer(), 10);
}

TEST_F(PoolTest, CloneTransformTakesTheTemplatesWorldPlace) {
    GameObject* holder = GameObject::Create("Effects");
    holder->transform()->SetPosition({10, -2, 0});
    holder->transform()->SetEulerZ(90);
    GameObject* fx = GameObject::Create("Laser", holder->transform());
    fx->transform()->SetLocalPosition({1, 0, 0});
    fx->transform()->SetLocalEulerZ(30);
    TemplateHelper::SetUpTemplate(fx);
    GameObject* copy = TemplateHelper::CloneTransform(fx);
    // The holder's turn of 90 degrees takes the local (1, 0) to (0, 1); added to (10, -2) this
    // gives (10, -1). The angles add up to 90 + 30 = 120.
    EXPECT_EQ(copy->transform()->position(), Vector3(10, -1, 0));
    EXPECT_NEAR(copy->transform()->eulerZ(), 120, 1e-4f);
}

TEST_F(PoolTest, CloneRendererShowsTheTemplatesCurrentSprite) {
    GameObject* ball = GameObject::Create("Ball");
    auto* renderer = ball->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create({"white", "", {32, 32}, 100, {0.5f, 0.5f}, {}}));
    TemplateHelper::SetUpTemplate(ball, 1);
    auto skin = Sprite::Create({"gold", "", {32, 32}, 100, {0.5f, 0.5f}, {}});
    // The new sprite is set after the set-up, so the copy must take it when cloned.
    renderer->SetSprite(skin);
    GameObject* copy = TemplateHelper::CloneRenderer(ball);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sprite(), skin);
}

TEST_F(PoolTest, DestroyReturnsToThePoolAndSetLayerCanSpareChildren) {
    GameObject* dot = GameObject::Create("Dot");
    GameObject::Create("Child", dot->transform());
    TemplateHelper::SetUpTemplate(dot);
    GameObject* copy = TemplateHelper::Clone(dot);
    TemplateHelper::Destroy(copy);
    EXPECT_TRUE(Nalvo2::ScenePool::IsPooled(copy));
    // With false only the root changes: it gets layer 4 and the child stays on 0.
    TemplateHelper::SetLayer(copy, 4, false);
    EXPECT_EQ(copy->layer(), 4);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->layer(), 0);
    TemplateHelper::SetLayer(nullptr, 4, true);
}
