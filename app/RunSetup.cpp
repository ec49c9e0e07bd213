/*
 * Sets up input before a run and takes the run down afterwards, keeping the current script so that
 * ScriptHasEvents can ask how far it has played.
 */
#include "app/RunSetup.h"

#include "app/OnlineServices.h"

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/WebClient.h"
#include "engine/object/Runtime.h"
#include "engine/pointer/PointerRouter.h"
#include "services/PrefsHost.h"

namespace app {
namespace {

std::shared_ptr<engine::ScriptedInput>& CurrentScript() {
    static std::shared_ptr<engine::ScriptedInput> script;
    return script;
}

} // namespace

bool ScriptHasEvents() { return CurrentScript() && !CurrentScript()->finished(); }

bool InstallInput(const Options& options) {
    engine::Input::Reset();
    engine::PointerRouter::Reset();
    std::shared_ptr<engine::ScriptedInput> script;
    if (!options.inputFile.empty()) {
        auto loaded = engine::ScriptedInput::Load(options.inputFile);
        // The old input is already reset here, but nothing new is installed, so the caller can't
        // go on with the run.
        if (!loaded) return false;
        script = std::make_shared<engine::ScriptedInput>(std::move(*loaded));
    }
    CurrentScript() = script;
    // The script is null without an input file. Otherwise it is the same object CurrentScript()
    // holds.
    engine::ScriptedInput::Install(script);
    engine::PointerRouter::Install();
    return true;
}

void EndRun() {
    CurrentScript().reset();
    // The web client goes before the server it may be talking to, and the stores close last
    // because the quit hooks still write to them.
    engine::WebClient::Shared().Shutdown();
    StopEmbeddedServer();
    engine::Runtime::Shutdown();
    Root::PrefsHost::Close();
}

} // namespace app
