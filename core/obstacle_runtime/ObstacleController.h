#pragma once
// The one door through which ball physics reports contacts with obstacles, and the per-step
// driver of what obstacles do on their own: rotating obstacles turn, and on an endless-ball
// board items a ball has touched disappear a fixed time later. It works only while a game runs,
// so rotation and the wait stand still while the pause screen shows.
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"

namespace Nalvo2 {

class ObstacleController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    // Game seconds after its first touch before an item of an endless-ball board disappears.
    static constexpr float WAIT_DESTROY_TIME = 6.0f;

    // A contact: the obstacle's groups react, then the hit sound for obstacles that have one.
    void OnBallHit(int hitObjID, int ballObjID);
    // A laser item or direction changer touched on an endless-ball board starts its wait once.
    void OnWaitDestroyHit(int hitObjID, int ballObjID);

    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void BehaviourStart(EventController*) override {}
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float deltaTime) override;

    bool IsActive() const { return m_IsActive; }

private:
    void Rotate(float deltaTime);
    void HideWaitedItems();

    bool m_IsActive = false;
};

} // namespace Nalvo2
