/*
 * Compares the list's cell count with the number of level states on each update and writes it only
 * when they differ.
 */
#include "screens/shell/LevelListView.h"

#include "gameplay/levels/ListLevelsData.h"

namespace Nalvo2 {

void LevelListView::OnEnable() {
    if (m_List) m_List->RefreshCells();
}

void LevelListView::Update() {
    if (!m_List || !m_Levels) return;
    const int count = static_cast<int>(m_Levels->levelStates.size());
    if (m_List->totalCount() != count) m_List->SetTotalCount(count);
}

} // namespace Nalvo2
