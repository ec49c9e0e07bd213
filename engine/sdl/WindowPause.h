#pragma once
// The application pause of the desktop. A phone pauses a game whenever it leaves the screen, and
// the game saves then; on the desktop those moments are the window losing the keyboard focus or
// being minimised. The pause hook is sent once as the window leaves, and the resume once it has
// both back.
#include <SDL.h>

namespace engine {

class WindowPause {
public:
    void Handle(const SDL_Event& event);
    bool paused() const { return paused_; }

private:
    bool focusLost_ = false;
    bool minimised_ = false;
    bool paused_ = false;
};

} // namespace engine
