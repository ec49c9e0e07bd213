#pragma once
// Takes obstacles out of play. Retiring happens during play: the obstacle disappears and stops
// counting, but keeps its records, so undo snapshots and end-of-turn clean-ups see a stable set
// of ids. Clearing ends a board: every obstacle and what it owns goes back to the pools and its
// records leave the store. (Constructed by the systems registry, which needs nothing else of it.)
#include "core/effects/EffectConfig.h"

namespace engine {
class GameObject;
}

namespace Nalvo2 {

class DisableSystem {
public:
    // Once: marked retired, switched off, its label hidden, and the item burst for add-ball,
    // laser and direction-changer items. Its cells are freed by the caller.
    void DisableObstacle(int objID);
    // A pooled copy of the item burst at the obstacle, returning itself when it has played.
    void ShowBonusExploseFX(int objID);
    // Every registered tween jumps to its end first, so objects are returned where they were going.
    void ClearAllObstacle();
    // Back to its pool, or destroyed when it came from none; nothing for none.
    void DestroyObject(engine::GameObject* obj);
    void SetEffectConfig(const EffectConfig& config) { m_EffectConfig = config; }
    const EffectConfig& GetEffectConfig() const { return m_EffectConfig; }

private:
    EffectConfig m_EffectConfig;
};

} // namespace Nalvo2
