/*
 * Checks the alarm strip: its first Play scales it to the width of the main camera, later ones
 * keep the scale, and its child lights start blinking one after another. Stop hides the object and
 * ends the blinking. The effect reads the camera through CameraHelper, so the fixture registers
 * one before any Play.
 */
#include <gtest/gtest.h>

#include "core/helpers/CameraHelper.h"
#include "core/warnings/AlarmEffect.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

using namespace Nalvo2;

namespace {
struct AlarmTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Tweens::Init();
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        CameraHelper::SetMainCam(cam);
        alarm = engine::GameObject::Create("Alarm");
        // At 100 pixels per unit, 100 by 20 pixels make a strip 1 unit wide, so the fitted x scale
        // equals the camera width.
        sprite = engine::Sprite::Create(engine::SpriteSettings{"strip", "", {100, 20}, 100, {0.5f, 0.5f}, {}});
        alarm->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
        // Unequal x and y scales give a ratio of 0.5, which the fit to the camera must preserve.
        alarm->transform()->SetLocalScale({2, 1, 1});
        for (int i = 0; i < 4; ++i)
            children.push_back(engine::GameObject::Create("light", alarm->transform())->AddComponent<engine::SpriteRenderer>());
        effect = alarm->AddComponent<AlarmEffect>();
        effect->m_SubAlertTime = 0.4f;
        effect->m_SubAlertColorFade = engine::Color(1, 1, 1, 0.25f);
    }
    void TearDown() override {
        engine::Tweens::Clear();
        // The helper's camera pointer is static and is cleared before the reset drops the camera.
        CameraHelper::SetMainCam(nullptr);
        engine::Runtime::Reset();
    }
    engine::GameObject* alarm = nullptr;
    engine::SpritePtr sprite;
    std::vector<engine::SpriteRenderer*> children;
    AlarmEffect* effect = nullptr;
};
} // namespace

TEST_F(AlarmTest, StopBeforeAnyPlayDoesNothing) {
    // Without an earlier Play there is nothing to end, and the object is not hidden either.
    effect->Stop();
    EXPECT_TRUE(alarm->activeSelf());
}

TEST_F(AlarmTest, FirstPlaySpansTheCameraWidthAndKeepsTheRatio) {
    effect->Play();
    engine::Vector3 scale = alarm->transform()->localScale();
    EXPECT_NEAR(scale.x * sprite->bounds().size().x, CameraHelper::MainCamWidth(), 1e-3f);
    EXPECT_NEAR(scale.y / scale.x, 0.5f, 1e-5f);
    effect->Stop();
    EXPECT_FALSE(alarm->activeSelf());
    // This scale matches neither the camera fit nor the ratio, so a second fit would show.
    alarm->transform()->SetLocalScale({7, 7, 7});
    effect->Play(); // a pooled replay keeps the scale it has
    EXPECT_EQ(alarm->transform()->localScale(), engine::Vector3(7, 7, 7));
    EXPECT_TRUE(alarm->activeSelf());
}

TEST_F(AlarmTest, ChildrenStartBlinkingInAWave) {
    // Black marks a light that has not begun, as starting to blink changes its colour.
    for (auto* c : children) c->SetColor(engine::Color::black());
    effect->Play();
    auto started = [&] {
        int n = 0;
        // The comparison adds 1 for each light that is no longer black.
        for (auto* c : children) n += c->color() != engine::Color::black();
        return n;
    };
    EXPECT_EQ(started(), 1); // the first at once, then one every 0.4 / 4 s of game time
    // The 0.4 s are shared among four children, so each step of 0.1 s brings in one more.
    engine::Runtime::Step(0.1);
    EXPECT_EQ(started(), 2);
    engine::Runtime::Step(0.1);
    EXPECT_EQ(started(), 3);
    engine::Runtime::Step(0.1);
    EXPECT_EQ(started(), 4);
    effect->Stop();
    // Stop must end the tweens of all four lights; left running, they would go on colouring a
    // hidden object.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}
