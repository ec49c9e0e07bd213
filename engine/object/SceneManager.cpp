/*
 * Keeps the registered scene recipes, the active index and at most one pending load in a static
 * state. LoadScene only records a request; Runtime calls ProcessPendingLoad at the end of the
 * frame, which hands it to LoadSceneNow.
 */
#include "engine/object/SceneManager.h"

#include <map>

#include "engine/log/Debug.h"
#include "engine/object/World.h"

namespace engine {
namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Recipe recipe;
};

struct SceneState {
    std::map<int, SceneEntry> registry;
    int active = -1;
    int pending = -1;
};

SceneState& State() {
    static SceneState state;
    return state;
}

} // namespace

void SceneManager::Register(int index, std::string name, Recipe recipe) {
    // Registering an index again replaces its name and recipe.
    State().registry[index] = SceneEntry{std::move(name), std::move(recipe)};
}

// The active index and a pending load are reset too, both to -1.
void SceneManager::ClearRegistry() { State() = SceneState{}; }

void SceneManager::LoadScene(int index) {
    if (!State().registry.count(index)) {
        Debug::LogError("Scene with build index " + std::to_string(index) + " couldn't be loaded: not registered");
        return;
    }
    // A later request in the same frame replaces this one, so only the last scene is loaded.
    State().pending = index;
}

void SceneManager::LoadSceneNow(int index) {
    auto it = State().registry.find(index);
    if (it == State().registry.end()) {
        Debug::LogError("Scene with build index " + std::to_string(index) + " couldn't be loaded: not registered");
        return;
    }
    World& world = World::Current();
    world.DestroyAllButSurvivors();
    // Set before the recipe runs, so the recipe sees its own scene as active.
    State().active = index;
    world.BeginBuild();
    if (it->second.recipe) it->second.recipe();
    world.EndBuild();
}

int SceneManager::activeSceneIndex() { return State().active; }

std::string SceneManager::activeSceneName() {
    auto it = State().registry.find(State().active);
    return it == State().registry.end() ? std::string() : it->second.name;
}

void SceneManager::ProcessPendingLoad() {
    int pending = State().pending;
    if (pending < 0) return;
    // Cleared before loading, so a LoadScene call made by the recipe survives and is handled at
    // the end of the next frame.
    State().pending = -1;
    LoadSceneNow(pending);
}

} // namespace engine
