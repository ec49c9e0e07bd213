/*
 * Keeps one table of recipes by key for the whole program. Find asks that table, then the
 * resolvers, then the assets, and stores the answer, even a null one.
 */
#include "engine/art/SpriteArt.h"

#include <map>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct State {
    std::vector<std::pair<int, SpriteArt::Resolver>> resolvers;
    std::map<std::string, std::shared_ptr<const ShapeRecipe>> known; // null: looked up and missing
    int nextId = 1;
};

State& Art() {
    static State state;
    return state;
}

} // namespace

int SpriteArt::AddResolver(Resolver resolver) {
    State& s = Art();
    s.resolvers.emplace_back(s.nextId, std::move(resolver));
    // Forgets the misses, so that the new resolver is asked for keys nobody knew before; recipes
    // already found stay.
    std::erase_if(s.known, [](const auto& entry) { return entry.second == nullptr; });
    return s.nextId++;
}

void SpriteArt::RemoveResolver(int id) {
    // Recipes this resolver has already supplied stay in known.
    std::erase_if(Art().resolvers, [id](const auto& r) { return r.first == id; });
}

void SpriteArt::Define(const std::string& key, const ShapeRecipe& recipe) {
    // Replaces an earlier entry; holders of the old pointer keep the old recipe.
    Art().known[key] = std::make_shared<const ShapeRecipe>(recipe);
}

std::shared_ptr<const ShapeRecipe> SpriteArt::Find(const std::string& key) {
    State& s = Art();
    if (auto it = s.known.find(key); it != s.known.end()) return it->second;
    std::optional<ShapeRecipe> found;
    // Resolvers are asked in the order they were added, and the first answer wins.
    for (const auto& [id, resolve] : s.resolvers)
        if ((found = resolve(key))) break;
    if (!found && !key.empty()) found = LoadShapeRecipe(key);
    if (!found) Debug::LogWarning("No sprite recipe for \"" + key + "\"; it is drawn as a plain box");
    auto recipe = found ? std::make_shared<const ShapeRecipe>(*found) : nullptr;
    s.known[key] = recipe;
    return recipe;
}

void SpriteArt::Reset() { Art() = State{}; }

} // namespace engine
