/*
 * Remembers the score at each turn's end in a Level game so that an undo can return to it; other
 * modes pass through untouched.
 */
#include "screens/level/LevelScoreKeeper.h"

#include "core/components/Components.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/systems/Systems.h"
#include "gameplay/levels/ListLevelsData.h"
#include "services/records/GameProgressData.h"

namespace Nalvo2 {

void LevelScoreKeeper::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    if (!m_GameProgress || Components::GameMode != Mode::Level) return;
    GameProgressData& progress = *m_GameProgress;
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW: progress.ResetScoreLevel(); break;
    case GameEvent::TEST_NEXT_TURN:
        if (m_Levels) progress.SetScoreLevel(progress.NewScore, *m_Levels);
        progress.LastScore = progress.NewScore;
        break;
    case GameEvent::SKILL_UNDO_SHOT:
        // If a turn ended at 300 and the next shot made it 450, NewScore and the board's counter
        // both return to 300.
        progress.NewScore = progress.LastScore;
        if (Systems::HitPoint) Systems::HitPoint->OnUndoScore(progress.LastScore);
        break;
    default: break;
    }
}

} // namespace Nalvo2
