#pragma once
// An explosive brick that blasts its column. Unlike its siblings a laser damages it as a ball
// does, and an explosion that reaches it sets it off at once without taking its hit points: they
// stay on the board's total and it scores nothing.
#include "core/groups/ObsGroupExplose.h"

namespace Nalvo2 {

class ObsGroupExploseV : public ObsGroupExplose {
public:
    void OnLaserHit(int ballObjID, int obsObjID) override;
    void OnExploseHit(int ballObjID, int obsObjID) override;

protected:
    void HitPattern(int ballObjID, const ObstacleComponent& explosive) override;
};

} // namespace Nalvo2
