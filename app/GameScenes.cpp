#include "app/GameScenes.h"

#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"

namespace app {
namespace {

// The portrait view of the board: orthographic, looking along +z from in front of the board.
void AddMainCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->transform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetMainTag(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x1B, 0x1F, 0x2A));
}

// The game scene: the main camera, and the event controller with every controller placed under it.
void BuildGameScene() {
    AddMainCamera();
    engine::GameObject* root = engine::GameObject::Create("EventController");
    root->AddComponent<Nalvo2::EventController>();
}

} // namespace

void RegisterScenes() {
    engine::SceneManager::Register(BOOT_SCENE, "Boot", [] {});
    engine::SceneManager::Register(GAME_SCENE, "Game", BuildGameScene);
}

} // namespace app
