/*
 * Measures the shared board for another grid size and later puts the old measures back. Apply
 * saves the board's and the level component's values, then writes new ones; Restore writes the
 * saved ones back and drops them, so without an earlier Apply it does nothing.
 */
#include "gameplay/modes/ModeBoardGeometry.h"

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/LevelComponent.h"

namespace Nalvo2 {

bool ModeBoardGeometry::Apply(int rows, int cols) {
    BoardComponent* board = Components::Board.get();
    engine::BoxCollider2D* area = board ? board->playArea.Get() : nullptr;
    if (!area) return false;
    // Saved only once: a second Apply before Restore must not replace the original values with the
    // mode's own.
    if (!m_Saved)
        m_Saved = Saved{board->gridSize,     board->zeroPoint, board->space,  board->totalRowView,
                        board->totalColView, board->minCol,    board->maxCol, Components::Level->totalRowView,
                        Components::Level->totalColumnView};
    const float w = area->size().x, h = area->size().y;
    board->space = m_Space;
    // Border and gaps are fractions of a cell: 7 columns, space 0.1 and border 0.2 give 0.4 + 7 +
    // 0.6 = 8, so a cell is an eighth of the width.
    board->gridSize = {w / (2 * m_SpaceAtBorder + cols + m_Space * (cols - 1)),
                       h / (2 * m_SpaceAtBorder + rows + m_Space * (rows - 1))};
    const engine::Vector3 centre = area->transform()->position();
    // Centred across the area, half a cell above its bottom edge.
    board->zeroPoint = {centre.x + area->offset().x, centre.y + area->offset().y - h / 2 + board->gridSize.y / 2, 0.0f};
    board->totalRowView = rows;
    board->totalColView = cols;
    Components::Level->totalRowView = rows;
    Components::Level->totalColumnView = cols;
    return true;
}

void ModeBoardGeometry::Restore() {
    BoardComponent* board = Components::Board.get();
    if (!m_Saved || !board) return;
    board->gridSize = m_Saved->gridSize;
    board->zeroPoint = m_Saved->zeroPoint;
    board->space = m_Saved->space;
    board->totalRowView = m_Saved->totalRowView;
    board->totalColView = m_Saved->totalColView;
    board->minCol = m_Saved->minCol;
    board->maxCol = m_Saved->maxCol;
    if (Components::Level) {
        Components::Level->totalRowView = m_Saved->levelRows;
        Components::Level->totalColumnView = m_Saved->levelCols;
    }
    m_Saved.reset();
}

} // namespace Nalvo2
