#pragma once
// The player's board as the ball physics sees it: what a hit collider is comes from the store's
// obstacle records under the collider object's instance id, contacts go to the obstacle runtime,
// and random turns come from the board record's random source.
#include <functional>

#include "core/obstacle_runtime/ObstacleController.h"
#include "engine/object/InterfaceRef.h"
#include "engine/object/Ref.h"
#include "gameplay/balls/BallCastLoop.h"
#include "gameplay/balls/BallPlayHooks.h"

namespace Nalvo2 {

class StoreBallBoard final : public IBallBoardRules {
public:
    BallHitInfo Classify(const engine::RaycastHit2D& hit) override;
    void OnBallHit(int hitObjID, int ballObjID) override;
    void OnWaitDestroyHit(int hitObjID, int ballObjID) override;
    void OnAddBallHit(int hitObjID, int ballObjID) override;
    float GetRandomNumber(float minimum, float maximum) override;

    engine::Ref<ObstacleController> m_ObsController;
    engine::InterfaceRef<IObstacleHitSink> m_HitSink; // when set, contacts go here instead of the runtime
    std::function<void()> onAddBall;                  // an add-ball item was touched
};

} // namespace Nalvo2
