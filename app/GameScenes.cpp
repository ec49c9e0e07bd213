#include "app/GameScenes.h"

#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"

namespace app {
namespace {

// The game scene has one root: the event controller, with every controller placed under it.
void BuildGameScene() {
    engine::GameObject* root = engine::GameObject::Create("EventController");
    root->AddComponent<Nalvo2::EventController>();
}

} // namespace

void RegisterScenes() {
    engine::SceneManager::Register(BOOT_SCENE, "Boot", [] {});
    engine::SceneManager::Register(GAME_SCENE, "Game", BuildGameScene);
}

} // namespace app
