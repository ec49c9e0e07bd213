#pragma once
// Reads sprite recipes and object templates, given inline or by asset path ("Sprites/Ball"),
// and keeps each one read by path so records that share it share one copy.
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/recipes/JsonRead.h"
#include "engine/recipes/ObjectTemplate.h"
#include "engine/recipes/SpriteRecipe.h"

namespace engine {

class RecipeLibrary {
public:
    // `value` is a recipe object or the asset path of one; none with problems added on a fault.
    std::shared_ptr<const SpriteRecipe> Sprite(const nlohmann::json& value, const std::string& where,
                                               Problems& problems);
    std::shared_ptr<const ObjectTemplate> Template(const nlohmann::json& value, const std::string& where,
                                                   Problems& problems);

    std::shared_ptr<const SpriteRecipe> SpriteAt(const std::string& path, Problems& problems);
    std::shared_ptr<const ObjectTemplate> TemplateAt(const std::string& path, Problems& problems);

private:
    std::optional<ObjectTemplate> ReadTemplate(const nlohmann::json& value, const std::string& where,
                                               Problems& problems, int depth);
    std::optional<ParticlesRecipe> ReadParticles(const nlohmann::json& value, const std::string& where,
                                                 Problems& problems);

    std::unordered_map<std::string, std::shared_ptr<const SpriteRecipe>> sprites_;
    std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> templates_;
};

} // namespace engine
