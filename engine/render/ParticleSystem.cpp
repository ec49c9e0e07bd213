/*
 * Advances a particle effect in steps: it ages particles, emits new ones by rate and burst, and
 * runs the stop action when the effect ends. LateUpdate and Simulate both go through Step, and new
 * particles are made in Spawn. The state (stopped, playing, paused) is separate from emitting_, so
 * a stopped effect can still have particles that age and die. wasAlive_ remembers the last step's
 * result and lets the stop action run once per ending.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Time.h"

namespace engine {
namespace {

// Shortest cycle a looping effect may have, so a zero duration can't spin forever.
constexpr float MIN_DURATION = 0.01f;
// Most cycles one step may run through (a very long frame on a very short loop).
constexpr int MAX_CYCLES_PER_STEP = 1000;

// The effect itself, then those on its active descendants in hierarchy order.
void CollectChildren(const Transform* t, std::vector<ParticleSystem*>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* child = t->GetChild(i);
        // Skipping an inactive child skips everything below it too.
        if (!child->gameObject()->activeInHierarchy()) continue;
        for (ParticleSystem* p : child->gameObject()->GetComponents<ParticleSystem>()) out.push_back(p);
        CollectChildren(child, out);
    }
}

// The const_cast lets the const IsAlive share this list; it only reads through the pointers.
std::vector<ParticleSystem*> Family(const ParticleSystem& root, bool withChildren) {
    std::vector<ParticleSystem*> out{const_cast<ParticleSystem*>(&root)};
    if (withChildren && root.transform()) CollectChildren(root.transform(), out);
    return out;
}

} // namespace

// The play state, clock and particles are left out on purpose of the list and take their defaults.
// A new settings field has to be added here, or clones lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), main_(other.main_), emission_(other.emission_), sprite_(other.sprite_) {}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    for (ParticleSystem* p : Family(*this, withChildren)) f(*p);
}

void ParticleSystem::PlaySelf() {
    // Resuming keeps the clock, the owed fraction and emitting_, so the cycle goes on where it was
    // paused.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    // Counts the effect as alive from the start, so that even one that never spawns a particle
    // reaches its stop action.
    wasAlive_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

// The stop action does not run here but in a later Step, once no particles are left. Stopping a
// paused effect also lets its remaining particles age again.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        p.state_ = State::Stopped;
        p.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* p : Family(*this, withChildren))
        if (p->emitting_ || !p->particles_.empty()) return true;
    return false;
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
    // The room can be negative when maxParticles was lowered; nothing is spawned then. With a
    // limit of 1000 and 995 alive, a request for 20 adds 5.
    const int room = std::max(main_.maxParticles, 0) - particleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    Particle p;
    p.lifetime = main_.startLifetime;
    p.size = main_.startSize3D ? Vector3(main_.startSizeX, main_.startSizeY, main_.startSizeZ)
                               : Vector3(main_.startSize, main_.startSize, main_.startSize);
    p.color = main_.startColor;
    particles_.insert(particles_.end(), static_cast<size_t>(count), p);
}

// Emission owed for the stretch [from, to) of one cycle.
void ParticleSystem::EmitUpTo(float from, float to) {
    if (!emission_.enabled || to <= from) return;
    // At 10 per second, a stretch of 0.25 s owes 2.5: two spawn and 0.5 is carried, so the next
    // such stretch spawns three. The debt is reduced before Spawn, so particles refused by the
    // limit are not made up later.
    emitDebt_ += std::max(emission_.rateOverTime, 0.0f) * (to - from);
    const float whole = std::floor(emitDebt_);
    emitDebt_ -= whole;
    Spawn(static_cast<int>(whole));
    for (const ParticleBurst& b : emission_.bursts)
        if (b.time >= from && b.time < to) Spawn(b.count);
}

void ParticleSystem::Simulate(float seconds) { Step(seconds); }

void ParticleSystem::Step(float dt) {
    if (state_ == State::Paused || dt < 0.0f) return;
    // Ageing comes before emission, so particles born in this step start at age 0 however long the
    // step is.
    for (Particle& p : particles_) p.age += dt;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (state_ == State::Playing && emitting_) {
        const float duration = std::max(main_.duration, MIN_DURATION);
        float from = time_, to = time_ + dt;
        if (!main_.loop) {
            EmitUpTo(from, std::min(to, duration));
            time_ = std::min(to, duration);
            if (to >= duration) emitting_ = false;
        } else {
            int cycles = 0;
            // Each pass finishes one cycle. With duration 1, time 0.75 and a step of 1.5, it emits
            // for 0.75 to 1, then 0 to 1, and the rest below covers 0 to 0.25.
            while (to >= duration && cycles++ < MAX_CYCLES_PER_STEP) {
                EmitUpTo(from, duration);
                from = 0.0f;
                to -= duration;
            }
            // Matters only when the cycle limit was hit: the time left over is dropped.
            to = std::min(to, duration);
            EmitUpTo(from, to);
            time_ = to;
        }
    }
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;

    const bool alive = emitting_ || !particles_.empty();
    if (wasAlive_ && !alive) {
        // Cleared before the action because a listener may call Play, which sets it again; the
        // return keeps the outdated `alive` from overwriting that.
        wasAlive_ = false;
        RunStopAction();
        return;
    }
    wasAlive_ = alive;
}

void ParticleSystem::RunStopAction() {
    GameObject* object = gameObject();
    if (!object) return;
    switch (main_.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: object->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Destroy(object); break;
    case ParticleSystemStopAction::Callback: {
        // Listeners are gathered before the first call, so a callback that changes the object's
        // components does not disturb the loop.
        std::vector<Ref<Component>> listeners;
        for (size_t i = 0; i < object->componentCount(); ++i) listeners.emplace_back(object->GetComponentAt(i));
        for (auto& c : listeners)
            if (auto* target = dynamic_cast<IParticleSystemStoppedTarget*>(c.Get())) target->OnParticleSystemStopped();
        break;
    }
    }
}

// A point at the effect's position; the size of the particles is not included.
Bounds ParticleSystem::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3::zero(), Vector3::zero());
}

void ParticleSystem::OnEnable() {
    if (!main_.playOnAwake) return;
    particles_.clear();
    // PlaySelf would ignore a playing effect and merely resume a paused one, so the state is reset
    // to force a fresh start.
    state_ = State::Stopped;
    PlaySelf();
}

void ParticleSystem::LateUpdate() {
    float dt = main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // simulationSpeed applies only here: at speed 2 a frame of 0.02 s advances the effect by 0.04
    // s, while Simulate takes its seconds as given.
    Step(dt * main_.simulationSpeed);
}

} // namespace engine
