#pragma once
// Frees the cells of a retired obstacle in the current board's grid.
namespace Nalvo2 {

class LevelTableSystem {
public:
    // Only when the block's lower-left cell is covered and still holds this obstacle, so a cell
    // already taken by another obstacle is left alone.
    void SetNoObstacle(int objID);
};

} // namespace Nalvo2
