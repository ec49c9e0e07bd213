#pragma once
// A direction changer: a ball hit marks it used for this turn; the mode retires it at the end of
// the turn. Hit again meanwhile, it stays marked.
#include "core/groups/ObsGroupGeneric.h"

namespace Nalvo2 {

class ObsGroupChangeDirect : public ObsGroupGeneric {
public:
    void OnObstacleHit(int ballObjID, int obsObjID) override;
};

} // namespace Nalvo2
