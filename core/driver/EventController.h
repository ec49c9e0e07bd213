#pragma once
// The game scene's root: finds the controllers placed under it, starts them in a fixed order
// with the services, and drives their frame and 60 Hz fixed-step calls. Controllers talk to
// each other through RaiseEvent.
#include "core/events/EventBus.h"

namespace Nalvo2 {

class EventController final : public EventBus {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    static constexpr int TARGET_FRAME_RATE = 60;
};

} // namespace Nalvo2
