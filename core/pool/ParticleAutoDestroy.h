#pragma once
// Sends a pooled particle effect back to its pool by itself once it has finished: started with
// StartRunning, checked every frame, returned on the first frame it is no longer alive.
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Nalvo2 {

class ParticleAutoDestroy : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> m_Particle; // its own object's when unset
    bool m_IsRunning = false;

    void StartRunning();
    void OnUpdate();
    // A pooled copy of `effectTemplate` at `at`, played once and then given back by itself (a
    // template without this component gets one on the copy); none for no template.
    static ParticleAutoDestroy* PlayCopyAt(engine::GameObject* effectTemplate, engine::Vector3 at);

    void Update() override { OnUpdate(); }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ParticleAutoDestroy>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
};

// Says in the log when its effect has stopped. The effect is set to report its stop, since this
// component has no other purpose.
class ParticleCallback : public engine::Component, public engine::IParticleSystemStoppedTarget {
public:
    void Awake() override;
    void OnParticleSystemStopped() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ParticleCallback>(*this); }
};

} // namespace Nalvo2
