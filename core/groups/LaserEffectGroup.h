#pragma once
// A laser item's look when it fires: its beams show and the laser sounds. Firing also marks the
// item used, so the mode retires it at the end of the turn.
#include "core/effects/ObstacleEffectConfigs.h"
#include "core/groups/ObstacleGroupBase.h"

namespace Nalvo2 {

class LaserEffectGroup : public ObstacleGroupBase {
public:
    void OnObstacleHit(int ballObjID, int obsObjID) override;
    // An explosion shows the beams as well, though the laser fires nothing along its paths.
    void OnExploseHit(int ballObjID, int obsObjID) override;
    // Both beams off.
    void DisableObstacle(int obsObjID) override;

    // Handed over by the board and mode controllers; nothing reads it.
    void SetConfig(const LaserEffectConfig& config) { m_LaserConfig = config; }

private:
    void Fire(int obsObjID);

    LaserEffectConfig m_LaserConfig;
};

} // namespace Nalvo2
