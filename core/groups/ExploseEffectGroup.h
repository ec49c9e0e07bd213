#pragma once
// An explosive brick's looks: its idle glow from spawn until the board is cleared, and its blast
// look with the explosion sound when it goes off. The obstacle group decides damage and paths.
#include "core/effects/EffectConfig.h"
#include "core/effects/ObstacleEffectConfigs.h"
#include "core/groups/ObstacleGroupBase.h"
#include "core/obstacles/ObstacleTypeData.h"

namespace Nalvo2 {

class ExploseEffectGroup : public ObstacleGroupBase {
public:
    // The glow for the explosive's direction, under the obstacle and on its layer.
    void OnNewObstacle(int obsObjID) override;
    // A hit that left no hit points plays the blast look.
    void OnObstacleHit(int ballObjID, int obsObjID) override;
    void OnLaserHit(int ballObjID, int obsObjID) override;
    // An explosion always does, whatever the hit points.
    void OnExploseHit(int ballObjID, int obsObjID) override;
    // The lines and blast off, their tweens stopped, and the blast look back to its pool.
    void DisableObstacle(int obsObjID) override;

    void SetConfig(const LaserEffectConfig& config) { m_LaserConfig = config; } // nothing reads it
    void SetEffectConfig(const EffectConfig& config) { m_EffectConfig = config; }
    const EffectConfig& GetEffectConfig() const { return m_EffectConfig; }

    LaserType type = LaserType::Verticle; // of the obstacle last handled

private:
    void PlayExplose(int obsObjID);
    void BlastWhenNoHitPoints(int obsObjID);

    LaserEffectConfig m_LaserConfig;
    EffectConfig m_EffectConfig;
};

} // namespace Nalvo2
