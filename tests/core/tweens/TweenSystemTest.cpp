/*
 * Exercises the TweenSystem of core/tweens, which keeps the latest tween of each id in MapTween
 * and fades obstacles in. Killing a recorded tween completes it, while a tween that was replaced
 * in the map runs on by itself. For a fade, the label and hit point records decide between fading
 * the text with the object's own sprite and fading a child's sprite. The fades are advanced
 * through the runtime's steps, and the transform record must exist before one is asked for.
 */
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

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
        // Running tweens still refer to scene objects, so they go before the reset drops those.
        Tweens::Clear();
        engine::Runtime::Reset();
    }
    engine::Transform* obj = nullptr;
    TweenSystem tweens;
};
} // namespace

TEST_F(TweenSystemTest, ASecondTweenLeavesTheFirstRunningAndKillFinishesOnlyTheSecond) {
    int firstDone = 0, secondDone = 0;
    // Moving x in one tween and y in the other keeps their effects apart: a y of 3 can only come
    // from the second.
    auto first = Tweens::MoveX(obj, 5.0f, 1.0f).OnComplete([&] { ++firstDone; });
    auto second = Tweens::MoveY(obj, 3.0f, 1.0f).OnComplete([&] { ++secondDone; });
    tweens.SetTween(7, first);
    // The map has one place per id, so the second tween takes over id 7 and the first is forgotten
    // while still playing.
    tweens.SetTween(7, second);
    tweens.KillTween(7);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FLOAT_EQ(obj->position().y, 3.0f); // jumped to its end
    EXPECT_EQ(firstDone, 0);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(Components::MapTween->IsContain(7));
}

TEST_F(TweenSystemTest, KillOfAnUnknownIdDoesNothingAndKillAllFinishesEveryone) {
    tweens.KillTween(99);
    int done = 0;
    // Each of the three adds 1 when it completes, against 100 for the paused one below, so the sum
    // tells which tweens were finished.
    for (int id = 1; id <= 3; ++id) tweens.SetTween(id, Tweens::MoveX(obj, 1.0f * id, 1.0f).OnComplete([&] { ++done; }));
    auto paused = Tweens::MoveY(obj, 1.0f, 1.0f).OnComplete([&] { done += 100; });
    paused.Pause();
    tweens.SetTween(4, paused);
    // Playing tweens are completed, the paused one is dropped without its callback, and the map
    // ends up empty in either case.
    tweens.KillAllTween();
    EXPECT_EQ(done, 3); // the paused one is only forgotten
    EXPECT_EQ(Components::MapTween->Count(), 0u);
}

namespace Nalvo2 {
struct HitPointComponent {};
} // namespace Nalvo2

// The choice goes by what is active at the moment of the call, so the same id can fade a different
// sprite the next time.
TEST_F(TweenSystemTest, FadeInPicksTheSpriteToFade) {
    auto* own = obj->gameObject()->AddComponent<engine::SpriteRenderer>();
    auto* shadow = engine::GameObject::Create("shadow", obj);
    auto* shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
    auto* inactive = engine::GameObject::Create("glow", obj);
    auto* inactiveSprite = inactive->AddComponent<engine::SpriteRenderer>();
    // This is the last child and has a sprite, but being inactive it is passed over in favour of
    // the shadow.
    inactive->SetActive(false);
    const int id = obj->gameObject()->GetInstanceID();
    Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj));

    tweens.TweenFadeIn(id, 0.5f, engine::Ease::Linear); // no hit points: the last active child with a sprite
    EXPECT_FLOAT_EQ(shadowSprite->color().a, 0.0f);
    EXPECT_FLOAT_EQ(own->color().a, 1.0f);
    EXPECT_FLOAT_EQ(inactiveSprite->color().a, 1.0f);
    // Six steps of 0.1 s make 0.6 s, enough to finish the 0.5 s fade.
    engine::Runtime::Steps(6, 0.1);
    EXPECT_FLOAT_EQ(shadowSprite->color().a, 1.0f);

    shadow->SetActive(false); // only inactive children left: the object's own sprite
    tweens.TweenFadeIn(id, 0.5f, engine::Ease::Linear);
    // The object's own sprite was untouched at alpha 1 until now, so the 0 comes from this second
    // fade.
    EXPECT_FLOAT_EQ(own->color().a, 0.0f);
}

TEST_F(TweenSystemTest, FadeInWithALabelFadesTextAndOwnSprite) {
    auto* own = obj->gameObject()->AddComponent<engine::SpriteRenderer>();
    auto* labelObject = engine::GameObject::Create("label", std::make_unique<engine::RectTransform>());
    auto* label = labelObject->AddComponent<engine::Text>();
    const int id = obj->gameObject()->GetInstanceID();
    Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj));
    // With this record and the label's both present, the fade takes the object's own sprite and
    // the text rather than looking through the children.
    Components::MapHitPoint->Add(id, std::make_shared<HitPointComponent>());
    Components::MapText->Add(id, std::make_shared<UITextComponent>(labelObject));
    tweens.TweenFadeIn(id, 0.5f, engine::Ease::Linear);
    EXPECT_FLOAT_EQ(label->color().a, 0.0f);
    EXPECT_FLOAT_EQ(own->color().a, 0.0f);
    engine::Runtime::Steps(6, 0.1);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    EXPECT_FLOAT_EQ(own->color().a, 1.0f);
}

TEST_F(TweenSystemTest, FadeInOfAnEntityWithoutATransformRecordFails) {
    // Here a missing record is an exception and not a quiet return, so a caller must add the
    // transform record first.
    EXPECT_THROW(tweens.TweenFadeIn(12345, 0.5f, engine::Ease::Linear), std::out_of_range);
}
