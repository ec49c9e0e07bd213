/*
 * Checks the shared tween helpers: a text that counts up, a button pulse, and the stopping of
 * tweens that are over or were never made. The count-up is handed to StartTween, which shows the
 * first value at once, and each later value comes with the runtime's steps. The pulse and the
 * clear effect return or start engine tweens that the same steps advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ui_effects/GeneralTween.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/tween/Tweens.h"

using namespace Nalvo2;
using engine::Runtime;

namespace {
struct GeneralTweenTest : ::testing::Test {
    void SetUp() override {
        Runtime::Reset();
        engine::Tweens::Init();
    }
    void TearDown() override {
        // The time scale is static, so a test that paused the game would otherwise leave the next
        // one paused.
        engine::Time::SetTimeScale(1);
        engine::Tweens::Clear();
        Runtime::Reset();
    }
    engine::Text* MakeText() {
        return engine::GameObject::Create("t", std::make_unique<engine::RectTransform>())->AddComponent<engine::Text>();
    }
};
} // namespace

TEST_F(GeneralTweenTest, CountUpRaisesAZeroStepToOneAndEndsOnTheTarget) {
    engine::Text* text = MakeText();
    std::vector<std::string> shown;
    // Spread over 30 steps, 7 gives a whole-number step of 0, which would never reach the target;
    // it is raised to 1, so the count is over after 7 steps.
    GeneralTween::StartTween(GeneralTween::TweenTextCountUp(text, 0, 7, 1.0f, 30));
    shown.push_back(text->text());
    for (int i = 0; i < 40; ++i) {
        Runtime::Step(1.0 / 30.0);
        // Only changes are kept, so the steps after the target add nothing to the list.
        if (shown.back() != text->text()) shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(GeneralTweenTest, CountUpFromAtOrAboveTheTargetShowsItAtOnce) {
    engine::Text* text = MakeText();
    // With a start of 9 and a target of 5 there is nothing to count up, and the text goes straight
    // to 5.
    GeneralTween::StartTween(GeneralTween::TweenTextCountUp(text, 9, 5, 1.0f, 30));
    EXPECT_EQ(text->text(), "5");
}

TEST_F(GeneralTweenTest, ButtonPulseRunsWhilePaused) {
    auto* button = engine::GameObject::Create("b")->transform();
    GeneralTween::TweeningButton(button, {1, 1, 1}, 1.2f, 0.5f, engine::Ease::Linear, engine::LoopType::Yoyo);
    engine::Time::SetTimeScale(0);
    Runtime::Step(0.25);
    // Half of the 0.5 s pulse takes the scale halfway from 1 to 1.2, which is 1.1, though game
    // time stands still.
    EXPECT_NEAR(button->localScale().x, 1.1f, 1e-4f);
}

TEST_F(GeneralTweenTest, StopOfAFinishedOrEmptyTweenDoesNothing) {
    // A default-made Tween refers to no running tween, and stopping it must be harmless.
    GeneralTween::StopTween(engine::Tween(), true);
    auto* clear = static_cast<engine::RectTransform*>(
        engine::GameObject::Create("c", std::make_unique<engine::RectTransform>())->transform());
    auto tween = GeneralTween::TweeningClear(clear);
    Runtime::Steps(20, 0.1); // 4 loops of 0.3 s: over
    GeneralTween::StopTween(tween, true);
    EXPECT_NEAR(clear->localScale().x, 1.0f, 1e-4f); // an even yoyo count ends at the start
}
