// The undo of a shot: the snapshot taken when it was fired, and the board put back from it.
#include "core/components/Components.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"
#include "gameplay/skills/SkillController.h"

namespace Nalvo2 {

void SkillController::TakeSnapshot() {
    if (!Components::MapHitPoint) return;
    m_UndoHitPoint.Take(*Components::MapHitPoint, [](const HitPointComponent& c) { return c.Value; });
    m_UndoDisable.Take(*Components::MapIsDisable, [](const IsDisableComponent& c) { return c.Value; });
    m_UndoLaser.Take(*Components::MapLaser, [](const LaserComponent& c) { return c.IsActivated; });
    m_UndoAddBall.Take(*Components::MapAddBall, [](const AddBallComponent& c) { return c.IsActivated; });
    m_UndoChangeDirect.Take(*Components::MapChangeDirection,
                            [](const ChangeDirectionComponent& c) { return c.IsActivated; });
}

void SkillController::ClearSnapshot() {
    m_UndoHitPoint.Clear();
    m_UndoDisable.Clear();
    m_UndoLaser.Clear();
    m_UndoAddBall.Clear();
    m_UndoChangeDirect.Clear();
}

void SkillController::Undo() {
    if (!m_IsCanUndo || !Components::MapHitPoint) return;
    RestoreRetired();
    RestoreHitPoints();
    RestoreItemFlags();
}

// An entity cleared from the store since the shot has nothing to restore and is passed over.
void SkillController::RestoreRetired() {
    LevelTableComponent* table = Components::LevelTable.get();
    for (size_t k = 0; k < m_UndoDisable.Size(); ++k) {
        const int id = m_UndoDisable.Id(k);
        const bool retired = m_UndoDisable.values[k];
        IsDisableComponent* current = Components::MapIsDisable->Find(id);
        if (!current || current->Value == retired) continue;
        current->Value = retired;
        if (IsActiveComponent* active = Components::MapIsActive->Find(id)) active->SetValue(!retired);
        const ObstacleComponent* o = Components::MapObstacle->Find(id);
        if (!retired && table && o) table->SetObjID(id, o->Row, table->ConvertTrueColumn(o->Col), o->Width, o->Height);
    }
}

// The grid's total is summed again from what the board holds, so it matches the restored points.
// Retired obstacles are out of play and left out of it, as the hit-point system counts them.
void SkillController::RestoreHitPoints() {
    LevelTableComponent* table = Components::LevelTable.get();
    if (table) table->totalHP = 0;
    for (size_t k = 0; k < m_UndoHitPoint.Size(); ++k) {
        const int id = m_UndoHitPoint.Id(k);
        const int saved = m_UndoHitPoint.values[k];
        const HitPointComponent* current = Components::MapHitPoint->Find(id);
        if (!current) continue;
        if (IsObjectActive(id) && current->Value != saved && Systems::HitPoint) {
            Systems::HitPoint->EnableText(id);
            Systems::HitPoint->SetHP(id, saved);
        }
        const IsDisableComponent* retired = Components::MapIsDisable->Find(id);
        if (table && !(retired && retired->Value)) table->totalHP += current->Value;
    }
}

void SkillController::RestoreItemFlags() {
    for (size_t k = 0; k < m_UndoLaser.Size(); ++k) {
        LaserComponent* laser = Components::MapLaser->Find(m_UndoLaser.Id(k));
        if (laser && IsObjectActive(m_UndoLaser.Id(k))) laser->IsActivated = m_UndoLaser.values[k];
    }
    for (size_t k = 0; k < m_UndoChangeDirect.Size(); ++k) {
        ChangeDirectionComponent* changer = Components::MapChangeDirection->Find(m_UndoChangeDirect.Id(k));
        if (changer && IsObjectActive(m_UndoChangeDirect.Id(k))) changer->IsActivated = m_UndoChangeDirect.values[k];
    }
    for (size_t k = 0; k < m_UndoAddBall.Size(); ++k) {
        const int id = m_UndoAddBall.Id(k);
        AddBallComponent* item = Components::MapAddBall->Find(id);
        if (!item || !IsObjectActive(id) || item->IsActivated == m_UndoAddBall.values[k]) continue;
        item->IsActivated = false;
        item->CurrentTween.Kill();
        if (TweenComponent* flight = Components::MapTween->Find(id)) flight->Value.Kill();
        // Given back rather than only hidden: a later pick-up then flies a ball of its own again.
        if (item->CloneObj && Systems::Disable) Systems::Disable->DestroyObject(item->CloneObj.Get());
        item->CloneObj = nullptr;
    }
}

} // namespace Nalvo2
