#pragma once
// Which recipe draws a sprite: a sprite names its recipe by a key (Sprite::recipe()). By default
// the key is an asset key as LoadShapeRecipe reads it; code that makes sprites from recipes of
// its own (built in code, read inline from records) adds a resolver for its keys.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/art/ShapeRecipe.h"

namespace engine {

class SpriteArt {
public:
    // Answers for the keys it knows, none for others (the next resolver, then the assets, are asked).
    using Resolver = std::function<std::optional<ShapeRecipe>(const std::string& key)>;

    static int AddResolver(Resolver resolver);
    static void RemoveResolver(int id);
    // Registers a recipe under a key directly.
    static void Define(const std::string& key, const ShapeRecipe& recipe);
    // The recipe for the key, looked up once and kept; none (logged once) when nothing knows it.
    static std::shared_ptr<const ShapeRecipe> Find(const std::string& key);
    // Forgets what was looked up and defined, and the resolvers.
    static void Reset();
};

} // namespace engine
