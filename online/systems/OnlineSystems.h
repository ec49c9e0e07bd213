#pragma once
// The leaderboard and star-tournament state shared with play. Their cached lists arrive with
// the leaderboards.
#include <map>
#include <string>
#include <vector>

namespace Nalvo2 {

class LeaderBoardSystem {
public:
    // Forgets the cached per-mode score maps and user lists.
    void ClearData();
    std::map<std::string, int> classicScores, balls100Scores, levelScores;
    std::vector<std::string> users;
};

class StarTourSystem {};

} // namespace Nalvo2
