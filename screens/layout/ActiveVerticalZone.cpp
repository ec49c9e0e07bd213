/*
 * Compares the object's world y with the band, edges included, on each update, and starts or
 * clears the effect only when its alive state disagrees.
 */
#include "screens/layout/ActiveVerticalZone.h"

#include "engine/object/GameObject.h"

namespace Nalvo2 {

void ActiveVerticalZone::Update() {
    // Retried each update until found.
    if (!m_Particle) m_Particle = engine::Ref<engine::ParticleSystem>(gameObject()->GetComponent<engine::ParticleSystem>());
    if (!m_Particle) return;
    y = transform()->position().y;
    if (y < zoneY.x || y > zoneY.y) {
        if (m_Particle->IsAlive()) {
            m_Particle->Stop();
            m_Particle->Clear();
        }
    } else if (!m_Particle->IsAlive()) {
        m_Particle->Play();
    }
}

} // namespace Nalvo2
