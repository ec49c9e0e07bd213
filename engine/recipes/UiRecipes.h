#pragma once
// Reads the interface parts of an object template ("rect", "image", "button", "group", "scroll",
// "layout", "slider", "mask") into it; faults are added to `problems`.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/recipes/JsonRead.h"
#include "engine/recipes/ObjectTemplate.h"

namespace engine {

using SpriteReader =
    std::function<std::shared_ptr<const SpriteRecipe>(const nlohmann::json&, const std::string&, Problems&)>;

void ReadUiParts(const JsonRead& r, ObjectTemplate& t, const SpriteReader& readSprite);
// "middle-center" and its eight neighbours; false for anything else.
bool IsTextAlignment(const std::string& text);

} // namespace engine
