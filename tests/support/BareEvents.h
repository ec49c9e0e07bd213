#pragma once
// For scenes whose tests raise events by name alone: the parameters the game sends with the
// events that carry some (the level's index with the level play event, a start and a direction
// with a shot), so that the raise fits its event's layout.
#include "core/events/Box.h"
#include "core/events/GameEvent.h"
#include "engine/math/Vector.h"

namespace glimmer_test {

inline Nalvo2::Params WithLayout(Nalvo2::GameEvent e, const Nalvo2::Params& param) {
    if (!param.empty()) return param;
    if (e == Nalvo2::GameEvent::CLICK_PLAY_LEVEL) return {0};
    if (e == Nalvo2::GameEvent::TEST_SHOT_BALL) return {engine::Vector3{}, engine::Vector3{0, 1, 0}};
    return param;
}

} // namespace glimmer_test
