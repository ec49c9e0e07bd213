#pragma once
// Lets the drawing find the recipes of sprites made by RecipeSprites (keys "recipe:..."): the
// templates' and obstacle types' pictures, read from records, draw like asset recipes.
#include <optional>
#include <string>

#include "engine/art/ShapeRecipe.h"
#include "engine/recipes/SpriteRecipe.h"

namespace engine {

class RecipeArt {
public:
    // The same picture as a shape recipe for drawing.
    static ShapeRecipe ToShape(const SpriteRecipe& recipe);
    // Adds the resolver to SpriteArt (again after SpriteArt::Reset); returns its id.
    static int Install();
};

} // namespace engine
