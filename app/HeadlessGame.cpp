#include "app/HeadlessGame.h"

#include "app/GameScenes.h"
#include "app/SceneRecords.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/WebClient.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Time.h"
#include "services/PrefsHost.h"

namespace app {

std::optional<GameResult> PlayHeadless(Options options, long maxFrames) {
    options.headless = true;
    std::optional<GameResult> result;
    engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
    engine::Input::Reset();
    std::shared_ptr<engine::ScriptedInput> script;
    if (!options.inputFile.empty()) {
        auto loaded = engine::ScriptedInput::Load(options.inputFile);
        if (!loaded) return std::nullopt;
        script = std::make_shared<engine::ScriptedInput>(std::move(*loaded));
    }
    engine::ScriptedInput::Install(script);
    Root::PrefsHost::OpenInMemory();
    ResetRecords();
    RegisterScenes(options, [&result](const GameResult& r) { result = r; });
    engine::SceneManager::LoadSceneNow(BOOT_SCENE);
    for (long frame = 0; frame < maxFrames && !result; ++frame) engine::Runtime::Step(options.dt);
    engine::WebClient::Shared().Shutdown();
    engine::Runtime::Shutdown();
    Root::PrefsHost::Close();
    return result;
}

} // namespace app
