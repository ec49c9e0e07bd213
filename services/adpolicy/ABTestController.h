#pragma once
// The tall-screen layout test: on a screen at least 41/30 as tall as it is wide the play area
// moves up by its tall-screen raise from wherever the scene placed it (the board's walls, stop
// line and launch zone follow it at the board's set-up) and the ad policy is told the variant
// (SET_AB_BANNER [1]); wider screens keep the layout. It acts once, when its behaviour starts.
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Nalvo2 {

class ABTestController : public engine::Component, public IEventBehaviour {
public:
    static constexpr float TALL_RATIO = 41.0f / 30.0f;
    // The tall-screen place is this far from the scene's own: the same move on any board layout.
    static constexpr engine::Vector3 TALL_PLAY_AREA_RAISE{0.0f, 0.22f, 0.0f};

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}

    // Scene reference: the play area's object.
    engine::Ref<engine::Transform> m_PlayArea;

private:
    EventController* m_EventController = nullptr;
};

} // namespace Nalvo2
