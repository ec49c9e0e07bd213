/*
 * Gives SpriteArt a resolver that looks a key up in RecipeSprites and answers a copy of the
 * recipe, or none.
 */
#include "engine/recipe_art/RecipeArt.h"

#include "engine/art/SpriteArt.h"
#include "engine/prefabs/RecipeSprites.h"

namespace engine {

int RecipeArt::Install() {
    return SpriteArt::AddResolver([](const std::string& key) -> std::optional<ShapeRecipe> {
        std::shared_ptr<const SpriteRecipe> recipe = RecipeSprites::RecipeFor(key);
        if (!recipe) return std::nullopt;
        return *recipe;
    });
}

} // namespace engine
