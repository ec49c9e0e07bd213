// The game program: the desktop window, or a headless run driven frame by frame.
#include <iostream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/Options.h"
#include "engine/assets/Assets.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"
#include "engine/net/WebClient.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Time.h"
#include "services/PrefsHost.h"

namespace {

// The end of a run: no web reply may reach the game while it is torn down, then the quit
// hooks write the records, and the stores are flushed and closed.
void Quit() {
    engine::WebClient::Shared().Shutdown();
    engine::Runtime::Shutdown();
    Root::PrefsHost::Close();
}

int RunHeadless(const app::Options& options) {
    engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
    Root::PrefsHost::OpenDataFolder();
    app::RegisterScenes();
    engine::SceneManager::LoadSceneNow(app::BOOT_SCENE);
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        engine::Runtime::Step(options.dt);
        if (engine::Application::quitRequested()) break;
    }
    const long frames = engine::Time::frameCount();
    Quit();
    engine::Debug::Log("Headless run finished after " + std::to_string(frames) + " frames");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "glimmerfall: " << parsed.error << "\n" << app::UsageText();
        return 2;
    }
    app::Options options = *parsed.options;
    if (options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (!options.assetDir.empty()) engine::Assets::SetRoot(options.assetDir);
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
    if (!options.headless) {
        std::cerr << "glimmerfall: this build has no window yet; running headless\n";
        if (options.frames < 0) options.frames = 600;
    }
    return RunHeadless(options);
}
