/*
 * Checks the light strip that sweeps across a button and the two-state button looks. The strip's
 * path is worked out by Init from the widths of button and strip, so both sizes must be set before
 * it, and StartEffect then moves the strip along that path. The looks switch a pair of objects so
 * that exactly one is active.
 */
#include <gtest/gtest.h>

#include "core/ui_effects/ButtonEffects.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/tween/Tweens.h"

using namespace Nalvo2;

TEST(LightBtnEffectTest, SweepsFromFullyLeftToFullyRightOnRealTime) {
    engine::Runtime::Reset();
    engine::Tweens::Init();
    auto* button = engine::GameObject::Create("btn", std::make_unique<engine::RectTransform>());
    static_cast<engine::RectTransform*>(button->transform())->SetSizeDelta({200, 80});
    auto* strip = engine::GameObject::Create("light", std::make_unique<engine::RectTransform>(), button->transform());
    auto* stripRect = static_cast<engine::RectTransform*>(strip->transform());
    stripRect->SetSizeDelta({40, 80});
    stripRect->SetAnchoredPosition({0, 5});
    auto* effect = button->AddComponent<LightBtnEffect>();
    effect->m_Time = 1.0f;
    effect->Init();
    // Half the button plus half the strip is 100 + 20, so at -140... the strip lies wholly outside
    // the left edge, and it ends as far out on the right.
    EXPECT_FLOAT_EQ(effect->m_StartPosX, -140.0f);
    EXPECT_FLOAT_EQ(effect->m_EndPosX, 140.0f);
    effect->StartEffect();
    EXPECT_EQ(stripRect->anchoredPosition(), (engine::Vector2{-140, 5}));
    engine::Time::SetTimeScale(0);
    engine::Runtime::Step(0.5);
    // Half of the 1 s sweep puts the strip midway between the two ends, although the time scale is
    // 0.
    EXPECT_NEAR(stripRect->anchoredPosition().x, 0.0f, 1e-3f);
    effect->StopEffect();
    engine::Runtime::Step(0.25);
    // A sweep still running would have moved another 70 units in this quarter second; stopping
    // leaves the strip where it is.
    EXPECT_NEAR(stripRect->anchoredPosition().x, 0.0f, 1e-3f);
    engine::Time::SetTimeScale(1);
    engine::Tweens::Clear();
    engine::Runtime::Reset();
}

TEST(ButtonLooksTest, OneLookAtATime) {
    engine::Runtime::Reset();
    auto* on = engine::GameObject::Create("on");
    auto* off = engine::GameObject::Create("off");
    ButtonSound sound;
    sound.m_OnState = on;
    sound.m_OffState = off;
    sound.SetState(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    ButtonTut tut;
    tut.m_Normal = on;
    tut.m_Pressed = off;
    // The objects come in with the pressed look showing, so Init has to switch both of them.
    tut.Init();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    engine::Runtime::Reset();
}
