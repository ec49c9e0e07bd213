#pragma once
// A board mode's own grid on the shared play area. While the mode plays, the board's view size,
// cell size and zero point are measured for the mode's rows and columns (cell size from the
// play area as the board measures it); Restore puts back what the board had before, so the
// Level board is as it was when its mode comes back.
#include <optional>

#include "engine/math/Vector.h"

namespace Nalvo2 {

class ModeBoardGeometry {
public:
    ModeBoardGeometry(float space, float spaceAtBorder) : m_Space(space), m_SpaceAtBorder(spaceAtBorder) {}

    // The board measured for rows x cols; false (nothing changed) without a board or a play area.
    bool Apply(int rows, int cols);
    void Restore();
    bool IsApplied() const { return m_Saved.has_value(); }

private:
    struct Saved {
        engine::Vector2 gridSize;
        engine::Vector3 zeroPoint;
        float space;
        int totalRowView, totalColView, minCol, maxCol;
        int levelRows, levelCols;
    };

    float m_Space, m_SpaceAtBorder;
    std::optional<Saved> m_Saved;
};

} // namespace Nalvo2
