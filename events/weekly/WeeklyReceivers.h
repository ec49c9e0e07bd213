#pragma once
// The receivers that the week clock's tagged events (SET_TIME_LEFT_EVENT, ACTIVE_EVENT) name
// as their first parameter: a listener acts only on its own tag.
#include <typeindex>

namespace Nalvo2::WeeklyReceiver {

struct PersonalEvent {};
struct StarTournament {};

inline std::type_index PersonalEventTag() { return std::type_index(typeid(PersonalEvent)); }
inline std::type_index StarTournamentTag() { return std::type_index(typeid(StarTournament)); }

} // namespace Nalvo2::WeeklyReceiver
