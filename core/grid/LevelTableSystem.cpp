/*
 * Finds the obstacle by id and empties its block; without a board, an obstacle map or a record it
 * does nothing.
 */
#include "core/grid/LevelTableSystem.h"

#include "core/components/Components.h"
#include "core/grid/LevelTableComponent.h"
#include "core/obstacles/ObstacleComponents.h"

namespace Nalvo2 {

void LevelTableSystem::SetNoObstacle(int objID) {
    LevelTableComponent* table = Components::LevelTable.get();
    const ObstacleComponent* obs = Components::MapObstacle ? Components::MapObstacle->Find(objID) : nullptr;
    if (!table || !obs) return;
    // Col counts from the centre: with m_HalfCols 3, Col -3 is stored column 0.
    const int col = table->ConvertTrueColumn(obs->Col);
    if (table->IsHasObj(obs->Row, col) && table->GetObjID(obs->Row, col) == objID)
        table->SetNoObj(obs->Row, col, obs->Width, obs->Height);
}

} // namespace Nalvo2
