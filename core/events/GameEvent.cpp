/*
 * Turns event codes into their table names and back: the event table is expanded into an array of
 * names, and a compile-time check of the numbering lets a code serve directly as its name's index.
 */
#include "core/events/GameEvent.h"

#include <array>

namespace Nalvo2 {
namespace {

constexpr std::array<std::string_view, GAME_EVENT_COUNT> NAMES = {
#define GLIMMER_EVENT_NAME(name, number, ...) #name,
    GLIMMER_GAME_EVENTS(GLIMMER_EVENT_NAME)
#undef GLIMMER_EVENT_NAME
};

// The codes run from 0 without gaps, so a code is its name's index.
constexpr bool NumberedInOrder() {
    int index = 0;
// The number is compared before index steps on: rows numbered 0, 1, 3 fail at the third, where
// index is 2.
#define GLIMMER_EVENT_ORDER(name, number, ...) \
    if ((number) != index++) return false;
    GLIMMER_GAME_EVENTS(GLIMMER_EVENT_ORDER)
#undef GLIMMER_EVENT_ORDER
    return true;
}
static_assert(NumberedInOrder(), "the event table lists the codes 0, 1, 2, ... in order");

} // namespace

std::string_view GameEventName(GameEvent gameEvent) {
    int code = static_cast<int>(gameEvent);
    // An int cast to the enum may lie outside the table, so the range is checked before the array
    // is read.
    return code >= 0 && code < GAME_EVENT_COUNT ? NAMES[static_cast<size_t>(code)] : std::string_view("UNKNOWN");
}

std::optional<GameEvent> GameEventFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<GameEvent>(i);
    return std::nullopt;
}

bool IsReserved(GameEvent gameEvent) { return GameEventName(gameEvent).starts_with("RESERVED_"); }

} // namespace Nalvo2
