/*
 * Merges two separate window conditions, focus and visibility, into one paused state and notifies
 * Runtime when that state flips.
 */
#include "engine/sdl/WindowPause.h"

#include "engine/object/Runtime.h"

namespace engine {

void WindowPause::Handle(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    default: return;
    }
    const bool away = focusLost_ || minimised_;
    // Minimising after the focus is lost sends no second pause, and regaining focus while still
    // minimised sends no resume.
    if (away == paused_) return;
    paused_ = away;
    Runtime::SendApplicationPause(away);
}

} // namespace engine
