// The screens' small layout components: the aspect scaler, the camera's field of view, the
// spinner and the particle band.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/layout/ActiveVerticalZone.h"
#include "screens/layout/AspectRatioScaler.h"
#include "screens/layout/AutoRotate.h"
#include "screens/layout/SetCamFOV.h"

namespace {

// Checks the layout components against worked-out numbers on objects created straight in the
// engine's runtime, with no scene around them. The fixture resets the runtime before and after a
// test, so nothing left in it is stepped by the next one. Some checks call a component's function
// directly, while others move time on with Runtime::Step and read back the transform or the
// particles.
struct LayoutComponentsTest : ::testing::Test {
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
    // The size goes in as a size delta. The cast holds because the object is created with a
    // RectTransform as its transform.
    static engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent)->transform());
        rt->SetSizeDelta(size);
        return rt;
    }
};

TEST_F(LayoutComponentsTest, TheScalerFitsTheReferenceSizeIntoTheParent) {
    // The smaller of the two ratios wins, so the reference size fits whole. A 720 x 1920 parent
    // gives 720/1080 = 0.667 against 1, and 1080 x 1200 gives 1 against 1200/1920 = 0.625.
    const struct {
        engine::Vector2 parent;
        float scale;
    } cases[] = {{{720, 1920}, 0.6667f}, {{1080, 1200}, 0.625f}, {{1080, 1920}, 1.0f}};
    for (const auto& c : cases) {
        engine::RectTransform* parent = Rect("Parent", nullptr, c.parent);
        engine::RectTransform* child = Rect("Child", parent, {1080, 1920});
        auto* scaler = child->gameObject()->AddComponent<Nalvo2::AspectRatioScaler>();
        scaler->UpdateRect();
        EXPECT_NEAR(child->localScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(child->localScale().y, c.scale, 1e-3f);
        EXPECT_FLOAT_EQ(child->localScale().z, 1.0f);
    }
}

// With the flag set, the 0.5 from 540/1080 goes into the grid's cells and spacing, and the rect's
// own scale must stay 1. Doing both would shrink the cells twice, to a quarter.
TEST_F(LayoutComponentsTest, TheScalerScalesAGridInsteadOfItsRectWhenAsked) {
    engine::RectTransform* parent = Rect("Parent", nullptr, {540, 960});
    engine::RectTransform* child = Rect("Grid", parent, {1080, 1920});
    auto* grid = child->gameObject()->AddComponent<engine::GridLayoutGroup>();
    auto* scaler = child->gameObject()->AddComponent<Nalvo2::AspectRatioScaler>();
    scaler->m_IsScaleScrollGrid = true;
    scaler->m_CellSizeOrigin = {300, 400};
    scaler->m_CellSpaceOrigin = {20, 20};
    scaler->UpdateRect();
    EXPECT_FLOAT_EQ(grid->cellSize.x, 150.0f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 200.0f);
    EXPECT_FLOAT_EQ(grid->spacing.x, 10.0f);
    EXPECT_FLOAT_EQ(child->localScale().x, 1.0f);
}

TEST_F(LayoutComponentsTest, TheScalerFollowsTheParentsSizeFromFrameToFrame) {
    engine::RectTransform* parent = Rect("Parent", nullptr, {1080, 1920});
    engine::RectTransform* child = Rect("Child", parent, {1080, 1920});
    child->gameObject()->AddComponent<Nalvo2::AspectRatioScaler>();
    engine::Runtime::Step(1.0 / 60.0);
    EXPECT_NEAR(child->localScale().x, 1.0f, 1e-4f);
    // Only the width halves, so the next step must find 540/1080 = 0.5 by itself; UpdateRect is
    // not called here.
    parent->SetSizeDelta({540, 1920});
    engine::Runtime::Step(1.0 / 60.0);
    EXPECT_NEAR(child->localScale().x, 0.5f, 1e-4f);
}

TEST_F(LayoutComponentsTest, TheHorizontalFieldOfViewBecomesTheCamerasVerticalOne) {
    // tan(57.5/2) is about 0.549; divided by the aspect 0.5625 it is 0.975, whose arctangent
    // doubled is 88.57 degrees. At aspect 1 the two angles are the same.
    EXPECT_NEAR(Nalvo2::SetCamFOV::VerticalFov(57.5f, 0.5625f), 88.57f, 0.01f);
    EXPECT_NEAR(Nalvo2::SetCamFOV::VerticalFov(57.5f, 1.0f), 57.5f, 1e-3f);
}

TEST_F(LayoutComponentsTest, TheSpinnerTurnsTwoDegreesAStepWhateverItsDirectionSays) {
    engine::GameObject* obj = engine::GameObject::Create("Rays");
    // The object stays inactive until Direction is set, so the 5 is in place before the component
    // first runs and the check can show it replaced by -1.
    obj->SetActive(false);
    auto* spin = obj->AddComponent<Nalvo2::AutoRotate>();
    spin->Direction = {0, 0, 5};
    obj->SetActive(true);
    const float before = obj->transform()->localEulerZ();
    // Fifty steps of 0.02 s make one second. The tolerance of 2.5 degrees leaves room for one
    // 2-degree step more or less.
    for (int i = 0; i < 50; ++i) engine::Runtime::Step(0.02);
    EXPECT_EQ(spin->Direction.z, -1.0f);
    // Clockwise: the angle falls by 100 degrees a second.
    const float turned = std::fmod(before - obj->transform()->localEulerZ() + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 100.0f, 2.5f) << "100 degrees a second";
}

TEST_F(LayoutComponentsTest, ParticlesRunOnlyInsideTheirBand) {
    // Both ends belong to the band, and a hundredth beyond either one is outside.
    const struct {
        float y;
        bool alive;
    } cases[] = {{1.8f, true}, {1.81f, false}, {-2.7f, true}, {-2.71f, false}};
    for (const auto& c : cases) {
        engine::GameObject* obj = engine::GameObject::Create("Sparkle");
        engine::ParticleSystem settings;
        settings.main().playOnAwake = true;
        settings.emission().rateOverTime = 50.0f;
        auto* particles = obj->AddComponent<engine::ParticleSystem>(settings);
        obj->AddComponent<Nalvo2::ActiveVerticalZone>();
        obj->transform()->SetPosition({0, c.y, 0});
        // Five frames at 50 particles a second are enough for about four to appear.
        for (int i = 0; i < 5; ++i) engine::Runtime::Step(1.0 / 60.0);
        EXPECT_EQ(particles->IsAlive(), c.alive) << c.y;
    }
}

} // namespace
