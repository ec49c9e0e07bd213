/*
 * Exercises the two jobs of TweenSystem: remembering a tween per entity id in MapTween so it can
 * be finished later, and fading an obstacle in. The map holds only the latest tween of an id, and
 * killing it jumps it to its end and runs its completion callback. A fade looks up the entity's
 * records in the component maps to choose which sprite and text to fade, sets their alpha to 0 at
 * once and leaves MapTween alone. The maps and the tween engine are static, so the fixture sets
 * them up anew for each test.
 */
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "core/systems/TweenSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

using namespace Nalvo2;
using engine::Tweens;

namespace {
struct TweenSystemTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        Tweens::Init();
        Components::Init();
        obj = engine::GameObject::Create("brick")->transform();
    }
    void TearDown() override {
        // Tweens are cleared before the objects they move are dropped by the reset.
        Tweens::Clear();
        engine::Runtime::Reset();
    }
    engine::Transform* obj = nullptr;
    TweenSystem tweens;
};
} // namespace

TEST_F(TweenSystemTest, ASecondTweenLeavesTheFirstRunningAndKillFinishesOnlyTheSecond) {
    int firstDone = 0, secondDone = 0;
    // The two tweens move different axes, so the position shows which of them was finished.
    auto first = Tweens::MoveX(obj, 5.0f, 1.0f).OnComplete([&] { ++firstDone; });
    auto second = Tweens::MoveY(obj, 3.0f, 1.0f).OnComplete([&] { ++secondDone; });
    tweens.SetTween(7, first);
    // This replaces the record of id 7 but does not stop the first tween, which from here on is
    // out of reach of KillTween.
    tweens.SetTween(7, second);
    tweens.KillTween(7);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FLOAT_EQ(obj->position().y, 3.0f); // jumped to its end
    EXPECT_EQ(firstDone, 0);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(Components::MapTween->IsContain(7));
}

TEST_F(TweenSystemTest, KillOfAnUnknownIdDoesNothingAndKillAllFinishesEveryone) {
    // An id with no record is accepted, so callers need not check the map first.
    tweens.KillTween(99);
    int done = 0;
    for (int id = 1; id <= 3; ++id) tweens.SetTween(id, Tweens::MoveX(obj, 1.0f * id, 1.0f).OnComplete([&] { ++done; }));
    // The paused tween adds 100 where the others add 1, so finishing it by mistake would give 103
    // instead of 3.
    auto paused = Tweens::MoveY(obj, 1.0f, 1.0f).OnComplete([&] { done += 100; });
    paused.Pause();
    tweens.SetTween(4, paused);
    tweens.KillAllTween();
    EXPECT_EQ(done, 3); // the paused one is only forgotten
    EXPECT_EQ(Components::MapTween->Count(), 0u);
}

namespace {
engine::SpriteRenderer* Sprite(engine::Transform* t) {
    auto* r = t->gameObject()->AddComponent<engine::SpriteRenderer>();
    // The colour channels differ and alpha starts at 1, so both the drop to 0 and a change to
    // another channel can be seen.
    r->SetColor(engine::Color(1, 0.5f, 0.25f, 1));
    return r;
}
} // namespace

TEST_F(TweenSystemTest, AnObstacleWithALabelFadesInItsOwnSpriteAndItsLabel) {
    auto* own = Sprite(obj);
    auto* child = engine::GameObject::Create("shadow", obj)->transform();
    auto* childSprite = Sprite(child);
    // The label is not a child of the obstacle; the fade finds it only through the MapText record
    // of the same id.
    auto* labelObj = engine::GameObject::Create("label", std::make_unique<engine::RectTransform>());
    auto* text = labelObj->AddComponent<engine::Text>();
    const int id = obj->gameObject()->GetInstanceID();
    Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj));
    // The hit point record names the obstacle's own sprite, which is faded here in preference to
    // the child's.
    Components::MapHitPoint->Add(id, std::make_shared<HitPointComponent>(3, nullptr, own));
    Components::MapText->Add(id, std::make_shared<UITextComponent>(labelObj));
    tweens.TweenFadeIn(id, 0.5f, engine::Ease::Linear);
    EXPECT_EQ(own->color().a, 0.0f);
    EXPECT_EQ(text->color().a, 0.0f);
    EXPECT_EQ(childSprite->color().a, 1.0f);
    Tweens::Update(0.25f, 0.25f);
    // A linear fade of 0.5 s is half done after 0.25 s, so alpha is 0.5.
    EXPECT_NEAR(own->color().a, 0.5f, 1e-5f);
    EXPECT_EQ(own->color().g, 0.5f); // only the alpha changes
    // The total of 0.55 s runs past the 0.5 s fade, and alpha stops at exactly 1.
    Tweens::Update(0.3f, 0.3f);
    EXPECT_EQ(own->color().a, 1.0f);
    EXPECT_EQ(text->color().a, 1.0f);
    EXPECT_FALSE(Components::MapTween->IsContain(id)); // fades are not registered
}

TEST_F(TweenSystemTest, WithoutALabelTheLastActiveChildWithASpriteFades) {
    auto* own = Sprite(obj);
    auto* first = Sprite(engine::GameObject::Create("a", obj)->transform());
    auto* hidden = engine::GameObject::Create("b", obj);
    auto* hiddenSprite = Sprite(hidden->transform());
    hidden->SetActive(false);
    // The search passes over this child, which has no sprite, and over the inactive "b", and so
    // settles on "a".
    engine::GameObject::Create("c", obj); // no sprite
    const int id = obj->gameObject()->GetInstanceID();
    Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj));
    tweens.TweenFadeIn(id, 0.5f, engine::Ease::Linear);
    EXPECT_EQ(first->color().a, 0.0f);
    EXPECT_EQ(hiddenSprite->color().a, 1.0f);
    EXPECT_EQ(own->color().a, 1.0f);

    // Only an inactive child has a sprite: the object's own fades.
    auto* lone = engine::GameObject::Create("lone")->transform();
    auto* loneSprite = Sprite(lone);
    auto* off = engine::GameObject::Create("off", lone);
    Sprite(off->transform());
    off->SetActive(false);
    // This overload takes the transform itself, with no id lookup; a null label means the sprite
    // is chosen as for an entity without one.
    tweens.TweenFadeIn(lone, static_cast<UITextComponent*>(nullptr), 0.5f, engine::Ease::Linear);
    EXPECT_EQ(loneSprite->color().a, 0.0f);
}

TEST_F(TweenSystemTest, AFadeInOfAnEntityWithoutATransformIsLoggedAndHarmless) {
    engine::LogCapture log;
    // The missing record is found before anything is faded: the id goes to the log and the call
    // returns.
    tweens.TweenFadeIn(12345, 0.5f, engine::Ease::Linear);
    EXPECT_TRUE(log.Contains("without a transform: 12345"));
}
