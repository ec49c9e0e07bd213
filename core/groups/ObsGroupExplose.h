#pragma once
// What the four explosive bricks share: they show their hit points, and when destroyed (by a
// ball, a laser, an explosion or the lightning skill) they blast a pattern of cells around them.
// The pattern is each kind's own.
#include "core/groups/GridPaths.h"
#include "core/groups/ObsGroupGeneric.h"

namespace Nalvo2 {

struct ObstacleComponent;

class ObsGroupExplose : public ObsGroupGeneric {
public:
    void OnNewObstacle(int obsObjID) override;
    void OnObstacleHit(int ballObjID, int obsObjID) override;
    void OnLaserHit(int ballObjID, int obsObjID) override;
    void OnExploseHit(int ballObjID, int obsObjID) override;
    // The skill has taken its share already: a dead explosive blasts, with ball id 0.
    void OnLightningHit(int obsObjID) override;

    // Retires the explosive (freeing its cells, so a chain never comes back to it), sends
    // OnExploseHit to the covered cells of its pattern depth first, then counts it.
    void Blast(int ballObjID, int obsObjID);

protected:
    // The call each covered cell of a pattern hears.
    static CellHit ExploseHit(int ballObjID);
    void DamageThenBlast(int ballObjID, int obsObjID, int damage);
    virtual void HitPattern(int ballObjID, const ObstacleComponent& explosive) = 0;
};

} // namespace Nalvo2
