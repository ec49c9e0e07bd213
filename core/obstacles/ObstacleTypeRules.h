#pragma once
// The rules every authored obstacle type must follow: a template the factory can use (root
// picture and collider, child 0 the label anchor, child 1 the shadow) and the parts its groups
// rely on. A type that breaks one would fail only later, at its first hit or spawn.
#include "core/obstacles/ObstacleTypeData.h"
#include "engine/recipes/JsonRead.h"

namespace Nalvo2 {

// Sizes beyond the widest board the editor offers are authoring slips.
constexpr int MAX_OBSTACLE_CELLS = 13;

// Adds one problem per broken rule, each starting with `where`; true when none.
bool CheckObstacleTypeRules(const ObstacleTypeData& type, const std::string& where, engine::Problems& problems);

} // namespace Nalvo2
