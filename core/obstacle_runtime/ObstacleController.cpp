/*
 * Passes ball contacts on to the obstacle's groups and the sound system, and does the per-step
 * work over the shared component maps. A touch on an endless-ball board leaves a mark and a start
 * time on the obstacle's record; the fixed update later compares that time with the clock and
 * switches the object off. Game events open and close the gate on the fixed update, while the
 * contact methods do not look at it.
 */
#include "core/obstacle_runtime/ObstacleController.h"

#include "core/components/Components.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/Systems.h"
#include "engine/object/Time.h"

namespace Nalvo2 {
namespace {

// A null Level counts as not endless, so callers need no check of their own.
bool IsEndlessBall() { return Components::Level && Components::Level->isEndlessBall; }

} // namespace

void ObstacleController::OnBallHit(int hitObjID, int ballObjID) {
    if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(hitObjID))
        groups->OnObstacleHit(ballObjID, hitObjID);
    if (Systems::Sound) Systems::Sound->PlayAudioBallHit(hitObjID);
}

void ObstacleController::OnWaitDestroyHit(int hitObjID, int) {
    if (!IsEndlessBall()) return;
    ObstacleComponent* obstacle = Components::MapObstacle->Find(hitObjID);
    // A later touch must not restart the wait: touched at 10 s and again at 14 s, the item still
    // counts from 10 s.
    if (!obstacle || obstacle->IsWaitDestroy) return;
    obstacle->IsWaitDestroy = true;
    obstacle->TimeStartWaitDestroy = engine::Time::time();
}

void ObstacleController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
    case GameEvent::TEST_RESUME:
    case GameEvent::TEST_SLOW: m_IsActive = true; break;
    case GameEvent::TEST_PAUSE: m_IsActive = false; break;
    default: break;
    }
}

void ObstacleController::BehaviourFixedUpdate(float deltaTime) {
    if (!m_IsActive) return;
    Rotate(deltaTime);
    if (IsEndlessBall()) HideWaitedItems();
}

// Retired obstacles turn too; their objects are off, so nothing shows.
void ObstacleController::Rotate(float deltaTime) {
    for (int id : *Components::MapRotate->GetArrayObjID()) {
        const RotateComponent& rotate = Components::MapRotate->Get(id);
        if (!rotate.Transform) continue;
        const float angle = rotate.Speed * deltaTime;
        // At Speed 90 a step of 0.02 s turns the obstacle by 1.8 degrees, subtracted when
        // clockwise.
        rotate.Transform->SetLocalEulerZ(rotate.Transform->localEulerZ() + (rotate.IsClockwise ? -angle : angle));
    }
}

// Switched off, not retired: the item keeps its cells and records until the board is cleared.
void ObstacleController::HideWaitedItems() {
    const float now = engine::Time::time();
    for (int id : *Components::MapObstacle->GetArrayObjID()) {
        const ObstacleComponent& obstacle = Components::MapObstacle->Get(id);
        // The limit itself is still too early: marked at 10 s, an item stays at exactly 16 s and
        // goes on the first step after that. The mark is not cleared here, so an expired item is
        // switched off again on later steps.
        if (!obstacle.IsWaitDestroy || now - obstacle.TimeStartWaitDestroy <= WAIT_DESTROY_TIME) continue;
        if (IsActiveComponent* active = Components::MapIsActive->Find(id)) active->SetValue(false);
    }
}

} // namespace Nalvo2
