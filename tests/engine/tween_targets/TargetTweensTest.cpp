/*
 * Checks the tween shortcuts for sprites, canvas groups, rects and images against real components,
 * stepping the runtime so that the tweens advance with its frames. The fixture resets the runtime
 * and starts the tween system before each test, then undoes both in reverse order. The tests look
 * at the end values, at channels a fade must not touch, and at what becomes of a tween whose
 * target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
struct TargetTweensTest : ::testing::Test {
    void SetUp() override {
        Runtime::Reset();
        Tweens::Init();
    }
    void TearDown() override {
        Tweens::Clear();
        Runtime::Reset();
    }
};
} // namespace

TEST_F(TargetTweensTest, FadeKeepsTheColourAndReachesTheAlpha) {
    auto* sprite = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    TweenFade(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    Runtime::Step(0.25);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
    Runtime::Steps(3, 0.25);
    EXPECT_EQ(sprite->color(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

TEST_F(TargetTweensTest, AnchoredPositionAndGroupAlpha) {
    auto* rectObject = GameObject::Create("r", std::make_unique<RectTransform>());
    // The downcast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(rectObject->transform());
    auto* group = rectObject->AddComponent<CanvasGroup>();
    TweenAnchorPos(rect, {100, -50}, 0.2f);
    TweenFade(group, 0.0f, 0.2f);
    // 0.3 s for tweens of 0.2 s leaves a spare frame, so rounding in the sum of 0.1 steps can't
    // leave them unfinished.
    Runtime::Steps(3, 0.1);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{100, -50}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(TargetTweensTest, ADestroyedTargetDropsItsTween) {
    auto* object = GameObject::Create("img", std::make_unique<RectTransform>());
    auto* image = object->AddComponent<Image>();
    int completed = 0;
    TweenColor(image, Color::red(), 1.0f).OnComplete([&] { ++completed; });
    Runtime::Step(0.1);
    Destroy(object);
    // Two more seconds are well past the tween's one, so a tween that outlived its target would
    // have completed.
    Runtime::Steps(20, 0.1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
