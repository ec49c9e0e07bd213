/*
 * Checks two short tween effects that differ in how they treat a second trigger. The laser cuts
 * its running pulse and starts again from full width, while the hit effect ignores a new hit until
 * its pulse is over. Both tests step the game in exact frames and read the scale during and after
 * the pulse.
 */
#include <gtest/gtest.h>

#include "core/obstacle_fx/HitEffect.h"
#include "core/obstacle_fx/LaserH.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace Nalvo2;
using engine::GameObject;
using engine::Vector3;

namespace {
constexpr double FRAME = 1.0 / 64;
}

TEST(LaserHTest, EachFireRestartsTheShrinkFromFullWidth) {
    engine::Runtime::Reset();
    auto* laser = GameObject::Create("Beam")->AddComponent<LaserH>();
    laser->OnFire();
    EXPECT_EQ(laser->transform()->localScale(), Vector3(10, 1, 0));
    engine::Runtime::Steps(16, FRAME);
    EXPECT_GT(laser->transform()->localScale().y, 0.0f);
    EXPECT_LT(laser->transform()->localScale().y, 1.0f);
    laser->OnFire(); // the running pulse is cut, not completed
    EXPECT_EQ(laser->transform()->localScale(), Vector3(10, 1, 0));
    // A count of 1 shows that the first tween is really gone. If it were still running, two tweens
    // would write the same scale.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    engine::Runtime::Steps(40, FRAME);
    EXPECT_EQ(laser->transform()->localScale(), Vector3(10, 0, 0));
    engine::Runtime::Reset();
}

TEST(HitEffectTest, APulseRunsOnceAtATimeAndFadesOut) {
    engine::Runtime::Reset();
    GameObject* obj = GameObject::Create("Brick");
    auto* shadow = GameObject::Create("Shadow", obj->transform())->AddComponent<engine::SpriteRenderer>();
    shadow->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* effect = obj->AddComponent<HitEffect>();
    // The target scale, the time and the shadow's alpha are set before Init, so they are in place
    // for whatever it prepares.
    effect->scaleDes = 1.5f;
    effect->time = 0.25f;
    effect->fadeShadow = 0.5f;
    effect->Init();
    effect->OnHit();
    EXPECT_TRUE(effect->isTweening);
    EXPECT_FLOAT_EQ(shadow->color().a, 0.5f);
    EXPECT_EQ(shadow->transform()->localScale(), Vector3(1, 1, 1));
    // 8 frames are 0.125 s, half of the 0.25 s pulse, so the second hit arrives while it is
    // running.
    engine::Runtime::Steps(8, FRAME);
    const Vector3 mid = shadow->transform()->localScale();
    effect->OnHit(); // during the pulse: nothing
    EXPECT_EQ(shadow->transform()->localScale(), mid);
    engine::Runtime::Steps(16, FRAME);
    EXPECT_FALSE(effect->isTweening);
    EXPECT_EQ(shadow->transform()->localScale(), Vector3(1.5f, 1.5f, 0));
    // The fade changes only the alpha, from 0.5 to 0, and the shadow keeps its own colour.
    EXPECT_EQ(shadow->color(), engine::Color(0.2f, 0.4f, 0.6f, 0));
    engine::Runtime::Reset();
}
