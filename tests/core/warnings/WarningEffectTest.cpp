/*
 * Checks the warning wave, in which four triangles light up in turn and dim again while a
 * background follows them. Each lit triangle adds a quarter to the background's alpha and each
 * dimmed one takes it away. The wave is a routine owned by the effect, which the tests count in
 * the scheduler. StartEffect shows the object and begins a wave unless one is showing, and
 * StopEffect hides it and ends the routine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/warnings/WarningEffect.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Scheduler.h"
#include "engine/ui/RectTransform.h"

using namespace Nalvo2;

namespace {
engine::GameObject* Ui(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent);
}

struct WarningTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        root = Ui("Warning", nullptr);
        engine::GameObject* triangles = Ui("Triangles", root->transform());
        // Four triangles make each one worth 0.25 of the background's alpha.
        for (int i = 0; i < 4; ++i) Ui("t", triangles->transform())->AddComponent<engine::Image>();
        Ui("Background", root->transform())->AddComponent<engine::Image>();
        // The children are in place before the effect is added and Init is called.
        effect = root->AddComponent<WarningEffect>();
        effect->Init(WarningConfig{engine::Color::yellow(), engine::Color::red(), 0.1f});
    }
    void TearDown() override { engine::Runtime::Reset(); }
    engine::GameObject* root = nullptr;
    WarningEffect* effect = nullptr;
};
} // namespace

TEST_F(WarningTest, AFullWaveBringsTheBackgroundBackToClear) {
    effect->StartEffect();
    effect->StartEffect(); // already showing: no second wave
    EXPECT_EQ(engine::Scheduler::Current().CountOwnedBy(effect), 1u);
    // The first triangle lights at once, the others one per 0.1 s, one wait of holding, then the
    // four dim one per 0.1 s: after eight frames the last has dimmed.
    float highest = 0.0f;
    for (int i = 0; i < 8; ++i) {
        engine::Runtime::Step(0.1);
        // The peak is tracked because the background is clear again by the time the loop ends.
        highest = std::max(highest, effect->backgroundAlpha());
    }
    EXPECT_NEAR(highest, 1.0f, 1e-5f);
    EXPECT_NEAR(effect->backgroundAlpha(), 0.0f, 1e-5f);
    // A dimmed triangle keeps an alpha of 50 out of 255, unlike the background, which goes to 0.
    EXPECT_FLOAT_EQ(effect->m_TrianglesImg[3]->color().a, 50.0f / 255.0f);
}

TEST_F(WarningTest, StopWithoutAWaveOnlyHides) {
    // Stopping is allowed with no wave running, and a later start makes the object visible again.
    effect->StopEffect();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(effect->isShowingEffect());
    effect->StartEffect();
    EXPECT_TRUE(root->activeSelf());
    effect->StopEffect();
    // Hiding alone would not do: the routine must be gone from the scheduler too, or it would go
    // on changing colours.
    EXPECT_EQ(engine::Scheduler::Current().CountOwnedBy(effect), 0u);
}

TEST_F(WarningTest, ARestartedWaveStartsFromAClearBackground) {
    effect->StartEffect();
    for (int i = 0; i < 2; ++i) engine::Runtime::Step(0.1); // the first lights at once: three of four lit
    EXPECT_NEAR(effect->backgroundAlpha(), 0.75f, 1e-5f);
    effect->StopEffect();
    effect->StartEffect();
    // The stopped wave had reached 0.75, so keeping that sum would give 1.0 here instead of 0.25.
    EXPECT_NEAR(effect->backgroundAlpha(), 0.25f, 1e-5f) << "the first triangle of a new wave";
    // The image itself must carry the value, not just the effect's own count.
    EXPECT_NEAR(effect->m_BgImg->color().a, 0.25f, 1e-5f);
}
