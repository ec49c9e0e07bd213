#pragma once
// Each event's parameter layout as the event table gives it, and the check of a raise against
// it: debug and test builds check every raise on the bus, so a raiser sending another layout
// fails where it raises, with the event's name, instead of in the listener that reads it.
#include <string>

#include "core/events/Box.h"
#include "core/events/GameEvent.h"

namespace Nalvo2 {

// What differs between `param` and the layout of `gameEvent`, e.g. "UPDATE_RUBY raised with
// (float); its layout is (int)"; empty when they fit.
std::string PayloadMismatch(GameEvent gameEvent, const Params& param);

// A mismatch is a failed check (engine/log/Check.h); the bus calls this on every raise in
// debug and test builds.
void CheckPayload(GameEvent gameEvent, const Params& param);

} // namespace Nalvo2
