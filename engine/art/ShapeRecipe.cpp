/*
 * Finds a recipe's JSON by key and turns it into a record. LoadShapeRecipe takes the file, or the
 * entry named after '#', and passes it to ReadShapeRecipe, which logs each problem
 * ReadSpriteRecipe collected.
 */
#include "engine/art/ShapeRecipe.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace engine {

std::optional<ShapeRecipe> ReadShapeRecipe(const nlohmann::json& value, const std::string& where) {
    Problems problems;
    std::optional<ShapeRecipe> recipe = ReadSpriteRecipe(value, where, problems);
    for (const std::string& problem : problems) Debug::LogError("Sprite recipe " + problem);
    return recipe;
}

std::optional<ShapeRecipe> LoadShapeRecipe(const std::string& key) {
    const size_t hash = key.find('#');
    // Without a '#', hash is npos and substr returns the whole key.
    const std::string path = key.substr(0, hash);
    std::optional<nlohmann::json> file = Assets::LoadJson(path);
    if (!file) return std::nullopt;
    if (hash == std::string::npos) return ReadShapeRecipe(*file, key);
    const std::string entry = key.substr(hash + 1);
    // The first entry with the name wins; elements that are not objects are passed over.
    if (file->is_object() && file->contains("sprites") && (*file)["sprites"].is_array())
        for (const auto& e : (*file)["sprites"])
            if (e.is_object() && e.value("name", std::string()) == entry) return ReadShapeRecipe(e, key);
    Debug::LogError("Sprite recipe " + key + ": the set " + path + " has no entry named \"" + entry + "\"");
    return std::nullopt;
}

} // namespace engine
