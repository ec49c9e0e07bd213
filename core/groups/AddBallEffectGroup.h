#pragma once
// An add-ball item: a touched item turns into a ball picture that flies to the launch line, and
// at the end of the turn slides to the next launch point and disappears. On an endless-ball board
// the ball controller adds the ball to the running stream at once, so the item only disappears.
#include "core/groups/ObstacleGroupBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

class AddBallEffectGroup : public ObstacleGroupBase {
public:
    static constexpr float FLY_TIME = 0.5f; // seconds of the flight and of the slide

    // The pick-up: the item off; away from an endless board the flight, the weekly counts, the
    // retire and the sound.
    void OnObstacleHit(int ballObjID, int obsObjID) override;
    // The end-of-turn landing (the mode has set NextStartPos), then the retire.
    void DisableObstacle(int obsObjID) override;

    // The current ball skin's ball; the ball-skin shop sets it.
    engine::Ref<engine::GameObject> ballTemplate;
};

} // namespace Nalvo2
