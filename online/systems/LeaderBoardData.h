#pragma once
// The leaderboard ids of the game, as authored, and the name the leaderboard cache last used.
// Each id is also the secure-store key of the player's best value on that board.
#include <string>

namespace Nalvo2 {

struct LeaderBoardData {
    std::string classicTurn = "ClassicTurn";
    std::string balls100Score = "Balls100Score";
    std::string rapid = "RapidTurn";
    std::string levelStar = "LevelStar";
    std::string levelBest = "LevelBest";
    std::string userIdDefault;
};

} // namespace Nalvo2
