/*
 * Passes an address to the installed handler and remembers it, with both held in one state that
 * Reset clears together.
 */
#include "engine/device/UrlOpener.h"

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct State {
    UrlOpener::Handler handler;
    std::string last;
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

bool UrlOpener::Open(const std::string& url) {
    State& s = TheState();
    // Kept before the handler is looked at, so LastUrl also shows an address that was refused or
    // had no handler.
    s.last = url;
    if (!s.handler) {
        Debug::Log("UrlOpener: no handler here for " + url);
        return false;
    }
    const bool ok = s.handler(url);
    if (!ok) Debug::LogWarning("UrlOpener: could not open " + url);
    return ok;
}

void UrlOpener::SetHandler(Handler handler) { TheState().handler = std::move(handler); }
const std::string& UrlOpener::LastUrl() { return TheState().last; }
void UrlOpener::Reset() { TheState() = State{}; }

} // namespace engine
