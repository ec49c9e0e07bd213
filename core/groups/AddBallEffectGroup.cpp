/*
 * Handles an add-ball item in two steps linked by the clone kept in CloneObj. A touch marks the
 * item used, hides it and, away from an endless board, sends a new ball to DesPos; the later
 * disable slides that same ball to NextStartPos.x and switches it off.
 */
#include "core/groups/AddBallEffectGroup.h"

#include "core/components/Components.h"
#include "core/groups/ObstacleActions.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"
#include "engine/object/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "events/progress/ProgressSystems.h"

namespace Nalvo2 {
namespace {

bool IsEndlessBall() { return Components::Level && Components::Level->isEndlessBall; }

void Register(int id, engine::Tween tween) {
    if (Systems::Tweens) Systems::Tweens->SetTween(id, tween);
}

} // namespace

void AddBallEffectGroup::OnObstacleHit(int, int obsObjID) {
    AddBallComponent* item = Components::MapAddBall->Find(obsObjID);
    if (!item) return;
    item->IsActivated = true;
    if (item->Obj) item->Obj->SetActive(false);
    // An endless board stops here with the item marked but not retired; DisableObstacle retires it
    // later.
    if (IsEndlessBall()) return;

    const TransformComponent* at = Components::MapTransform->Find(obsObjID);
    // CloneObj stays set after the flight, so another touch of the same item makes no second ball.
    if (ballTemplate && !item->CloneObj) {
        engine::GameObject* ball = engine::Instantiate(ballTemplate.Get());
        // Without a transform the ball starts at DesPos, where the flight also ends, so it appears
        // in place.
        ball->transform()->SetPosition(at && at->Value ? at->Value->position() : item->DesPos);
        ball->SetActive(true);
        item->CloneObj = ball;
        Register(obsObjID,
                 engine::Tweens::Move(ball->transform(), item->DesPos, FLY_TIME).SetEase(engine::Ease::InCubic));
    }
    if (WeeklyEventSystem* weekly = Systems::WeeklyEvent.get()) {
        weekly->OnCollectAddballItem();
        if (Systems::HitPoint && Systems::HitPoint->GameMode == Mode::Classic) weekly->OnCollectAddballClassic();
    }
    RetireObstacle(obsObjID);
    if (Systems::Sound) Systems::Sound->PlayBonusAddBall();
}

void AddBallEffectGroup::DisableObstacle(int obsObjID) {
    AddBallComponent* item = Components::MapAddBall->Find(obsObjID);
    if (item && !IsEndlessBall() && item->CloneObj) {
        // The callback keeps its own reference to the ball, so it does not need the item's record
        // when the slide ends.
        engine::Ref<engine::GameObject> ball = item->CloneObj;
        engine::Tween slide = engine::Tweens::MoveX(ball->transform(), item->NextStartPos.x, FLY_TIME)
                                  .SetEase(engine::Ease::OutCirc)
                                  .OnComplete([ball] {
                                      if (ball) ball->SetActive(false);
                                  });
        // The flight was registered under the obstacle's id; the slide goes under the ball's own
        // id.
        Register(ball->GetInstanceID(), slide);
    }
    RetireObstacle(obsObjID);
}

} // namespace Nalvo2
