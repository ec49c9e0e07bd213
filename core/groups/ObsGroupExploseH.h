#pragma once
// An explosive brick that blasts its row.
#include "core/groups/ObsGroupExplose.h"

namespace Nalvo2 {

class ObsGroupExploseH : public ObsGroupExplose {
protected:
    void HitPattern(int ballObjID, const ObstacleComponent& explosive) override;
};

} // namespace Nalvo2
