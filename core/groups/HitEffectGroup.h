#pragma once
// The hit pulse: an obstacle's shadow flashes and grows for a moment whenever it is hit. A hit
// while the pulse runs, or on a retired obstacle, changes nothing.
#include "core/effects/ObstacleEffectConfigs.h"
#include "core/groups/ObstacleGroupBase.h"

namespace Nalvo2 {

class HitEffectGroup : public ObstacleGroupBase {
public:
    // The shadow starts hidden.
    void OnNewObstacle(int obsObjID) override;
    void OnObstacleHit(int ballObjID, int obsObjID) override;
    // Lasers, explosions and the lightning skill pulse only obstacles with hit points.
    void OnLaserHit(int ballObjID, int obsObjID) override;
    void OnExploseHit(int ballObjID, int obsObjID) override;
    void OnLightningHit(int obsObjID) override;
    // Stops the pulse where it is.
    void DisableObstacle(int obsObjID) override;

    void SetConfig(const ObsHitEffectConfig& config) { m_HitEffectConfig = config; }
    const ObsHitEffectConfig& GetConfig() const { return m_HitEffectConfig; }

private:
    void Pulse(int obsObjID);
    void PulseIfHitPoints(int obsObjID);

    ObsHitEffectConfig m_HitEffectConfig;
};

} // namespace Nalvo2
