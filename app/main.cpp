// The game program: the desktop window, or a headless run driven frame by frame.
#include <iostream>
#include <string>
#include <vector>

#include "app/AdStandIn.h"
#include "app/AssetChecks.h"
#include "app/AutoPlayer.h"
#include "app/DesktopRun.h"
#include "app/GameScenes.h"
#include "app/Options.h"
#include "app/RunSetup.h"
#include "engine/assets/Assets.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Time.h"
#include "services/PrefsHost.h"
#include "services/sdk/StandInLog.h"

namespace {

// The window runs on the steady clock; a headless run steps a manual clock by --dt.
int Run(const app::Options& options, bool window) {
    // The runtime is reset with its clock before anything else, because the input, the scenes and
    // the frame loop below all work on the fresh runtime.
    if (window) engine::Runtime::Reset(std::make_unique<engine::SteadyClock>());
    else engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
    // Status 2 marks bad options, as in main; leaving here means that no data folder, log or scene
    // has been opened yet and EndRun isn't needed.
    if (!app::InstallInput(options)) return 2;
    Root::PrefsHost::OpenDataFolder();
    app::OpenStandInLog(engine::DataFolder::Path());
    app::RegisterScenes(options);
    // The scenes have to be registered first, since the boot scene is loaded by its index.
    engine::SceneManager::LoadSceneNow(app::BOOT_SCENE);
    int status = 0;
    if (window) {
        status = app::RunWindow(options);
    } else {
        // A negative frame count sets no limit, so only a quit request ends the loop; a count of 0
        // steps no frame at all.
        for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
            engine::Runtime::Step(options.dt);
            if (engine::Application::quitRequested()) break;
        }
        if (!app::WriteHeadlessScreenshot(options)) status = 1;
    }
    if (options.autoplay) {
        // The player's verdict is asked for even after a failed screenshot, but it counts only
        // when status is still 0, so the earlier failure isn't hidden.
        const int played = app::EndAutoplay(options.level);
        if (status == 0) status = played;
    }
    // Read before EndRun, so that the closing log line doesn't depend on what the teardown does to
    // the frame count.
    const long frames = engine::Time::frameCount();
    app::EndRun();
    Root::StandInLog::Close();
    engine::Debug::Log(std::string(window ? "Window" : "Headless") + " run finished after " + std::to_string(frames) +
                       " frames");
    return status;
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
    if (!options.verbose) engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
    if (!options.assetDir.empty()) engine::Assets::SetRoot(options.assetDir);
    if (const auto problem = app::CheckOptionsAgainstAssets(options)) {
        std::cerr << "glimmerfall: " << *problem << "\n";
        return 2;
    }
    if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
    app::ApplyDesktopSettings(options);
    const bool window = !options.headless && app::WindowAvailable();
    // Without a window nobody can close the game, so an unlimited run falls back to 600 frames. A
    // count given by the user stays, and so does an unlimited run that asked for headless itself.
    if (!options.headless && !window && options.frames < 0) options.frames = 600;
    return Run(options, window);
}
