/*
 * Checks that an explosive obstacle's idle glow follows its obstacle: the position goes to the
 * glow's transform and the block size to the particles' start size. The system finds the glow
 * through the explosive record of the given id, or takes the record directly.
 */
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/obstacle_fx/IdleEffectSystem.h"
#include "engine/object/Runtime.h"
#include "engine/render/ParticleSystem.h"

using namespace Nalvo2;
using engine::GameObject;

TEST(IdleEffectSystemTest, TheGlowTakesThePositionAndTheBlockSize) {
    engine::Runtime::Reset();
    Components::Init();
    GameObject* glow = GameObject::Create("Glow");
    auto* particles = glow->AddComponent<engine::ParticleSystem>();
    auto explose = std::make_shared<ExploseComponent>(nullptr, nullptr, nullptr, LaserType::Around);
    explose->ObjIdleFX = glow;
    Components::MapExplose->Add(7, explose);
    IdleEffectSystem idle;
    // The id 7 needs no real obstacle: a record in the explosive map is enough for both calls.
    idle.UpdatePosition(7, {1, 2, 0});
    idle.UpdateSize(7, {0.8f, 1.7f, 1});
    EXPECT_EQ(glow->transform()->position(), engine::Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(particles->main().startSizeX, 0.8f);
    EXPECT_FLOAT_EQ(particles->main().startSizeY, 1.7f);
    // No explosive record, or no glow: nothing, and no other obstacle's glow is touched.
    idle.UpdatePosition(8, {5, 5, 0});
    idle.UpdateSize(8, {3, 3, 3});
    EXPECT_EQ(glow->transform()->position(), engine::Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(particles->main().startSizeY, 1.7f);
    explose->ObjIdleFX = nullptr;
    // The overload that takes the record is called with its glow removed. The particle system
    // still exists, so its unchanged 0.8 shows that nothing was written.
    idle.UpdateSize(*explose, {3, 3, 3});
    EXPECT_FLOAT_EQ(particles->main().startSizeX, 0.8f);
    engine::Runtime::Reset();
}
