#pragma once
// A particle effect as a deterministic model: emission over time and in bursts, particles that
// live a fixed lifetime, play / stop / pause / clear, and the alive test the pools rely on (alive
// while particles are left or it still emits). The simulation runs after the frame's late updates
// on scaled time (or real time); nothing is random, so a replayed game sees the same counts.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What happens once a played effect has no particles left and stopped emitting.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

// Components on the effect's object hear the end of the effect when its stop action is Callback.
class IParticleSystemStoppedTarget {
public:
    virtual ~IParticleSystemStoppedTarget() = default;
    virtual void OnParticleSystemStopped() = 0;
};

struct ParticleBurst {
    float time = 0.0f; // seconds into each cycle
    int count = 0;
};

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    bool startSize3D = false; // per-axis sizes below instead of startSize
    float startSizeX = 1.0f, startSizeY = 1.0f, startSizeZ = 1.0f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
};

struct Particle {
    float age = 0.0f;
    float lifetime = 0.0f;
    Vector3 size{1, 1, 1};
    Color color = Color::white();
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    // A copy takes the settings only; it starts stopped with no particles.
    ParticleSystem(const ParticleSystem& other);

    ParticleMainModule& main() { return main_; }
    const ParticleMainModule& main() const { return main_; }
    ParticleEmissionModule& emission() { return emission_; }
    const ParticleEmissionModule& emission() const { return emission_; }
    // What each particle shows, tinted by its colour; a soft dot when none.
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    // The "with children" forms also reach the effects on active descendants.
    // Play restarts a stopped effect (existing particles stay) and resumes a paused one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsAlive(bool withChildren = true) const;
    // Spawns particles at once, whatever the state.
    void Emit(int count);
    // Runs this effect alone for `seconds` of its own time, as the frame loop does.
    void Simulate(float seconds);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    Bounds bounds() const override;

    void OnEnable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void PlaySelf();
    void Step(float dt);
    void EmitUpTo(float from, float to);
    void Spawn(int count);
    void RunStopAction();

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    SpritePtr sprite_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;     // into the current cycle
    float emitDebt_ = 0.0f; // fractional particles owed by the rate
    bool wasAlive_ = false;
    std::vector<Particle> particles_;
};

} // namespace engine
