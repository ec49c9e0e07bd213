/*
 * Makes a sprite from a recipe on first request and hands back the same one afterwards. Two
 * indexes are filled together: by recipe address to find the sprite, and by key text to get from a
 * sprite back to its recipe.
 */
#include "engine/prefabs/RecipeSprites.h"

#include <unordered_map>

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<const SpriteRecipe> recipe; // kept so its address stays a valid key
    SpritePtr sprite;
};

struct State {
    std::unordered_map<const SpriteRecipe*, Entry> byRecipe;
    std::unordered_map<std::string, std::shared_ptr<const SpriteRecipe>> byKey;
};

State& Cache() {
    static State state;
    return state;
}

} // namespace

SpritePtr RecipeSprites::SpriteFor(const std::shared_ptr<const SpriteRecipe>& recipe) {
    if (!recipe) return nullptr;
    State& s = Cache();
    if (auto it = s.byRecipe.find(recipe.get()); it != s.byRecipe.end()) return it->second.sprite;
    SpriteSettings settings;
    settings.name = recipe->name;
    // The number of sprites made so far keeps keys apart when names repeat: two recipes named
    // "coin" made first get "recipe:0:coin" and "recipe:1:coin". Entries are never removed, so no
    // number comes twice.
    settings.recipe = "recipe:" + std::to_string(s.byRecipe.size()) + ":" + recipe->name;
    settings.pixelSize = {static_cast<float>(recipe->width), static_cast<float>(recipe->height)};
    settings.pixelsPerUnit = recipe->pixelsPerUnit;
    settings.pivot = recipe->pivot;
    // The border goes in as left, bottom, right, top.
    settings.border = {static_cast<float>(recipe->border.left), static_cast<float>(recipe->border.bottom),
                       static_cast<float>(recipe->border.right), static_cast<float>(recipe->border.top)};
    SpritePtr sprite = Sprite::Create(settings);
    s.byKey.emplace(settings.recipe, recipe);
    s.byRecipe.emplace(recipe.get(), Entry{recipe, sprite});
    return sprite;
}

std::shared_ptr<const SpriteRecipe> RecipeSprites::RecipeFor(const std::string& key) {
    const State& s = Cache();
    auto it = s.byKey.find(key);
    return it == s.byKey.end() ? nullptr : it->second;
}

size_t RecipeSprites::Count() { return Cache().byRecipe.size(); }

} // namespace engine
