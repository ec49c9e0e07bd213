#include "core/boot/ChooseSceneLoad.h"

#include "core/waits/WaitForSecondsRealtime.h"
#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "services/hub/ServicesManager.h"

namespace Nalvo2 {

void ChooseSceneLoad::Start() { StartRoutine(Boot()); }

engine::Routine ChooseSceneLoad::Boot() {
    co_await engine::WaitForNextFrame();
    // On a cold start the accessor creates a hub here, which goes at once: either way the game
    // scene builds the hub it uses.
    if (ServicesManager* hub = ServicesManager::instance()) engine::Destroy(hub->gameObject());
    // The authoring editor on a desktop other than macOS has no Firebase; this build never is one.
    if (!engine::Platform::IsEditor()) ServicesManager::SetUpFirebaseStatic();
    StartRoutine(LoadGameScene());
}

engine::Routine ChooseSceneLoad::LoadGameScene() {
    Tavik::WaitForSecondsRealtime wait(1.0f);
    co_await wait;
    engine::Debug::Log("Boot: loading the game scene");
    engine::SceneManager::LoadScene(GAME_SCENE_INDEX);
}

} // namespace Nalvo2
