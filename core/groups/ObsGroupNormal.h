#pragma once
// An ordinary brick: shows its hit points, takes damage from balls, lasers and explosions, and
// when destroyed is counted and retired.
#include "core/effects/EffectConfig.h"
#include "core/groups/ObsGroupGeneric.h"

namespace Nalvo2 {

class ObsGroupNormal : public ObsGroupGeneric {
public:
    // Nothing for an obstacle without hit points (a group-less type is still told of its spawn).
    void OnNewObstacle(int obsObjID) override;
    void OnObstacleHit(int ballObjID, int obsObjID) override;
    void OnLaserHit(int ballObjID, int obsObjID) override;
    void OnExploseHit(int ballObjID, int obsObjID) override;

    // Kept from the effect controller; nothing reads it.
    void SetEffectConfig(const EffectConfig& config) { m_EffectConfig = config; }
    const EffectConfig& GetEffectConfig() const { return m_EffectConfig; }

private:
    void Damage(int obsObjID, int damage);

    EffectConfig m_EffectConfig;
};

} // namespace Nalvo2
