#pragma once
// An explosive brick that blasts the eight cells around it.
#include "core/groups/ObsGroupExplose.h"

namespace Nalvo2 {

class ObsGroupExploseA : public ObsGroupExplose {
public:
    // The two cells are the same or touch, diagonals included.
    static bool IsNeighbor(int thisRow, int thisCol, int objRow, int objCol);

protected:
    void HitPattern(int ballObjID, const ObstacleComponent& explosive) override;
};

} // namespace Nalvo2
