// The Level board's line-down after a turn that did not win, the loss it can bring, and the
// continue that clears the bottom rows.
#include <algorithm>

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/SharedRecords.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "gameplay/modes/BoardQueries.h"
#include "gameplay/modes/LevelController.h"

namespace Nalvo2 {

void LevelController::LineDown() {
    if (m_MinRow < MULTI_LINE_DOWN_ROW) {
        MoveAllObstacleDown();
        SetStreamLevelBricksInfo();
    } else {
        m_LineDownRoutine = StartRoutine(IE_LineDown());
    }
}

void LevelController::MoveAllObstacleDown() {
    if (!Components::Board) return;
    // The board moves the rows and their pictures and warns of row 1; a brick in row 0 or below
    // is lost, and its picture stays until a continue snaps it into place.
    const bool lost = Components::Board->MoveAllObstacleDown();
    if (lost) Raise(IsPvpPlaying() ? GameEvent::CLIENT_DEAD_PVP : GameEvent::SHOW_CONTINUE);
    --m_MaxRow;
    --m_MinRow;
    Raise(GameEvent::UPDATE_LINEDOWN, {m_MaxRow});
}

engine::Routine LevelController::IE_LineDown() {
    if (m_BallData) m_BallData->IsLockShoot = true;
    Raise(GameEvent::MULTI_LINE_DOWN);
    const MoveDownEffectConfig move = Components::Board ? Components::Board->moveDownConfig : MoveDownEffectConfig{};
    while (m_MinRow > MULTI_LINE_DOWN_STOP_ROW) {
        co_await engine::WaitForSeconds(move.Time + move.TimeWaitDown);
        MoveAllObstacleDown();
        if (m_BallData) m_BallData->NumberBallLineDown += BALLS_PER_EXTRA_ROW;
        Raise(GameEvent::STEP_LINE_DOWN);
    }
    if (m_BallData) m_BallData->IsLockShoot = false;
    m_LineDownRoutine = 0;
    SetStreamLevelBricksInfo();
}

void LevelController::StopLineDown() {
    if (m_LineDownRoutine != 0) {
        StopRoutine(m_LineDownRoutine);
        m_LineDownRoutine = 0;
    }
    if (m_BallData) {
        m_BallData->NumberBallLineDown = 0;
        m_BallData->IsLockShoot = false;
    }
}

void LevelController::ContinueAfterLose(const ContinueConfig& config) {
    ResetObsPosAfterClickContinue();
    const int count = Components::Continue ? Components::Continue->continueCount : 0;
    if (count < 0 || static_cast<size_t>(count) >= config.Contents.size()) {
        // An offer without an entry for this continue clears nothing; the loss stands as it is.
        engine::Debug::LogError("Continue offer without content " + std::to_string(count));
        return;
    }
    const ContinueContent& content = config.Contents[count];
    HandleContinue(content);
    if (content.IsUseLightning) Raise(GameEvent::SKILL_LIGHTNING);
    if (content.IsUseAddball) Raise(GameEvent::SKILL_ADD_BALLS);
    if (!content.IsUseLightning) CheckWinAfterContinue();
}

void LevelController::ResetObsPosAfterClickContinue() {
    if (!Components::Board) return;
    for (int id : *Components::MapObstacle->GetArrayObjID())
        if (IsLiveObstacle(id)) Components::Board->SnapToCell(id);
}

void LevelController::HandleContinue(const ContinueContent& content) {
    engine::Debug::Log("maxRow : " + std::to_string(content.DestroyRow));
    // Every row below DestroyRow, so a brick pushed below row 0 by the line-down goes as well.
    const auto ids = Components::MapObstacle->GetArrayObjID();
    for (int id : *ids) {
        if (!IsLiveObstacle(id) || !Components::MapHitPoint->IsContain(id)) continue;
        if (Components::MapObstacle->Get(id).Row >= content.DestroyRow) continue;
        if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id)) groups->OnExploseHit(0, id);
    }
    const int effects = std::min<int>(content.DestroyRow, static_cast<int>(m_ContinueEffects.size()));
    for (int i = 0; i < effects; ++i)
        if (engine::ParticleSystem* fx = m_ContinueEffects[i].Get()) {
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
}

void LevelController::CheckWinAfterContinue() {
    engine::Debug::Log("CheckWinAfterContinue");
    if (!Systems::HitPoint || Systems::HitPoint->GetCountObstacleRemain() != 0) return;
    ClearOldObstacle();
    Raise(GameEvent::TEST_WIN);
    if (IsPvpPlaying()) Raise(GameEvent::LEVEL_CLEAR_PVP);
}

} // namespace Nalvo2
