/*
 * Sends a row of window events to WindowPause and checks after each which pause hooks a listening
 * component received. The steps share one WindowPause, so each result depends on the events before
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/sdl/WindowPause.h"

using namespace engine;

namespace {

// Filled by the listener and cleared before each step, so a step sees only its own hooks.
std::vector<std::string> g_hooks;

class PauseListener : public Component {
public:
    void OnApplicationPause(bool paused) override { g_hooks.push_back(paused ? "pause" : "resume"); }
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

struct Step {
    Uint8 event;
    std::vector<std::string> hooks; // sent for this event
};

} // namespace

TEST(WindowPauseTest, LeavingTheWindowPausesOnceAndComingBackResumesOnce) {
    // The application runs only while the window is neither minimized nor without focus.
    // Minimizing after the focus is lost therefore adds no second pause, and restoring resumes
    // only when the focus is not missing as well.
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_FOCUS_LOST, {"pause"}},
        {SDL_WINDOWEVENT_MINIMIZED, {}},
        {SDL_WINDOWEVENT_RESTORED, {}}, // still without the focus
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"resume"}},
        {SDL_WINDOWEVENT_MOVED, {}},
        {SDL_WINDOWEVENT_MINIMIZED, {"pause"}},
        {SDL_WINDOWEVENT_RESTORED, {"resume"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}},
    };
    Runtime::Reset(std::make_unique<ManualClock>());
    GameObject::Create("Listener")->AddComponent<PauseListener>();
    WindowPause pause;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        g_hooks.clear();
        pause.Handle(WindowEvent(steps[i].event));
        EXPECT_EQ(g_hooks, steps[i].hooks);
    }
    Runtime::Shutdown();
}
