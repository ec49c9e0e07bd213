/*
 * Empties the three score maps and the user list together.
 */
#include "online/systems/OnlineSystems.h"

namespace Nalvo2 {

void LeaderBoardSystem::ClearData() {
    classicScores.clear();
    balls100Scores.clear();
    levelScores.clear();
    users.clear();
}

} // namespace Nalvo2
