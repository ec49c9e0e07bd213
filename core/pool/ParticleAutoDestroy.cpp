/*
 * Plays a pooled particle effect and hands its object back to the pool once the particles have
 * died. PlayCopyAt takes a copy, places it and calls StartRunning; from then on OnUpdate polls the
 * particle system until it can call TemplateHelper::Destroy.
 */
#include "core/pool/ParticleAutoDestroy.h"

#include "core/pool/TemplateHelper.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"

namespace Nalvo2 {

void ParticleAutoDestroy::StartRunning() {
    // Set even when no particle system is found, so the next OnUpdate still returns the object
    // instead of leaving it out.
    m_IsRunning = true;
    if (!m_Particle) m_Particle = engine::Ref<engine::ParticleSystem>(gameObject()->GetComponent<engine::ParticleSystem>());
    if (!m_Particle) {
        engine::Debug::LogWarning("ParticleAutoDestroy on '" + gameObject()->name() + "' has no particle system");
        return;
    }
    m_Particle->Play();
}

ParticleAutoDestroy* ParticleAutoDestroy::PlayCopyAt(engine::GameObject* effectTemplate, engine::Vector3 at) {
    if (!effectTemplate) return nullptr;
    engine::GameObject* copy = TemplateHelper::Clone(effectTemplate);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->transform()->SetPosition(at);
    auto* autoDestroy = copy->GetComponent<ParticleAutoDestroy>();
    if (!autoDestroy) autoDestroy = copy->AddComponent<ParticleAutoDestroy>();
    autoDestroy->StartRunning();
    return autoDestroy;
}

void ParticleAutoDestroy::OnUpdate() {
    if (!m_IsRunning) return;
    if (m_Particle && m_Particle->IsAlive()) return;
    // Cleared before the return, because a reused copy keeps this component and must stay idle
    // until its next StartRunning.
    m_IsRunning = false;
    TemplateHelper::Destroy(gameObject());
}

// Clone copies the reference as it stands, so without this it would still point at the template's
// particle system.
void ParticleAutoDestroy::RemapReferences(const engine::CloneMap& map) { map.Remap(m_Particle); }

void ParticleCallback::Awake() {
    auto* particles = gameObject()->GetComponent<engine::ParticleSystem>();
    if (particles && particles->main().stopAction == engine::ParticleSystemStopAction::None)
        particles->main().stopAction = engine::ParticleSystemStopAction::Callback;
}

void ParticleCallback::OnParticleSystemStopped() { engine::Debug::Log("StopParticle"); }

} // namespace Nalvo2
