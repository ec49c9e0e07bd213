#pragma once
// Star thresholds of a generated level. The score counts destroyed obstacles with hit points:
// within one turn the n-th one gives 10 x n, so clearing many in one shot pays most.
//
// Without a measured score the level's score is estimated from its hit points: a shot deals
// about DAMAGE_PER_TURN and destroys at most about KILLS_PER_TURN, so clearing takes
// T = max(ceil(total hit points / DAMAGE_PER_TURN), ceil(N / KILLS_PER_TURN)) turns (1 to N,
// N the obstacles with hit points); with k = N / T destroyed per turn the score is about
// S = T x 10 x k (k + 1) / 2. With a measured score (an auto-player's win), S is that.
// Star2 = 60 % and Star3 = 90 % of S, in tens; Star2 stays above 10 x N when estimated (the
// least any win scores), and Star3 above Star2.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/obstacles/ObstacleTypeLoader.h"
#include "gameplay/levels/LevelData.h"

namespace Nalvo2 {

constexpr int DAMAGE_PER_TURN = 30; // 10 balls of about three hits each
constexpr int KILLS_PER_TURN = 10;  // about one per ball
constexpr double STAR2_SHARE = 0.6;
constexpr double STAR3_SHARE = 0.9;

struct StarScores {
    int Star2Score = 0;
    int Star3Score = 0;
    bool operator==(const StarScores&) const = default;
};

int EstimateLevelScore(const LevelData& level, const ObstacleTypeTable& types);
StarScores StarsFromEstimate(const LevelData& level, const ObstacleTypeTable& types);
StarScores StarsFromMeasuredScore(int score);

// Measured scores by level number, from {"1": 1234, "2": 980, ...}. Entries that are not a
// level number with a positive whole score are left out, each with a line in `problems`.
std::map<int, int> ReadMeasuredScores(const nlohmann::json& value, std::vector<std::string>& problems);

} // namespace Nalvo2
