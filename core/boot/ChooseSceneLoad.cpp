#include "core/boot/ChooseSceneLoad.h"

#include "core/events/ServicesStartup.h"
#include "core/waits/WaitForSecondsRealtime.h"
#include "engine/device/Platform.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"

namespace Nalvo2 {

void ChooseSceneLoad::Start() { StartRoutine(Boot()); }

engine::Routine ChooseSceneLoad::Boot() {
    co_await engine::WaitForNextFrame();
    if (IServicesStartup* services = ServicesStartup::Connected()) {
        // Either way the game scene builds the hub it uses.
        services->RemoveLeftHub();
        // The authoring editor on a desktop other than macOS has no Firebase; this build never is one.
        if (!engine::Platform::IsEditor()) services->SetUpEarly();
    }
    StartRoutine(LoadGameScene());
}

engine::Routine ChooseSceneLoad::LoadGameScene() {
    Tavik::WaitForSecondsRealtime wait(1.0f);
    co_await wait;
    engine::Debug::Log("Boot: loading the game scene");
    engine::SceneManager::LoadScene(GAME_SCENE_INDEX);
}

} // namespace Nalvo2
