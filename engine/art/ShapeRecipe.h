#pragma once
// The recipes pictures are drawn from: the sprite recipes under assets/ ("Sprites/...", or one
// entry of a set such as "SpriteHp/Square", whose file is {"sprites": [{"name": ..., ...}, ...]}).
// The record and its JSON form are the sprite recipe's (engine/recipes/SpriteRecipe.h).
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/recipes/SpriteRecipe.h"

namespace engine {

using ShapeRecipe = SpriteRecipe;

// The recipe, or none with each fault logged (naming `where`).
std::optional<ShapeRecipe> ReadShapeRecipe(const nlohmann::json& value, const std::string& where);
// By asset key: "Sprites/Obstacles/Stone" is that file; "SpriteHp/Square#Square 3" the entry of
// that name in a set. None (logged) when missing or bad.
std::optional<ShapeRecipe> LoadShapeRecipe(const std::string& key);

} // namespace engine
