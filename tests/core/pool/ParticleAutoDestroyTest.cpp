/*
 * Checks when a pooled particle effect goes back to its pool. The fixture builds a short effect
 * with a single burst and makes it a template; the tests take copies, step the runtime in frames
 * of 0.125 s and look at whether the copy is active and pooled. The last test covers a separate
 * component that logs when a particle system stops.
 */
#include "PoolFixture.h"
#include "core/pool/ParticleAutoDestroy.h"
#include "core/pool/ScenePool.h"
#include "core/pool/TemplateHelper.h"
#include "engine/log/Debug.h"

using namespace engine;
using Nalvo2::ParticleAutoDestroy;
using Nalvo2::TemplateHelper;

namespace {
struct ParticleAutoDestroyTest : PoolTest {
    GameObject* fx = nullptr;
    void SetUp() override {
        // The reset has to come first, as it would otherwise wipe out the template built below.
        PoolTest::SetUp();
        fx = GameObject::Create("BrickBreak");
        fx->SetActive(false);
        auto* p = fx->AddComponent<ParticleSystem>();
        p->main().loop = false;
        p->main().duration = 0.5f;
        p->main().startLifetime = 0.5f;
        p->main().playOnAwake = false;
        // No steady emission, just 8 particles at time 0 that live 0.5 s each, so the moment the
        // last one dies is known.
        p->emission().rateOverTime = 0;
        p->emission().bursts = {{0.0f, 8}};
        fx->AddComponent<ParticleAutoDestroy>();
        TemplateHelper::SetUpTemplate(fx, 1);
    }
};
} // namespace

TEST_F(ParticleAutoDestroyTest, AStartedEffectGoesBackOnTheFrameAfterItsLastParticleDies) {
    GameObject* copy = TemplateHelper::Clone(fx);
    auto* auto_ = copy->GetComponent<ParticleAutoDestroy>();
    auto_->StartRunning();
    EXPECT_EQ(auto_->m_Particle.Get(), copy->GetComponent<ParticleSystem>()); // the copy's own
    int frames = 0;
    // The limit of 100 frames ends the loop if the effect fails to die.
    while (copy->GetComponent<ParticleSystem>()->IsAlive() && frames < 100) {
        Runtime::Step(0.125);
        ++frames;
    }
    EXPECT_EQ(frames, 5); // burst at once, each particle 0.5 s
    EXPECT_TRUE(copy->activeSelf()); // it died in this frame's simulation
    Runtime::Step(0.125);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Nalvo2::ScenePool::IsPooled(copy));
    EXPECT_FALSE(auto_->m_IsRunning);
}

TEST_F(ParticleAutoDestroyTest, AnEffectNeverStartedStaysOut) {
    GameObject* copy = TemplateHelper::Clone(fx);
    // 20 steps of 0.125 s make 2.5 s, well past the 0.5 s the particles live, so elapsed time
    // alone does not return a copy.
    Runtime::Steps(20, 0.125);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(Nalvo2::ScenePool::IsPooled(copy));
}

TEST_F(PoolTest, ParticleCallbackLogsTheStop) {
    GameObject* o = GameObject::Create("Star");
    o->SetActive(false);
    auto* p = o->AddComponent<ParticleSystem>();
    p->main().loop = false;
    p->main().duration = 0.25f;
    p->main().startLifetime = 0.25f;
    o->AddComponent<Nalvo2::ParticleCallback>();
    LogCapture log;
    o->SetActive(true);
    // 1.25 s in all, against a duration and a lifetime of 0.25 s each. The frames left over show
    // that the stop is logged once and not repeated.
    Runtime::Steps(10, 0.125);
    EXPECT_EQ(log.Count("StopParticle"), 1u);
}
