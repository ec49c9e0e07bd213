#pragma once
// What a controller implements to be driven by the scene root: listeners hear raised events,
// behaviours get the start, per-frame and fixed-step calls.
#include "core/events/Box.h"
#include "core/events/GameEvent.h"

namespace Nalvo2 {

class EventController;

class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) = 0;
};

class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    virtual void BehaviourStart(EventController* eventController) = 0;
    virtual void BehaviourUpdate() = 0;
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

} // namespace Nalvo2
