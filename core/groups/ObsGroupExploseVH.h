#pragma once
// An explosive brick that blasts its column, then its row.
#include "core/groups/ObsGroupExplose.h"

namespace Nalvo2 {

class ObsGroupExploseVH : public ObsGroupExplose {
protected:
    void HitPattern(int ballObjID, const ObstacleComponent& explosive) override;
};

} // namespace Nalvo2
