/*
 * Checks the life of particle effects: emission over time and in bursts, stopping, pausing,
 * children, stop actions and copying. Most tests start from OneShot, a short effect whose counts
 * can be worked out by hand. Time reaches an effect in two ways: Simulate advances it directly by
 * the seconds given, while Runtime::Steps runs whole frames, which obey the time scale and carry
 * out the stop action. An effect stays alive while it emits or still has particles, so the end of
 * emission and the end of life are checked apart.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {
struct ParticleSystemTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }

    // A one-shot burst: 4 per second for 1 s, each particle living 0.5 s.
    static ParticleSystem* OneShot(const char* name = "fx", Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetActive(false); // set up before it wakes, as a loaded effect is
        auto* p = o->AddComponent<ParticleSystem>();
        p->main().duration = 1.0f;
        p->main().loop = false;
        p->main().startLifetime = 0.5f;
        // Without this the effect would start when the object is activated below, and tests that
        // check the state before Play would fail.
        p->main().playOnAwake = false;
        p->emission().rateOverTime = 4.0f;
        o->SetActive(true);
        return p;
    }
};

// Counts the stop callbacks; it sits on the same object as the particle system.
struct StopListener : Component, IParticleSystemStoppedTarget {
    int calls = 0;
    void OnParticleSystemStopped() override { ++calls; }
};
} // namespace

TEST_F(ParticleSystemTest, OneShotCountsOverTimeAndDiesAfterItsLastParticle) {
    ParticleSystem* p = OneShot();
    EXPECT_FALSE(p->IsAlive());
    p->Play();
    EXPECT_TRUE(p->IsAlive());
    struct Step {
        int count;
        bool emitting, alive, playing;
    };
    // Steps of 0.25 s: one particle per step while emitting; each lives two steps.
    const Step expected[] = {{1, true, true, true},  {2, true, true, true},  {2, true, true, true},
                             {2, false, true, true}, {1, false, true, true}, {0, false, false, false}};
    for (const Step& e : expected) {
        p->Simulate(0.25f);
        EXPECT_EQ(p->particleCount(), e.count);
        EXPECT_EQ(p->isEmitting(), e.emitting);
        EXPECT_EQ(p->IsAlive(), e.alive);
        EXPECT_EQ(p->isPlaying(), e.playing);
    }
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutClearRemovesThem) {
    ParticleSystem* p = OneShot();
    p->Play();
    p->Simulate(0.5f);
    // Stop without arguments ends the emission but keeps the two particles already out, so the
    // effect is still alive until Clear.
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->IsAlive());
    p->Clear();
    EXPECT_FALSE(p->IsAlive());

    p->Play();
    p->Simulate(0.25f);
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingBurstsFireOncePerCycle) {
    auto* p = GameObject::Create("loop")->AddComponent<ParticleSystem>();
    p->main().duration = 1.0f;
    // Longer than the simulated 2.25 s, so no particle dies and the count is the sum of all
    // bursts.
    p->main().startLifetime = 10.0f;
    p->emission().rateOverTime = 0.0f;
    p->emission().bursts = {{0.0f, 5}, {0.5f, 1}};
    p->Play();
    p->Simulate(0.25f);
    EXPECT_EQ(p->particleCount(), 5);
    p->Simulate(2.0f); // to 2.25 s: bursts at 0.5, 1.0, 1.5 and 2.0
    EXPECT_EQ(p->particleCount(), 5 + 1 + 5 + 1 + 5);
    // The time is the position within the current cycle: 2.25 s into cycles of 1 s gives 0.25.
    EXPECT_FLOAT_EQ(p->time(), 0.25f);
    EXPECT_TRUE(p->isEmitting());
}

TEST_F(ParticleSystemTest, PausedEffectsFreeze) {
    ParticleSystem* p = OneShot();
    p->Play();
    p->Simulate(0.25f);
    p->Pause();
    // Five seconds would outlast the particle's 0.5 s of life, so a count of 1 afterwards shows
    // that neither age nor emission moved on.
    p->Simulate(5.0f);
    EXPECT_EQ(p->particleCount(), 1);
    EXPECT_TRUE(p->isPaused());
    // Play after Pause goes on from where the effect stood; a restart would show one particle
    // after the next step, not two.
    p->Play();
    p->Simulate(0.25f);
    EXPECT_EQ(p->particleCount(), 2);
}

TEST_F(ParticleSystemTest, ChildrenJoinUnlessInactiveOrLeftOut) {
    ParticleSystem* root = OneShot("root");
    ParticleSystem* child = OneShot("child", root->transform());
    ParticleSystem* off = OneShot("off", root->transform());
    off->gameObject()->SetActive(false);
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(off->isPlaying());
    // The false leaves the children out of the call, as it does for IsAlive below.
    root->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive()); // the child still emits
    root->Clear();
    // Clear alone would not do, because the child would still be emitting; both calls reach the
    // children by default.
    root->Stop();
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(ParticleSystemTest, FramesDriveItOnScaledTimeAndTheStopActionRunsOnce) {
    ParticleSystem* p = OneShot();
    p->main().stopAction = ParticleSystemStopAction::Callback;
    auto* listener = p->gameObject()->AddComponent<StopListener>();
    p->Play();
    Time::SetTimeScale(0.0f);
    Runtime::Steps(4, 0.25);
    EXPECT_EQ(p->particleCount(), 0); // no game time passed
    Time::SetTimeScale(1.0f);
    // Six frames of 0.25 s make the 1.5 s the effect needs to run out; the three frames further
    // down show that the callback does not repeat.
    Runtime::Steps(6, 0.25);
    EXPECT_FALSE(p->IsAlive());
    EXPECT_EQ(listener->calls, 1);
    Runtime::Steps(3, 0.25);
    EXPECT_EQ(listener->calls, 1);
}

TEST_F(ParticleSystemTest, DisableStopActionSwitchesTheObjectOff) {
    ParticleSystem* p = OneShot();
    p->main().stopAction = ParticleSystemStopAction::Disable;
    p->Play();
    Runtime::Steps(8, 0.25);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsOnEveryActivation) {
    // The object is active already, so the component wakes as it is added and starts playing with
    // its default settings.
    auto* p = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(p->isPlaying());
    p->Simulate(1.0f);
    EXPECT_EQ(p->particleCount(), 10);
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
}

TEST_F(ParticleSystemTest, StartSizePerAxisAndTheCap) {
    ParticleSystem* p = OneShot();
    p->main().startSize3D = true;
    p->main().startSizeX = 2.0f;
    p->main().startSizeY = 0.5f;
    p->main().maxParticles = 3;
    // Emit needs no Play before it, but maxParticles still holds: 3 of the 10 asked for are made.
    p->Emit(10);
    ASSERT_EQ(p->particleCount(), 3);
    EXPECT_EQ(p->particles()[0].size, Vector3(2.0f, 0.5f, 1.0f));
}

TEST_F(ParticleSystemTest, ACopyTakesTheSettingsButNotTheParticles) {
    ParticleSystem* p = OneShot();
    p->main().startLifetime = 3.0f;
    p->Play();
    p->Simulate(0.5f);
    auto* copy = Instantiate(p);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->main().startLifetime, 3.0f);
    EXPECT_EQ(copy->particleCount(), 0);
    // The original has playOnAwake off and was playing when copied; that it is playing does not
    // carry over.
    EXPECT_FALSE(copy->isPlaying());
}
