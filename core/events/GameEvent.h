#pragma once
// The vocabulary of the event bus, made from the event table (core/events/GameEventTable.h).
#include <optional>
#include <string_view>

#include "core/events/GameEventTable.h"

namespace Nalvo2 {

enum class GameEvent : int {
#define GLIMMER_EVENT_CODE(name, number, ...) name = number,
    GLIMMER_GAME_EVENTS(GLIMMER_EVENT_CODE)
#undef GLIMMER_EVENT_CODE
};

#define GLIMMER_EVENT_ONE(name, number, ...) +1
constexpr int GAME_EVENT_COUNT = 0 GLIMMER_GAME_EVENTS(GLIMMER_EVENT_ONE);
#undef GLIMMER_EVENT_ONE

// The code's name as written in the table ("CLICK_PLAY_LEVEL"), or "UNKNOWN" outside it.
std::string_view GameEventName(GameEvent gameEvent);
std::optional<GameEvent> GameEventFromName(std::string_view name);
bool IsReserved(GameEvent gameEvent);

} // namespace Nalvo2
