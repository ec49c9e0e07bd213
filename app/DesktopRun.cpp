#include "app/DesktopRun.h"

#include "app/AdOverlay.h"
#include "app/FacebookAccountPanel.h"

#include <chrono>
#include <future>
#include <iostream>
#include <memory>

#include <SDL.h>

#include "engine/audio/AudioOutput.h"
#include "engine/device/NativeAlert.h"
#include "engine/object/Runtime.h"
#include "engine/recipe_art/RecipeArt.h"
#include "engine/render/Screen.h"
#include "engine/sdl/DesktopWindow.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/MixerOutput.h"
#include "engine/sdl/OffscreenFrame.h"

namespace app {
namespace {

// Missing fonts are worth one clear line on the console: texts will be missing from the picture.
void ReportFonts() {
    const std::string problem = engine::Fonts::Problem();
    if (!problem.empty()) std::cerr << "glimmerfall: " << problem << "\n";
}

} // namespace

void ApplyDesktopSettings(const Options& options) {
    if (!options.fontDir.empty()) engine::Fonts::SetFolder(options.fontDir);
    // Pictures of templates and obstacle types are recipes read from their records.
    engine::RecipeArt::Install();
}

bool WindowAvailable() {
    if (engine::DesktopWindow::DisplayAvailable()) return true;
    std::cerr << "glimmerfall: no display found, running headless\n";
    return false;
}

int RunWindow(const Options& options) {
    // The audio device can take a tenth of a second to open, longer when there is none: it opens
    // on a worker while the window opens and the first frames draw, and the game is heard from
    // the frame after it is there.
    std::future<std::unique_ptr<engine::MixerOutput>> opening = std::async(std::launch::async, engine::MixerOutput::Open);
    std::unique_ptr<engine::MixerOutput> sound;
    auto takeSound = [&opening, &sound] {
        sound = opening.get();
        engine::Audio::SetOutput(sound.get());
    };
    std::string error;
    auto window = engine::DesktopWindow::Open(engine::WindowSettings{}, error);
    if (!window) {
        std::cerr << "glimmerfall: " << error << "\n";
        opening.wait();
        return 1;
    }
    ReportFonts();
    const int soundHook = engine::Runtime::AddHook(engine::FrameStage::BeforeUpdate, [&opening, &takeSound] {
        if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) takeSound();
    });
    // The device's dialogs, over the window: alerts as SDL's message box, the Facebook login as
    // the test-account panel, the stand-in network's ads as overlays.
    engine::NativeAlert::SetPresenter([sdlWindow = window->window()](const engine::AlertMessage& alert) {
        const SDL_MessageBoxButtonData button{
            SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, alert.button.c_str()};
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, sdlWindow, alert.title.c_str(), alert.message.c_str(),
                                     1, &button, nullptr};
        int pressed = 0;
        SDL_ShowMessageBox(&box, &pressed);
    });
    FacebookAccountPanel::Install();
    AdOverlay::Install();
    engine::FrameLoopSettings loop;
    loop.frames = options.frames;
    loop.screenshot = options.screenshot;
    engine::FrameLoop::Run(*window, loop);
    engine::Runtime::RemoveHook(soundHook);
    if (opening.valid()) takeSound(); // still opening: wait, so that it is closed below
    engine::NativeAlert::SetPresenter(nullptr);
    engine::Audio::SetOutput(nullptr);
    sound.reset();
    window.reset();
    // Ends what SDL started on its own (the desktop bus among them).
    SDL_Quit();
    return 0;
}

bool WriteHeadlessScreenshot(const Options& options) {
    if (options.screenshot.empty()) return true;
    ReportFonts();
    engine::OffscreenFrame frame(engine::Screen::width(), engine::Screen::height());
    if (!frame.ok()) return false;
    const int hook = engine::Runtime::AddHook(engine::FrameStage::Render, [&frame] { frame.Draw(); });
    engine::Runtime::Step(options.dt);
    engine::Runtime::RemoveHook(hook);
    return frame.SavePng(options.screenshot);
}

} // namespace app
