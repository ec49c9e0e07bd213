#pragma once
// Platform sprites made from sprite recipes, one per recipe. Each sprite's recipe key names its
// recipe, which the drawing backend looks up to render the pixels.
#include <memory>
#include <string>

#include "engine/recipes/SpriteRecipe.h"
#include "engine/render/Sprite.h"

namespace engine {

class RecipeSprites {
public:
    // The same sprite for the same recipe; none for none.
    static SpritePtr SpriteFor(const std::shared_ptr<const SpriteRecipe>& recipe);
    // The recipe behind a sprite's recipe key, or none.
    static std::shared_ptr<const SpriteRecipe> RecipeFor(const std::string& key);
    static size_t Count();
};

} // namespace engine
