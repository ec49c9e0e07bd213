#pragma once
// The look of an explosive going off, shared by the hit-point system (an explosive killed by
// damage) and the explosion-effect group: a pooled copy of the look for the explosive's
// direction, laid across the board through the obstacle, kept in the record's ObjFX and played.
#include "core/effects/EffectConfig.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/math/Vector.h"

namespace Nalvo2 {

// `at` is the obstacle's world position. The copy the record held before goes back to its pool
// first, so a look played twice leaves one copy out, not two. Null when the template is empty.
engine::GameObject* PlayBlastLook(ExploseComponent& explose, const EffectConfig& config, engine::Vector3 at);

// Gives an object back to its pool and forgets it, so no later return can hand it back twice.
void ReturnPooled(engine::Ref<engine::GameObject>& obj);

} // namespace Nalvo2
