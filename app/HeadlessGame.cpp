/*
 * Plays one game in this process by loading the boot scene and stepping the engine until the
 * result callback fills a local or the frame budget runs out. Input, preferences and records are
 * set up before the scene loads, because its objects use them.
 */
#include "app/HeadlessGame.h"

#include "app/AutoPlayer.h"
#include "app/GameScenes.h"
#include "app/RunSetup.h"
#include "app/SceneRecords.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Time.h"
#include "services/PrefsHost.h"

namespace app {

std::optional<GameResult> PlayHeadless(Options options, long maxFrames) {
    options.headless = true;
    std::optional<GameResult> result;
    engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
    if (!InstallInput(options)) return std::nullopt;
    Root::PrefsHost::OpenInMemory();
    ResetRecords();
    RegisterScenes(options, [&result](const GameResult& r) { result = r; });
    engine::SceneManager::LoadSceneNow(BOOT_SCENE);
    for (long frame = 0; frame < maxFrames && !result; ++frame) engine::Runtime::Step(options.dt);
    if (!result) EndAutoplay(options.level);
    EndRun();
    return result;
}

} // namespace app
