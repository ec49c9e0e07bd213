#pragma once
// Lets the drawing find the recipes of sprites made by RecipeSprites (keys "recipe:..."): the
// templates' and obstacle types' pictures, read from records, draw like asset recipes.
#include "engine/art/ShapeRecipe.h"

namespace engine {

class RecipeArt {
public:
    // Adds the resolver to SpriteArt (again after SpriteArt::Reset); returns its id.
    static int Install();
};

} // namespace engine
